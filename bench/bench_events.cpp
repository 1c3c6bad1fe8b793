// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// What single events cost once the window is up, under the offscreen platform:
//  - one step of a scroll bar, from the key press through the handler to the repaint it causes,
//    for a background channel (the window repaints) and a text channel (17 labels recolour), under
//    the platform's style, under a style sheet whose bars let the window show through them, and
//    seen through a colour-vision view;
//    the yardstick is a window of the same size with one bar that recolours it (OneBarWindow);
//  - reading text.txt into the panel, for files of 1 KiB to 1 MiB, per byte.
// Run it from a Release or RelWithDebInfo build: tintaro_bench_events [--benchmark_... flags].

#include "bench/OneBarWindow.h"
#include "bench/PaintCounter.h"
#include "textpanel/TextPanel.h"
#include "window/AccessKeyLabel.h"
#include "window/Form1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

namespace tintaro {
namespace {

enum class Repaint {
    // Only what the change itself marks dirty, as the event loop would paint it next.
    ChangedRegion,
    // The whole window on top, for scale.
    WholeWindow,
};

enum class Encoding { Utf8, ShiftJis };

constexpr qsizetype PanelSizes[] = {1024, 64 * 1024, 1024 * 1024};

// Exactly `size` bytes of mixed Japanese and Latin lines, each ended by CR LF as a Windows editor
// saves them, the last one padded to make up the size; no character is cut, so a file of up to the
// panel's limit is shown whole.
QByteArray SampleText(qsizetype size, Encoding encoding) {
    // "Tintaro 日本語のテキスト、ｶﾀｶﾅ 0123456789" in either encoding.
    const QByteArray line =
        encoding == Encoding::Utf8
            ? QByteArray::fromHex("54696e7461726f20e697a5e69cace8aa9ee381aee38386e382ade382b9e383"
                                  "88e38081efbdb6efbe80efbdb6efbe8520303132333435363738390d0a")
            : QByteArray::fromHex("54696e7461726f2093fa967b8cea82cc8365834c8358836781"
                                  "41b6c0b6c520303132333435363738390d0a");
    const qsizetype lines = (size - 2) / line.size();
    QByteArray text = line.repeated(lines);
    text += QByteArray(size - 2 - text.size(), 'x');
    text += "\r\n";
    return text;
}

// Bars that draw only a thin groove and thumb over the window, as KDE's Breeze does; one sheet for
// the tests and the benchmark.
QString SeeThroughBars() {
    QFile sheet(QStringLiteral(TINTARO_SEE_THROUGH_BARS));
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}

void ScrollBarStep(benchmark::State &state, QWidget *form, const char *barName, Repaint repaint) {
    auto *bar = form->findChild<QScrollBar *>(QLatin1String(barName));
    if (bar == nullptr) {
        state.SkipWithError("no such scroll bar");
        return;
    }
    // Steps one away from the starting value and back, so every press changes the value.
    const int home = bar->value();
    const Qt::Key away = home == bar->maximum() ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key back = away == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;

    long changes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [&changes] { ++changes; });
    PaintCounter paints(form);
    QCoreApplication::sendPostedEvents();
    paints.reset();

    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, bar->value() == home ? away : back, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        if (repaint == Repaint::WholeWindow) {
            form->repaint();
        }
        QCoreApplication::sendPostedEvents();
    }
    QObject::disconnect(counting);

    if (changes != static_cast<long>(state.iterations()) || paints.count() == 0) {
        state.SkipWithError("a key press did not change the value or repaint");
        return;
    }
    state.counters["paints"] =
        benchmark::Counter(double(paints.count()), benchmark::Counter::kAvgIterations);
}

