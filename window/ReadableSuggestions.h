// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/ColorVision.h"
#include "model/NearestReadable.h"

#include <QList>
#include <QObject>
#include <QThreadPool>
#include <optional>
#include <utility>

namespace tintaro {

// The nearest readable text colour against the background, and background against the text; none
// where no colour reaches the goal.
struct SuggestedColors {
    std::optional<ReadableColor> text;
    std::optional<ReadableColor> background;
};

// The nearest readable text and background colours for the window's pair: AA for normal text, in
// normal vision and in the colour-vision view that is on. A search takes up to tens of
// milliseconds, so it runs on a thread of its own and a step of a bar never waits for it; the
// latest pairs' answers are kept, so going back and forth costs nothing.
class ReadableSuggestions : public QObject {
    Q_OBJECT

public:
    struct Pair {
        Rgb text;
        Rgb background;
        ColorVision view = ColorVision::Normal;

        friend bool operator==(const Pair &, const Pair &) = default;
    };

    explicit ReadableSuggestions(QObject *parent = nullptr);
    // Waits for a search under way: it must not outlive what it reports to.
    ~ReadableSuggestions() override;

    // The goal the suggestions reach for a view.
    static ReadableGoal goalFor(ColorVision view);

    // The answer when it is known; otherwise the search starts (after the one under way) and
    // ready() follows.
    std::optional<SuggestedColors> lookUp(const Pair &pair);

    // The answer, worked out here and now when it is not known: for an action that acts at once.
    SuggestedColors now(const Pair &pair);

signals:
    // An answer that lookUp() did not have is known now.
    void ready();

private:
    std::optional<SuggestedColors> known(const Pair &pair) const;
    void remember(const Pair &pair, const SuggestedColors &colors);
    void startWanted();

    QThreadPool pool_;
    QList<std::pair<Pair, SuggestedColors>> known_;
    // The pair last asked for, which is searched next when it is not known by then.
    std::optional<Pair> wanted_;
    bool searching_ = false;
};

} // namespace tintaro
