// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/FrozenScreen.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

// On X11 the frozen picture never leaves the server, and only the few pixels the loupe shows are
// read back: copying the screen over the socket and painting it from the client cost four times
// as much at 3840 × 2160 as at 1920 × 1080. Without a compositor, an override-redirect window
// with no background freezes the screen by itself: mapped, it leaves the pixels as they are and
// keeps every other window's drawing off them. What the loupe will cover and what it shows is
// copied into a pixmap first (the first pick of all keeps it here until the pixmap is made, once
// the loupe is up); the rest of the screen follows, a band at a time so that the server answers
// other clients (and the pointer) in between, and then the pixmap becomes the window's
// background, from which the server repaints what is uncovered.
// Under a compositor, which may show such a window as anything, the screen is copied into the
// pixmap before the window, with the pixmap as its background, is mapped. The pixmap and the
// window are kept from one pick to the next. Pointer and keyboard are grabbed on the root by the
// core protocol, whose answer says whether another client holds either (Qt's own grab reports
// success even then), and the events arrive in device pixels, where Qt would have rounded them
// to logical ones.

namespace tintaro {

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// X keysyms (X11/keysymdef.h) of the keys the picker answers.
constexpr xcb_keysym_t KeyReturn = 0xff0d;
constexpr xcb_keysym_t KeyEscape = 0xff1b;
constexpr xcb_keysym_t KeyLeft = 0xff51;
constexpr xcb_keysym_t KeyDown = 0xff54;
constexpr xcb_keysym_t KeyPadEnter = 0xff8d;
constexpr xcb_keysym_t KeyPadLeft = 0xff96;
constexpr xcb_keysym_t KeyPadDown = 0xff99;
constexpr Qt::Key Arrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};

// The cross-hair of the standard cursor font, and its mask.
constexpr uint16_t CrosshairGlyph = 34;

constexpr uint32_t PointerEvents =
    XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;

} // namespace

struct FrozenScreen::Private : QAbstractNativeEventFilter {
    explicit Private(FrozenScreen *owner)
        : q(owner) {}
    ~Private() override;

    bool connectTo(QWidget *reference);
    bool makeSurfaces(QSize size);
    bool makePixmap();
    QImage read(xcb_drawable_t from, const QRect &area) const;
    void freeSurfaces();
    bool grabInput();
    void put(xcb_drawable_t target, const QImage &image, QPoint topLeft) const;
    void copy(xcb_drawable_t from, xcb_drawable_t to, const QRect &rect) const;
    // Makes the pixmap hold the frozen pixels of `area`.
    void save(const QRegion &area);
    void drawOverlay();
    // One more band of the screen into the pixmap, until it holds all of it.
    void saveBand();
    std::optional<Qt::Key> keyOf(xcb_keycode_t code) const;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;
    void queueMotion();

    FrozenScreen *q;
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_NONE;
    uint8_t depth = 0;
    QRect bounds;
    xcb_pixmap_t frozen = XCB_NONE;
    xcb_window_t overlay = XCB_NONE;
    xcb_gcontext_t gc = XCB_NONE;
    xcb_cursor_t cursor = XCB_NONE;
    xcb_atom_t compositorSelection = XCB_NONE;
    bool open = false;
    // What of the frozen picture the pixmap holds in this pick.
    QRegion saved;
    // What the first loupe of all covers, until the pixmap is made.
    QImage early;
    QPoint earlyAt;
    QTimer bands;
    int nextBand = 0;
    QPoint pointer;
    bool motionQueued = false;
    QImage overlayImage;
    QRect overlayRect;
    xcb_keycode_t minKeycode = 0;
    int keysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> keysyms;
};

FrozenScreen::Private::~Private() {
    if (c && qGuiApp) {
        freeSurfaces();
        if (gc != XCB_NONE) {
            xcb_free_gc(c, gc);
        }
        if (cursor != XCB_NONE) {
            xcb_free_cursor(c, cursor);
        }
        xcb_flush(c);
    }
}

