// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "app/ColorCheck.h"

#include "app/CommandLine.h"
#include "app/StartPlatform.h"
#include "clipboard/CssColorValue.h"
#include "model/Apca.h"
#include "model/ColorCodes.h"
#include "model/Oklab.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>

namespace tintaro {

namespace {

// A line longer than this is no pair of colours; the rest of it is skipped unread, so that any
// input is answered in bounded memory.
constexpr std::size_t LongestLine = 64 * 1024;
// How much of an unreadable pair its message quotes.
constexpr qsizetype QuotedLength = 60;

// The texts of --check, translated as "tintaro::ColorCheck".
struct CheckTexts {
    Q_DECLARE_TR_FUNCTIONS(tintaro::ColorCheck)
};

struct Level {
    ContrastLevel level;
    QLatin1StringView option;
};

constexpr std::array<Level, 5> Levels = {{
    {ContrastLevel::Aa, QLatin1StringView("aa")},
    {ContrastLevel::AaLarge, QLatin1StringView("aa-large")},
    {ContrastLevel::Aaa, QLatin1StringView("aaa")},
    {ContrastLevel::AaaLarge, QLatin1StringView("aaa-large")},
    {ContrastLevel::NonText, QLatin1StringView("non-text")},
}};

// The views' names as --view takes them and JSON gives them, indexed by ColorVision.
constexpr std::array<QLatin1StringView, ColorVisionCount> ViewNames = {
    QLatin1StringView("normal"), QLatin1StringView("protanopia"), QLatin1StringView("deuteranopia"),
    QLatin1StringView("tritanopia"), QLatin1StringView("achromatopsia")};

QString ViewName(int view) {
    static const char *const names[ColorVisionCount] = {
        QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Normal vision"),
        QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Protanopia"),
        QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Deuteranopia"),
        QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Tritanopia"),
        QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Achromatopsia")};
    // The window's own names for the views, and their translations.
    return QCoreApplication::translate("tintaro::ColorVisionViews",
                                       names[static_cast<std::size_t>(view)]);
}

QString LevelName(ContrastLevel level) {
    switch (level) {
    case ContrastLevel::Aa:
        return CheckTexts::tr("AA normal text");
    case ContrastLevel::AaLarge:
        return CheckTexts::tr("AA large text");
    case ContrastLevel::Aaa:
        return CheckTexts::tr("AAA normal text");
    case ContrastLevel::AaaLarge:
        return CheckTexts::tr("AAA large text");
    case ContrastLevel::NonText:
        break;
    }
    return CheckTexts::tr("non-text contrast");
}

struct CheckParser {
    CheckParser() {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions(CheckCommandLineOptions());
        // Harmless here, and a shell alias may well hold some.
        AcceptQtOptions(parser);
    }

    QCommandLineParser parser;
};

// "#777 on white" as one argument, or as three.
QStringList JoinPairs(const QStringList &positional) {
    QStringList pairs;
    for (qsizetype i = 0; i < positional.size(); ++i) {
        if (i + 2 < positional.size() &&
            positional.at(i + 1).compare(u"on", Qt::CaseInsensitive) == 0) {
            pairs << positional.at(i) + QStringLiteral(" on ") + positional.at(i + 2);
            i += 2;
        } else {
            pairs << positional.at(i);
        }
    }
    return pairs;
}

// One colour as a paste reads a colour on its own; one CSS does not let this program follow
// (color-mix(), var()...) or one not fully opaque is none.
std::optional<Rgb> ReadOneColor(QStringView written) {
    const std::optional<CssColorValue> read = ReadCssColorValue(written);
    if (!read || read->unsupported || !read->opaque) {
        return std::nullopt;
    }
    return read->rgb;
}

// The shortest text that reads back as the same double: the same on every run and machine.
void AppendNumber(std::string &out, double value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// "#RRGGBB" as FormatColorCode writes the digits, straight into the answer.
void AppendCode(std::string &out, Rgb c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += '#';
    for (const int channel : {c.red, c.green, c.blue}) {
        out += digits[channel >> 4 & 0xF];
        out += digits[channel & 0xF];
    }
}

std::string Code(Rgb c) {
    std::string code;
    AppendCode(code, c);
    return code;
}

void AppendJsonSuggestion(std::string &out, const std::optional<ReadableColor> &color) {
    if (!color) {
        out += "null";
        return;
    }
    out += "{\"color\":\"";
    AppendCode(out, color->color);
    out += "\",\"deltaE\":";
    AppendNumber(out, color->deltaE);
    out += '}';
}

void AppendJson(std::string &out, const PairCheck &check, const CheckOptions &options) {
    const auto flag = [](bool value) {
        return value ? "true" : "false";
    };
    out += "{\"text\":\"";
    AppendCode(out, check.text);
    out += "\",\"background\":\"";
    AppendCode(out, check.background);
    out += "\",\"ratio\":";
    AppendNumber(out, check.ratio);
    const std::u16string shown = FormatContrastRatio(check.ratio);
    out += ",\"shown\":\"" + std::string(shown.begin(), shown.end()) + "\",\"aa\":";
    out += flag(check.verdicts.aaNormalText);
    out += ",\"aaLarge\":";
    out += flag(check.verdicts.aaLargeText);
    out += ",\"aaa\":";
    out += flag(check.verdicts.aaaNormalText);
    out += ",\"aaaLarge\":";
    out += flag(check.verdicts.aaaLargeText);
    out += ",\"nonText\":";
    out += flag(check.verdicts.nonText);
    out += ",\"apca\":";
    AppendNumber(out, check.apca);
    out += ",\"views\":{";
    for (int v = 1; v < ColorVisionCount; ++v) {
        if (v > 1) {
            out += ',';
        }
        out += '"';
        out += ViewNames[static_cast<std::size_t>(v)].data();
        out += "\":";
        AppendNumber(out, check.viewRatios[static_cast<std::size_t>(v)]);
    }
    out += "},\"reachesGoal\":";
    out += flag(check.reachesGoal);
    if (options.suggest) {
        out += ",\"nearestText\":";
        AppendJsonSuggestion(out, check.nearestText);
        out += ",\"nearestBackground\":";
        AppendJsonSuggestion(out, check.nearestBackground);
    }
    out += "}\n";
}

QString GoalName(const ReadableGoal &goal) {
    QString name = LevelName(goal.level);
    QStringList views;
    for (int v = 1; v < ColorVisionCount; ++v) {
        if (goal.views[static_cast<std::size_t>(v)]) {
            views << ViewName(v);
        }
    }
    if (!views.isEmpty()) {
        name = CheckTexts::tr("%1, also in %2").arg(name, views.join(QStringLiteral(", ")));
    }
    if (goal.keepHue) {
        name = CheckTexts::tr("%1, same hue").arg(name);
    }
    return name;
}

QString Shown(double ratio) {
    const std::u16string shown = FormatContrastRatio(ratio);
    return QString::fromUtf16(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString SuggestionLine(const std::optional<ReadableColor> &color, const QString &found,
                       const QString &none) {
    if (!color) {
        return none + u'\n';
    }
    return found.arg(QString::fromStdString(Code(color->color)),
                     QString::fromStdU16String(FormatDeltaE(color->deltaE))) +
           u'\n';
}

QByteArray FormatText(const PairCheck &check, const CheckOptions &options) {
    const QString passes = CheckTexts::tr("passes");
    const QString fails = CheckTexts::tr("fails");
    const auto verdict = [&](bool reaches) {
        return reaches ? passes : fails;
    };
    QString out =
        CheckTexts::tr("%1 on %2\n"
                       "Contrast %3\n"
                       "AA normal text: %4\n"
                       "AA large text: %5\n"
                       "AAA normal text: %6\n"
                       "AAA large text: %7\n"
                       "Non-text contrast: %8\n")
            .arg(QString::fromStdString(Code(check.text)),
                 QString::fromStdString(Code(check.background)), Shown(check.ratio),
                 verdict(check.verdicts.aaNormalText), verdict(check.verdicts.aaLargeText),
                 verdict(check.verdicts.aaaNormalText), verdict(check.verdicts.aaaLargeText),
                 verdict(check.verdicts.nonText));
    out += CheckTexts::tr("APCA Lc %1\n")
               .arg(QString::fromStdU16String(FormatApcaContrast(check.apca)));
    for (int v = 1; v < ColorVisionCount; ++v) {
        out += CheckTexts::tr("%1: %2\n")
                   .arg(ViewName(v), Shown(check.viewRatios[static_cast<std::size_t>(v)]));
    }
    out += CheckTexts::tr("Goal %1: %2\n")
               .arg(GoalName(options.goal),
                    check.reachesGoal ? CheckTexts::tr("reached") : CheckTexts::tr("missed"));
    if (options.suggest && !check.reachesGoal) {
        out +=
            SuggestionLine(check.nearestText, CheckTexts::tr("Nearest text colour: %1 (ΔE_OK %2)"),
                           CheckTexts::tr("No text colour reaches the goal"));
        out += SuggestionLine(check.nearestBackground,
                              CheckTexts::tr("Nearest background colour: %1 (ΔE_OK %2)"),
                              CheckTexts::tr("No background colour reaches the goal"));
    }
    out += u'\n';
    return out.toUtf8();
}

QString Quoted(QStringView text) {
    if (text.size() <= QuotedLength) {
        return text.toString();
    }
    return text.left(QuotedLength).toString() + QStringLiteral("...");
}

QString ProgramPrefix() {
    return QCoreApplication::applicationName() + QStringLiteral(": ");
}

class Checker {
public:
    Checker(const CheckOptions &options, std::FILE *output, std::FILE *errors)
        : options_(options)
        , output_(output)
        , errors_(errors) {}

    // `where` names the pair in a message ("argument 2", "line 7"), only made when one is due.
    template <typename Where> void check(QStringView written, Where &&where) {
        const std::optional<ColorPair> pair = ReadColorPair(written);
        if (!pair) {
            complain(CheckTexts::tr("%1: cannot read \"%2\" as TEXT on BACKGROUND, each one opaque "
                                    "colour")
                         .arg(where(), Quoted(written)));
            return;
        }
        const PairCheck result =
            CheckPair(pair->text, pair->background, options_.goal, options_.suggest);
        if (!result.reachesGoal) {
            missed_ = true;
        }
        // One buffer for every JSON answer: a large palette is mostly this.
        if (options_.json) {
            json_.clear();
            AppendJson(json_, result, options_);
            WriteStandardBytes(output_, QByteArrayView(json_.data(), qsizetype(json_.size())));
            return;
        }
        const QByteArray answer = FormatPairCheck(result, options_);
        WriteStandardBytes(output_, answer);
    }

    void complain(const QString &message) {
        unreadable_ = true;
        // Flushed first, so that a message stands after the answers before it.
        std::fflush(output_);
        const QByteArray text = (ProgramPrefix() + message + u'\n').toUtf8();
        WriteStandardBytes(errors_, text);
        std::fflush(errors_);
    }

    int exitStatus() const {
        return unreadable_ ? ExitCheckUnreadable : missed_ ? ExitCheckFails : ExitCheckPasses;
    }

private:
    const CheckOptions &options_;
    std::FILE *output_;
    std::FILE *errors_;
    bool unreadable_ = false;
    bool missed_ = false;
    std::string json_;
};

// Line by line from `input`, each at most LongestLine bytes; the bytes of a longer one are skipped.
void CheckLines(std::FILE *input, Checker &checker) {
    std::string line;
    long number = 0;
    bool tooLong = false;
    const auto finish = [&] {
        ++number;
        const auto where = [number] {
            return CheckTexts::tr("line %1").arg(number);
        };
        if (tooLong) {
            checker.complain(CheckTexts::tr("%1: longer than %2 bytes, no pair of colours")
                                 .arg(where())
                                 .arg(LongestLine));
        } else {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const QString text =
                QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
            // Empty lines separate groups in a palette file; they are no pairs.
            if (!text.trimmed().isEmpty()) {
                checker.check(text, where);
            }
        }
        line.clear();
        tooLong = false;
    };
    // The part of a line within LongestLine is kept; past it the line only counts as too long.
    const auto keep = [&](const char *from, std::size_t count) {
        if (tooLong) {
            return;
        }
        if (line.size() + count > LongestLine) {
            tooLong = true;
            line.clear();
            return;
        }
        line.append(from, count);
    };
    char buffer[64 * 1024];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, input)) > 0) {
        const char *at = buffer;
        const char *const end = buffer + read;
        while (const auto *newline = static_cast<const char *>(
                   std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) {
            keep(at, static_cast<std::size_t>(newline - at));
            finish();
            at = newline + 1;
        }
        keep(at, static_cast<std::size_t>(end - at));
    }
    if (!line.empty() || tooLong) {
        finish();
    }
}

} // namespace

QList<QCommandLineOption> CheckCommandLineOptions() {
    return {
        {QStringLiteral("check"),
         CheckTexts::tr(
             "Checks pairs of colours instead of opening the window: each argument, or "
             "else each line of standard input, is \"TEXT on BACKGROUND\" in any form a "
             "pasted colour takes. Prints the ratio, the verdicts, APCA Lc, the ratio in "
             "each colour-vision view and the nearest readable text and background "
             "colours. Exits with 0 when every pair reaches the level, 1 when some do not, "
             "2 when some line cannot be read.")},
        {QStringLiteral("json"), CheckTexts::tr("With --check: one JSON object a line.")},
        {QStringLiteral("level"),
         CheckTexts::tr(
             "With --check: the level the suggestions and the exit status aim at: aa (the "
             "default), aa-large, aaa, aaa-large or non-text."),
         QStringLiteral("level")},
        {QStringLiteral("view"),
         CheckTexts::tr(
             "With --check: the pair has to reach the level in this colour-vision view "
             "too (protanopia, deuteranopia, tritanopia, achromatopsia, or all of them), "
             "for the suggestions and the exit status; may be given more than once."),
         QStringLiteral("name")},
        {QStringLiteral("keep-hue"),
         CheckTexts::tr(
             "With --check: suggest only colours within 1 degree of the original's OKLCH "
             "hue (greys for a grey).")},
        {QStringLiteral("no-suggest"),
         CheckTexts::tr("With --check: the verdicts alone, at once.")},
    };
}

bool IsCheckOption(QStringView name) {
    for (const QCommandLineOption &option : CheckCommandLineOptions()) {
        if (option.names().contains(name)) {
            return true;
        }
    }
    return false;
}

bool AsksForCheck(const QStringList &rawArguments) {
    for (qsizetype i = 1; i < rawArguments.size(); ++i) {
        if (rawArguments.at(i) == u"--check" || rawArguments.at(i) == u"-check") {
            return true;
        }
        // What follows "--" is no option.
        if (rawArguments.at(i) == u"--") {
            break;
        }
    }
    return false;
}

std::variant<CheckOptions, QString> ReadCheckOptions(const QStringList &rawArguments) {
    CheckParser p;
    if (!p.parser.parse(rawArguments)) {
        return p.parser.errorText();
    }
    QCommandLineParser &parser = p.parser;
    CheckOptions options;
    options.json = parser.isSet(QStringLiteral("json"));
    options.suggest = !parser.isSet(QStringLiteral("no-suggest"));
    options.goal.keepHue = parser.isSet(QStringLiteral("keep-hue"));
    if (parser.isSet(QStringLiteral("level"))) {
        const QString wanted = parser.value(QStringLiteral("level"));
        const Level *found = nullptr;
        for (const Level &level : Levels) {
            if (wanted.compare(level.option, Qt::CaseInsensitive) == 0) {
                found = &level;
            }
        }
        if (!found) {
            return CheckTexts::tr(
                       "unknown level '%1': use aa, aa-large, aaa, aaa-large or non-text.")
                .arg(wanted);
        }
        options.goal.level = found->level;
    }
    for (const QString &wanted : parser.values(QStringLiteral("view"))) {
        if (wanted.compare(u"all", Qt::CaseInsensitive) == 0) {
            options.goal.views.fill(true);
            continue;
        }
        bool known = false;
        for (int v = 0; v < ColorVisionCount; ++v) {
            if (wanted.compare(ViewNames[static_cast<std::size_t>(v)], Qt::CaseInsensitive) == 0) {
                options.goal.views[static_cast<std::size_t>(v)] = true;
                known = true;
            }
        }
        if (!known) {
            return CheckTexts::tr("unknown view '%1': use protanopia, deuteranopia, tritanopia, "
                                  "achromatopsia, normal or all.")
                .arg(wanted);
        }
    }
    options.pairs = JoinPairs(parser.positionalArguments());
    return options;
}

std::optional<ColorPair> ReadColorPair(QStringView written) {
    // The last " on " between two colours: no colour's own text holds the word on its own.
    const QStringView line = written.trimmed();
    for (qsizetype at = line.size() - 2; at > 0; --at) {
        if (line.at(at - 1).isSpace() && at + 2 < line.size() && line.at(at + 2).isSpace() &&
            line.sliced(at, 2).compare(u"on", Qt::CaseInsensitive) == 0) {
            const std::optional<Rgb> text = ReadOneColor(line.first(at).trimmed());
            const std::optional<Rgb> background = ReadOneColor(line.sliced(at + 2).trimmed());
            if (text && background) {
                return ColorPair{*text, *background};
            }
        }
    }
    return std::nullopt;
}

QByteArray FormatPairCheck(const PairCheck &check, const CheckOptions &options) {
    if (!options.json) {
        return FormatText(check, options);
    }
    std::string out;
    AppendJson(out, check, options);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

int RunCheck(const QStringList &rawArguments, std::FILE *input, std::FILE *output,
             std::FILE *errors) {
    const auto read = ReadCheckOptions(rawArguments);
    if (const QString *problem = std::get_if<QString>(&read)) {
        const QByteArray text =
            (ProgramPrefix() + *problem + u'\n' +
             QCoreApplication::translate("tintaro::CommandLine",
                                         "Try '%1 --help' for the options it takes.")
                 .arg(QCoreApplication::applicationName()) +
             u'\n')
                .toUtf8();
        WriteStandardBytes(errors, text);
        return ExitCheckUnreadable;
    }
    const CheckOptions &options = std::get<CheckOptions>(read);
    Checker checker(options, output, errors);
    if (options.pairs.isEmpty()) {
        CheckLines(input, checker);
    } else {
        for (qsizetype i = 0; i < options.pairs.size(); ++i) {
            checker.check(options.pairs.at(i),
                          [i] { return CheckTexts::tr("argument %1").arg(i + 1); });
        }
    }
    std::fflush(output);
    return checker.exitStatus();
}

} // namespace tintaro
