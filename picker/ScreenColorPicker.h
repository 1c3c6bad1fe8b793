// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "picker/TrueColors.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

class QWidget;

namespace tintaro {

class FrozenScreenPicker;
class PortalColorPicker;

// A colour from anywhere on the screen: the desktop's picker through the portal where there is
// one, Tintaro's own on X11 where there is none or it fails. Nothing is asked of the session bus
// before the first pick, so start-up does not pay for it, and nothing on it is waited for.
class ScreenColorPicker : public QObject {
    Q_OBJECT

public:
    // What is left when the portal cannot pick: Tintaro's own picker, or nothing where a client
    // cannot read the screen (Wayland).
    enum class Fallback { OwnPicker, None };

    // window: the one the portal puts its picker over, and that gets the keyboard back. The
    // fallback follows the platform.
    explicit ScreenColorPicker(QWidget *window);
    ScreenColorPicker(QWidget *window, Fallback fallback);
    ~ScreenColorPicker() override;

    // Returns whether the pick started; one already open keeps its place (see PortalColorPicker
    // for the portal's own rule).
    bool pick();
    bool isAvailable() const { return available_; }
    // On Wayland, a look at the session bus for a portal, answered later through
    // availabilityChanged; it leaves the portal itself unstarted. Asked again each time, so that
    // a portal that starts after a failed pick is used.
    void checkAvailability();
    // How the window shows its true colours while a pick reads the screen.
    void setTrueColors(TrueColors trueColors) { trueColors_ = std::move(trueColors); }
    // The font of the own picker's loupe. One the window already draws codes in has its glyphs
    // ready, which spares the first pick a font's loading (more than the rest of the loupe).
    void setLoupeFont(const QFont &font) { loupeFont_ = font; }
    // Why picking is off, for the entries' tooltip.
    static QString unavailableReason();

signals:
    void picked(const QColor &color);
    void availabilityChanged(bool available);

private:
    void onPortalFailed();
    void onPortalAboutToPick();
    void endTrueColors();
    void pickOwn();
    void setAvailable(bool available);
    PortalColorPicker *portal();

    QPointer<QWidget> window_;
    // On Wayland a client cannot read the screen; only the portal can.
    const bool ownPickerPossible_;
    bool available_ = true;
    bool checking_ = false;
    TrueColors trueColors_;
    QFont loupeFont_;
    // Whether the window shows its true colours for the portal's pick.
    bool trueColorsOn_ = false;
    PortalColorPicker *portal_ = nullptr;
    FrozenScreenPicker *own_ = nullptr;
};

} // namespace tintaro