// Qt's own connection, so that the requests keep their order with Qt's (the window painted
// before the screen is copied) and Qt's event loop brings the events.
bool FrozenScreen::Private::connectTo(QWidget *reference) {
    if (c) {
        return true;
    }
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        return false;
    }
    xcb_connection_t *connection = x11->connection();
    xcb_window_t wanted = XCB_NONE;
    if (reference) {
        const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(reference->winId())),
            nullptr));
        if (geometry) {
            wanted = geometry->root;
        }
    }
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_t *screen = nullptr;
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it), ++number) {
        if (wanted == XCB_NONE || it.data->root == wanted) {
            screen = it.data;
            break;
        }
    }
    if (!screen) {
        return false;
    }
    // Pixels are read and written as 32-bit words 0x00RRGGBB, Qt's RGB32; a display that
    // stores them otherwise (16-bit colour) is not read.
    bool rgb32 = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == screen->root_depth) {
            rgb32 = it.data->bits_per_pixel == 32;
        }
    }
    bool rgbVisual = false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                rgbVisual = v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                            v.data->blue_mask == 0xff;
            }
        }
    }
    if (!rgb32 || !rgbVisual || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
        screen->root_depth < 24) {
        return false;
    }
    c = connection;
    root = screen->root;
    // Owned by the compositing manager, where one runs.
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(number);
    const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(selection.size()), selection.constData()),
        nullptr));
    compositorSelection = atom ? atom->atom : XCB_NONE;
    depth = screen->root_depth;
    minKeycode = setup->min_keycode;

    // The copy takes the windows on the screen too, not only the root's own background.
    gc = xcb_generate_id(c);
    const uint32_t gcValues[] = {XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS, 0};
    xcb_create_gc(c, gc, root, XCB_GC_SUBWINDOW_MODE | XCB_GC_GRAPHICS_EXPOSURES, gcValues);
    const xcb_font_t font = xcb_generate_id(c);
    xcb_open_font(c, font, 6, "cursor");
    cursor = xcb_generate_id(c);
    xcb_create_glyph_cursor(c, cursor, font, font, CrosshairGlyph, CrosshairGlyph + 1, 0, 0, 0,
                            0xffff, 0xffff, 0xffff);
    xcb_close_font(c, font);
    return true;
}

bool FrozenScreen::Private::makeSurfaces(QSize size) {
    if (overlay != XCB_NONE && bounds.size() == size) {
        return true;
    }
    // A screen added or resized since the last pick.
    freeSurfaces();
    bounds = QRect(QPoint(0, 0), size);
    const auto width = static_cast<uint16_t>(size.width());
    const auto height = static_cast<uint16_t>(size.height());
    overlay = xcb_generate_id(c);
    const uint32_t values[] = {XCB_NONE, 1, XCB_EVENT_MASK_EXPOSURE, cursor};
    xcb_create_window(
        c, XCB_COPY_FROM_PARENT, overlay, root, 0, 0, width, height, 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
        XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK | XCB_CW_CURSOR, values);
    static constexpr char Name[] = "Tintaro screen picker";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, overlay, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof Name - 1, Name);
    return true;
}

// The pixmap is made once, when first needed. Where the window alone can freeze the screen, that
// is once the first loupe is up: the server takes longer to find memory for a whole screen (4 to
// 10 ms at 3840 × 2160 under Xvfb) than for everything else the pick asks of it.
bool FrozenScreen::Private::makePixmap() {
    if (frozen != XCB_NONE) {
        return true;
    }
    const QImage under = std::exchange(early, QImage());
    frozen = xcb_generate_id(c);
    const xcb_void_cookie_t made =
        xcb_create_pixmap_checked(c, depth, frozen, root, static_cast<uint16_t>(bounds.width()),
                                  static_cast<uint16_t>(bounds.height()));
    if (const Reply<xcb_generic_error_t> error{xcb_request_check(c, made)}) {
        // The server had no memory for it.
        frozen = XCB_NONE;
        return false;
    }
    if (!under.isNull()) {
        put(frozen, under, earlyAt);
        saved += QRect(earlyAt, under.size()) & bounds;
    }
    return true;
}

QImage FrozenScreen::Private::read(xcb_drawable_t from, const QRect &area) const {
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRect inside = area & bounds;
    if (inside.isEmpty()) {
        return image;
    }
    const Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, from, static_cast<int16_t>(inside.x()),
                      static_cast<int16_t>(inside.y()), static_cast<uint16_t>(inside.width()),
                      static_cast<uint16_t>(inside.height()), ~0u),
        nullptr));
    if (!reply) {
        return image;
    }
    const auto *data = reinterpret_cast<const uint32_t *>(xcb_get_image_data(reply.get()));
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) / 4;
    const auto width = static_cast<std::size_t>(inside.width());
    for (int y = 0; y < inside.height(); ++y) {
        auto *line = reinterpret_cast<uint32_t *>(image.scanLine(y + inside.y() - area.y())) +
                     (inside.x() - area.x());
        const std::size_t start = static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width && start + x < length; ++x) {
            line[x] = data[start + x] | 0xff000000u;
        }
    }
    return image;
}

