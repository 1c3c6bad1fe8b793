// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/ReadableSuggestions.h"

#include "model/PairCheck.h"

#include <QMetaObject>

namespace tintaro {

namespace {

// Enough for a user stepping back and forth over a few values; each answer is a few bytes.
constexpr qsizetype KeptAnswers = 32;

// The same check as `tintaro --check` makes, so that the window and the command line agree.
SuggestedColors Search(const ReadableSuggestions::Pair &pair) {
    const PairCheck check =
        CheckPair(pair.text, pair.background, ReadableSuggestions::goalFor(pair.view), true);
    return {check.nearestText, check.nearestBackground};
}

} // namespace

ReadableSuggestions::ReadableSuggestions(QObject *parent)
    : QObject(parent) {
    // One search at a time: only the latest pair is wanted, and a step of a bar keeps a core.
    pool_.setMaxThreadCount(1);
}

ReadableSuggestions::~ReadableSuggestions() {
    pool_.waitForDone();
}

ReadableGoal ReadableSuggestions::goalFor(ColorVision view) {
    ReadableGoal goal;
    goal.level = ContrastLevel::Aa;
    goal.views[static_cast<std::size_t>(view)] = true;
    return goal;
}

std::optional<SuggestedColors> ReadableSuggestions::lookUp(const Pair &pair) {
    if (std::optional<SuggestedColors> colors = known(pair)) {
        return colors;
    }
    wanted_ = pair;
    startWanted();
    return std::nullopt;
}

SuggestedColors ReadableSuggestions::now(const Pair &pair) {
    if (std::optional<SuggestedColors> colors = known(pair)) {
        return *colors;
    }
    const SuggestedColors colors = Search(pair);
    remember(pair, colors);
    return colors;
}

std::optional<SuggestedColors> ReadableSuggestions::known(const Pair &pair) const {
    for (const auto &[p, colors] : known_) {
        if (p == pair) {
            return colors;
        }
    }
    return std::nullopt;
}

void ReadableSuggestions::remember(const Pair &pair, const SuggestedColors &colors) {
    if (known(pair)) {
        return;
    }
    if (known_.size() == KeptAnswers) {
        known_.removeFirst();
    }
    known_.append({pair, colors});
}

// The search reports back through the event loop, to this object on its own thread; the
// destructor waits for it, and Qt drops a report still queued for an object that is gone.
void ReadableSuggestions::startWanted() {
    if (searching_ || !wanted_ || known(*wanted_)) {
        return;
    }
    const Pair pair = *wanted_;
    searching_ = true;
    pool_.start([this, pair] {
        const SuggestedColors colors = Search(pair);
        QMetaObject::invokeMethod(
            this,
            [this, pair, colors] {
                searching_ = false;
                remember(pair, colors);
                const bool stillWanted = wanted_ == pair;
                if (stillWanted) {
                    wanted_.reset();
                }
                startWanted();
                if (stillWanted) {
                    emit ready();
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace tintaro
