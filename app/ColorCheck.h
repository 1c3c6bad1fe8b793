// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/NearestReadable.h"
#include "model/PairCheck.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdio>
#include <optional>
#include <variant>

namespace tintaro {

// Exit statuses of `tintaro --check`.
inline constexpr int ExitCheckPasses = 0;
inline constexpr int ExitCheckFails = 1;
inline constexpr int ExitCheckUnreadable = 2;

// What `tintaro --check` was asked for.
struct CheckOptions {
    ReadableGoal goal;
    bool json = false;
    bool suggest = true;
    // The pairs given on the command line; none means standard input, one pair a line.
    QStringList pairs;
};

// The options of --check, with the texts --help shows for them.
QList<QCommandLineOption> CheckCommandLineOptions();

// Whether an option's name (without dashes) is one of those.
bool IsCheckOption(QStringView name);

// --check anywhere on the raw command line: answered before any application object for a
// window exists, so it needs no display, window system or session bus.
bool AsksForCheck(const QStringList &rawArguments);

// The options of a --check command line, or the message (and status 2) for one it cannot take.
std::variant<CheckOptions, QString> ReadCheckOptions(const QStringList &rawArguments);

// One pair written "TEXT on BACKGROUND", each colour in any form a pasted colour may take; none
// when either side is not one opaque colour.
struct ColorPair {
    Rgb text;
    Rgb background;
};
std::optional<ColorPair> ReadColorPair(QStringView written);

// The answer for one pair, as standard output shows it: a block of lines ending in an empty one,
// or one JSON object on one line. The same pair and options always give the same bytes.
QByteArray FormatPairCheck(const PairCheck &check, const CheckOptions &options);

// Runs `tintaro --check`: reads the pairs from the arguments or else from `input`, writes the
// answers to `output` and a message for each pair it cannot read to `errors`. Gives 2 when some
// pair could not be read, else 1 when some pair misses the goal, else 0. Needs an application
// object of any kind, for the translations.
int RunCheck(const QStringList &rawArguments, std::FILE *input, std::FILE *output,
             std::FILE *errors);

} // namespace tintaro