void FrozenScreen::Private::freeSurfaces() {
    if (overlay != XCB_NONE) {
        xcb_destroy_window(c, overlay);
        overlay = XCB_NONE;
    }
    if (frozen != XCB_NONE) {
        xcb_free_pixmap(c, frozen);
        frozen = XCB_NONE;
    }
}

// Both grabs or neither: with only one, nothing could close the picker.
bool FrozenScreen::Private::grabInput() {
    const auto pointerGrab =
        xcb_grab_pointer(c, 0, root, PointerEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, cursor, XCB_CURRENT_TIME);
    const auto keyboardGrab =
        xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const Reply<xcb_grab_pointer_reply_t> pointerReply(
        xcb_grab_pointer_reply(c, pointerGrab, nullptr));
    const Reply<xcb_grab_keyboard_reply_t> keyboardReply(
        xcb_grab_keyboard_reply(c, keyboardGrab, nullptr));
    const bool pointerHeld = pointerReply && pointerReply->status == XCB_GRAB_STATUS_SUCCESS;
    const bool keyboardHeld = keyboardReply && keyboardReply->status == XCB_GRAB_STATUS_SUCCESS;
    if (pointerHeld && keyboardHeld) {
        return true;
    }
    if (pointerHeld) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    }
    if (keyboardHeld) {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
    return false;
}

// In as many requests as the server's limit on a request's length asks.
void FrozenScreen::Private::put(xcb_drawable_t target, const QImage &source, QPoint topLeft) const {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        return;
    }
    const auto rowBytes = static_cast<uint32_t>(image.width()) * 4;
    const uint32_t maximum = xcb_get_maximum_request_length(c) * 4 - 64;
    const int rowsAtOnce = std::max(1, static_cast<int>(maximum / rowBytes));
    for (int y = 0; y < image.height(); y += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, image.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, target, gc,
                      static_cast<uint16_t>(image.width()), static_cast<uint16_t>(rows),
                      static_cast<int16_t>(topLeft.x()), static_cast<int16_t>(topLeft.y() + y), 0,
                      depth, rowBytes * static_cast<uint32_t>(rows), image.constScanLine(y));
    }
}

void FrozenScreen::Private::copy(xcb_drawable_t from, xcb_drawable_t to, const QRect &rect) const {
    xcb_copy_area(c, from, to, gc, static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                  static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                  static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height()));
}

// Until it is in the pixmap, the window shows the frozen pixel itself, where the loupe has not
// been.
void FrozenScreen::Private::save(const QRegion &area) {
    if (!makePixmap()) {
        return;
    }
    const QRegion missing = (area & bounds) - saved;
    for (const QRect &rect : missing) {
        copy(overlay, frozen, rect);
    }
    saved += missing;
}

void FrozenScreen::Private::saveBand() {
    // About 2 MB a band: well under a millisecond of the server's time.
    const int rows = std::max(1, (2 << 20) / std::max(1, bounds.width() * 4));
    save(QRect(0, nextBand, bounds.width(), rows));
    nextBand += rows;
    if (nextBand >= bounds.height()) {
        bands.stop();
        xcb_change_window_attributes(c, overlay, XCB_CW_BACK_PIXMAP, &frozen);
    }
    xcb_flush(c);
}

void FrozenScreen::Private::drawOverlay() {
    if (!overlayImage.isNull()) {
        put(overlay, overlayImage, overlayRect.topLeft());
    }
}

std::optional<Qt::Key> FrozenScreen::Private::keyOf(xcb_keycode_t code) const {
    const std::size_t index =
        static_cast<std::size_t>(code - minKeycode) * static_cast<std::size_t>(keysymsPerKeycode);
    if (code < minKeycode || keysymsPerKeycode == 0 || index >= keysyms.size()) {
        return std::nullopt;
    }
    // The key's own symbol, whatever the modifiers: the keypad's arrows and Enter as well.
    const xcb_keysym_t symbol = keysyms[index];
    if (symbol == KeyReturn) {
        return Qt::Key_Return;
    }
    if (symbol == KeyPadEnter) {
        return Qt::Key_Enter;
    }
    if (symbol == KeyEscape) {
        return Qt::Key_Escape;
    }
    if (symbol >= KeyLeft && symbol <= KeyDown) {
        return Arrows[symbol - KeyLeft];
    }
    if (symbol >= KeyPadLeft && symbol <= KeyPadDown) {
        return Arrows[symbol - KeyPadLeft];
    }
    return std::nullopt;
}