void LoadPanel(benchmark::State &state, const std::map<qsizetype, QString> *directories) {
    const qsizetype size = state.range(0);
    const QString &directory = directories->at(size);
    for (auto _ : state) {
        QString panel = ReadPanelText(directory).text;
        benchmark::DoNotOptimize(panel);
    }
    state.SetComplexityN(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
    state.counters["time/byte"] = benchmark::Counter(
        double(size), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

bool WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int Run(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Form1 form;
    form.show();
    // The same window with a whole 1 MiB file in its panel, which all 17 labels' recolouring
    // includes.
    Form1 fullPanelForm;
    fullPanelForm.findChild<AccessKeyLabel *>(QStringLiteral("Label17"))
        ->setText(PanelTextFromBytes(SampleText(TextPanelReadLimit, Encoding::Utf8)));
    fullPanelForm.show();
    // The same window seen through a colour-vision view. Tritanopia carries red on to red with a
    // gain above 1, so every step of a red bar changes what is drawn, as it does in normal vision
    // (deuteranopia would draw (1, 0, 0) and black alike and so repaint less).
    Form1 viewForm;
    auto *tritanopia = viewForm.findChild<QAction *>(QStringLiteral("colorVision3"));
    if (tritanopia == nullptr) {
        return 1;
    }
    tritanopia->trigger();
    viewForm.show();
    Form1 seeThroughForm;
    const QString seeThrough = SeeThroughBars();
    if (seeThrough.isEmpty()) {
        return 1;
    }
    seeThroughForm.setStyleSheet(seeThrough);
    seeThroughForm.show();
    OneBarWindow oneBar;
    oneBar.bar()->setObjectName(QStringLiteral("bar"));
    // Away from both ends, so that a key steps it whichever way QScrollBar turns the arrows.
    oneBar.bar()->setValue(128);
    oneBar.show();
    for (QWidget *window : std::initializer_list<QWidget *>{&form, &fullPanelForm, &seeThroughForm,
                                                            &oneBar, &viewForm}) {
        if (!QTest::qWaitForWindowExposed(window)) {
            return 1;
        }
    }

    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return 1;
    }
    std::map<Encoding, std::map<qsizetype, QString>> directories;
    for (const Encoding encoding : {Encoding::Utf8, Encoding::ShiftJis}) {
        for (const qsizetype size : PanelSizes) {
            const QString directory =
                scratch.filePath(QStringLiteral("%1-%2").arg(int(encoding)).arg(size));
            if (!QDir().mkpath(directory) ||
                !WriteFile(directory + QStringLiteral("/text.txt"), SampleText(size, encoding))) {
                return 1;
            }
            directories[encoding][size] = directory;
        }
    }

    const struct {
        const char *name;
        QWidget *form;
        const char *bar;
        Repaint repaint;
    } steps[] = {
        {"ScrollBarStep/yardstick_one_bar/changed_region", &oneBar, "bar", Repaint::ChangedRegion},
        {"ScrollBarStep/Hs1_bg_red/changed_region", &form, "Hs1", Repaint::ChangedRegion},
        {"ScrollBarStep/Hs1_bg_red_see_through_bars/changed_region", &seeThroughForm, "Hs1",
         Repaint::ChangedRegion},
        {"ScrollBarStep/Hs1_bg_red/whole_window", &form, "Hs1", Repaint::WholeWindow},
        {"ScrollBarStep/Hs4_text_red/changed_region", &form, "Hs4", Repaint::ChangedRegion},
        {"ScrollBarStep/Hs4_text_red/whole_window", &form, "Hs4", Repaint::WholeWindow},
        {"ScrollBarStep/Hs4_text_red_1MiB_panel/changed_region", &fullPanelForm, "Hs4",
         Repaint::ChangedRegion},
        {"ScrollBarStep/Hs1_bg_red_tritanopia/changed_region", &viewForm, "Hs1",
         Repaint::ChangedRegion},
        {"ScrollBarStep/Hs1_bg_red_tritanopia/whole_window", &viewForm, "Hs1",
         Repaint::WholeWindow},
        {"ScrollBarStep/Hs4_text_red_tritanopia/changed_region", &viewForm, "Hs4",
         Repaint::ChangedRegion},
        {"ScrollBarStep/Hs4_text_red_tritanopia/whole_window", &viewForm, "Hs4",
         Repaint::WholeWindow},
    };
    for (const auto &step : steps) {
        benchmark::RegisterBenchmark(step.name, ScrollBarStep, step.form, step.bar, step.repaint)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const auto &[encoding, name] :
         {std::pair{Encoding::Utf8, "ReadPanelText/utf8"},
          std::pair{Encoding::ShiftJis, "ReadPanelText/shift_jis"}}) {
        auto *family = benchmark::RegisterBenchmark(name, LoadPanel, &directories[encoding]);
        for (const qsizetype size : PanelSizes) {
            family->Arg(size);
        }
        family->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace
} // namespace tintaro

int main(int argc, char **argv) {
    return tintaro::Run(argc, argv);
}