// Motion comes far faster than a loupe is worth drawing; only the last position counts.
void FrozenScreen::Private::queueMotion() {
    if (motionQueued) {
        return;
    }
    motionQueued = true;
    QTimer::singleShot(0, q, [this] {
        motionQueued = false;
        if (open) {
            emit q->pointerMoved(pointer);
        }
    });
}

// While open, the pointer's and keyboard's events come to the root (the grab's window) and never
// reach Qt; Expose on the overlay brings the loupe back where something covered it.
bool FrozenScreen::Private::nativeEventFilter(const QByteArray &eventType, void *message,
                                              qintptr *) {
    if (!open || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_MOTION_NOTIFY: {
        const auto *motion = reinterpret_cast<const xcb_motion_notify_event_t *>(event);
        if (motion->event != root) {
            return false;
        }
        pointer = QPoint(motion->root_x, motion->root_y);
        queueMotion();
        return true;
    }
    case XCB_BUTTON_PRESS: {
        const auto *press = reinterpret_cast<const xcb_button_press_event_t *>(event);
        if (press->event != root) {
            return false;
        }
        pointer = QPoint(press->root_x, press->root_y);
        const Qt::MouseButton button = press->detail == 1   ? Qt::LeftButton
                                       : press->detail == 3 ? Qt::RightButton
                                                            : Qt::NoButton;
        if (button != Qt::NoButton) {
            // Queued, after any motion before it, and outside Qt's event dispatch.
            const QPoint at = pointer;
            QTimer::singleShot(0, q, [this, button, at] {
                if (open) {
                    emit q->buttonPressed(button, at);
                }
            });
        }
        return true;
    }
    case XCB_KEY_PRESS: {
        const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
        if (press->event != root) {
            return false;
        }
        if (const std::optional<Qt::Key> key = keyOf(press->detail)) {
            QTimer::singleShot(0, q, [this, key] {
                if (open) {
                    emit q->keyPressed(*key);
                }
            });
        }
        return true;
    }
    case XCB_BUTTON_RELEASE:
    case XCB_KEY_RELEASE:
        return reinterpret_cast<const xcb_key_release_event_t *>(event)->event == root;
    case XCB_EXPOSE: {
        const auto *expose = reinterpret_cast<const xcb_expose_event_t *>(event);
        if (expose->window != overlay) {
            return false;
        }
        const QRect exposed(expose->x, expose->y, expose->width, expose->height);
        for (const QRect &rect : frozen == XCB_NONE ? QRegion() : QRegion(exposed) & saved) {
            copy(frozen, overlay, rect);
        }
        if (overlayRect.intersects(exposed)) {
            drawOverlay();
        }
        xcb_flush(c);
        return true;
    }
    default:
        return false;
    }
}

FrozenScreen::FrozenScreen(QObject *parent)
    : QObject(parent)
    , d_(std::make_unique<Private>(this)) {
    d_->bands.setInterval(2);
    connect(&d_->bands, &QTimer::timeout, this, [this] { d_->saveBand(); });
}

FrozenScreen::~FrozenScreen() {
    close();
}

bool FrozenScreen::open(QWidget *reference) {
    if (d_->open) {
        return true;
    }
    if (!d_->connectTo(reference)) {
        return false;
    }
    xcb_connection_t *c = d_->c;
    const xcb_setup_t *setup = xcb_get_setup(c);
    // Asked together: one wait for the three answers.
    const auto geometryAsked = xcb_get_geometry(c, d_->root);
    const auto pointerAsked = xcb_query_pointer(c, d_->root);
    const auto compositorAsked = xcb_get_selection_owner(c, d_->compositorSelection);
    const auto keysAsked = xcb_get_keyboard_mapping(
        c, setup->min_keycode, static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1));
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, geometryAsked, nullptr));
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, pointerAsked, nullptr));
    const Reply<xcb_get_selection_owner_reply_t> compositor(
        xcb_get_selection_owner_reply(c, compositorAsked, nullptr));
    const Reply<xcb_get_keyboard_mapping_reply_t> keys(
        xcb_get_keyboard_mapping_reply(c, keysAsked, nullptr));
    if (!geometry || !pointer || !keys) {
        return false;
    }
    d_->keysymsPerKeycode = keys->keysyms_per_keycode;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(keys.get());
    d_->keysyms.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(keys.get()));
    d_->pointer = QPoint(pointer->root_x, pointer->root_y);

    if (!d_->makeSurfaces(QSize(geometry->width, geometry->height)) || !d_->grabInput()) {
        return false;
    }
    const bool composited = !compositor || compositor->owner != XCB_NONE;
    if (composited) {
        if (!d_->makePixmap()) {
            xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
            xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
            xcb_flush(c);
            return false;
        }
        d_->copy(d_->root, d_->frozen, d_->bounds);
        d_->saved = d_->bounds;
        d_->nextBand = d_->bounds.height();
    } else {
        d_->saved = QRegion();
        d_->nextBand = 0;
    }
    const uint32_t background = composited ? d_->frozen : XCB_NONE;
    xcb_change_window_attributes(c, d_->overlay, XCB_CW_BACK_PIXMAP, &background);
    xcb_map_window(c, d_->overlay);
    xcb_flush(c);
    d_->open = true;
    QCoreApplication::instance()->installNativeEventFilter(d_.get());
    return true;
}

void FrozenScreen::close() {
    if (!d_->open) {
        return;
    }
    d_->open = false;
    QCoreApplication::instance()->removeNativeEventFilter(d_.get());
    xcb_connection_t *c = d_->c;
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_unmap_window(c, d_->overlay);
    xcb_flush(c);
    d_->overlayImage = QImage();
    d_->overlayRect = QRect();
    d_->saved = QRegion();
    d_->early = QImage();
    d_->bands.stop();
}

bool FrozenScreen::isOpen() const {
    return d_->open;
}

QRect FrozenScreen::bounds() const {
    return d_->bounds;
}

QPoint FrozenScreen::pointer() const {
    return d_->pointer;
}

void FrozenScreen::setPointer(QPoint devicePixel) {
    if (!d_->open) {
        return;
    }
    d_->pointer = devicePixel;
    xcb_warp_pointer(d_->c, XCB_NONE, d_->root, 0, 0, 0, 0, static_cast<int16_t>(devicePixel.x()),
                     static_cast<int16_t>(devicePixel.y()));
    xcb_flush(d_->c);
}

QImage FrozenScreen::pixels(const QRect &area) const {
    if (!d_->open) {
        QImage none(area.size(), QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    // Before the first loupe of all, the window still shows every frozen pixel itself.
    if (d_->frozen == XCB_NONE && d_->overlayImage.isNull()) {
        return d_->read(d_->overlay, area);
    }
    d_->save(area);
    return d_->read(d_->frozen, area);
}

void FrozenScreen::replacePixels(const QImage &image, QPoint topLeft) {
    if (!d_->open || !d_->makePixmap()) {
        return;
    }
    const QRect rect = QRect(topLeft, image.size()) & d_->bounds;
    d_->saved += rect;
    d_->put(d_->frozen, image, topLeft);
    d_->copy(d_->frozen, d_->overlay, rect);
    if (d_->overlayRect.intersects(rect)) {
        d_->drawOverlay();
    }
    xcb_flush(d_->c);
}

QRect FrozenScreen::placeOf(QWidget *window) const {
    if (!d_->c || !window) {
        return {};
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto placeAsked = xcb_translate_coordinates(d_->c, id, d_->root, 0, 0);
    const auto sizeAsked = xcb_get_geometry(d_->c, id);
    const Reply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(d_->c, placeAsked, nullptr));
    const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(d_->c, sizeAsked, nullptr));
    if (!place || !size) {
        return {};
    }
    return {place->dst_x, place->dst_y, size->width, size->height};
}

void FrozenScreen::showOverlay(const QImage &image, QPoint topLeft) {
    if (!d_->open) {
        return;
    }
    const QRect now(topLeft, image.size());
    if (d_->frozen == XCB_NONE && d_->overlayImage.isNull()) {
        // The first loupe of all: what it covers is kept here until the pixmap is made, with the
        // first band or the first read.
        d_->early = d_->read(d_->overlay, now);
        d_->earlyAt = now.topLeft();
        d_->overlayImage = image;
        d_->overlayRect = now;
        d_->drawOverlay();
    } else {
        d_->save(now);
        // Only what the new picture leaves of the old goes back to the frozen one, so the loupe
        // does not flicker as it moves.
        for (const QRect &gone : QRegion(d_->overlayRect) - QRegion(now)) {
            d_->copy(d_->frozen, d_->overlay, gone);
        }
        d_->overlayImage = image;
        d_->overlayRect = now;
        d_->drawOverlay();
    }
    // The loupe is up: now the rest of the screen.
    if (d_->nextBand == 0 && !d_->bands.isActive()) {
        d_->bands.start();
    }
    xcb_flush(d_->c);
}

} // namespace tintaro
