// Undo and redo on the large display configuration: 1,000 recorded edits undone one by one and
// redone one by one, and a group of 1,000 edits undone and redone at once; and what recording an
// edit for undo adds to the edit, with and without a receiver of the change notice that every
// applied command sends.

#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "largedocument.h"
#include "undorecord.h"

#include <benchmark/benchmark.h>
#include <memory>

#include <QGuiApplication>
#include <QObject>
#include <QQuickItem>

namespace {

using LargeDocument::largeDocument;

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QString gaugePath(int i)
{
    return QString("screens.screenConfigs[%1].gaugeConfigs[%2].xPos")
            .arg(i % LargeDocument::screens)
            .arg(i / LargeDocument::screens % LargeDocument::gaugesPerScreen);
}

struct Editor
{
    explicit Editor(bool receiver)
        : presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor())
    {
        qInstallMessageHandler(quiet);
        presenter.setBinaryConfiguration(
                std::make_shared<api::DashFunctionConfig>(largeDocument()));
        page.setProperty("undoTag", "displayLayersSetup");
        // The device presenter's flag clearing, as in the application.
        if (receiver) {
            QObject::connect(&presenter, &ConfigurationPresenter::configChanged, &presenter,
                             [this] { ++notices; });
        }
    }
    ConfigurationPresenter presenter;
    QQuickItem page;
    long notices = 0;
};

// Arg 0: without a receiver of the change notice; 1: with one.
void BM_UndoRedoSteps(benchmark::State &state)
{
    Editor editor(state.range(0) != 0);
    long replayNotices = 0;
    constexpr int steps = 1000;
    int base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.presenter.clearUndoStack();
        // New values every round, so that every edit changes its field and is recorded.
        base += 10000;
        for (int i = 0; i < steps; ++i)
            editor.presenter.modify(&editor.page, ConfigurationCommand::Edit, gaugePath(i), base + i);
        const long noticesBefore = editor.notices;
        state.ResumeTiming();
        for (int i = 0; i < steps; ++i)
            editor.presenter.undo(&editor.page);
        for (int i = 0; i < steps; ++i)
            editor.presenter.redo(&editor.page);
        state.PauseTiming();
        replayNotices += editor.notices - noticesBefore;
        state.ResumeTiming();
    }
    if (editor.presenter.read(gaugePath(steps - 1)).toInt() != base + steps - 1 ||
        !editor.presenter.redoRecords("displayLayersSetup").isEmpty() ||
        editor.presenter.undoRecords("displayLayersSetup").size() != steps)
        state.SkipWithError("replay did not restore the edits");
    state.counters["step"] = benchmark::Counter(double(2 * steps) * double(state.iterations()),
                                                benchmark::Counter::kIsRate |
                                                        benchmark::Counter::kInvert);
    // Each replayed edit sends its change notice.
    state.counters["notices"] = double(replayNotices) / double(state.iterations());
}

void BM_UndoRedoGroup(benchmark::State &state)
{
    Editor editor(state.range(0) != 0);
    constexpr int steps = 1000;
    int base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.presenter.clearUndoStack();
        base += 10000;
        editor.presenter.startUndoGroup(&editor.page);
        for (int i = 0; i < steps; ++i)
            editor.presenter.modify(&editor.page, ConfigurationCommand::Edit, gaugePath(i), base + i);
        editor.presenter.endUndoGroup(&editor.page);
        state.ResumeTiming();
        editor.presenter.undo(&editor.page);
        editor.presenter.redo(&editor.page);
    }
    if (editor.presenter.read(gaugePath(steps - 1)).toInt() != base + steps - 1 ||
        editor.presenter.undoRecords("displayLayersSetup").size() != steps + 2)
        state.SkipWithError("replay did not restore the edits");
}

// One edit through applyCommand as modify makes it, recorded for undo (arg 1 = 1) or not, as a
// replay makes it (arg 1 = 0; the value before is read either way). Arg 0 says whether the
// change notice has a receiver.
void BM_EditRecorded(benchmark::State &state)
{
    Editor editor(state.range(0) != 0);
    const bool recorded = state.range(1) != 0;
    ConfigRoot *root = editor.presenter.root();
    const QString path = gaugePath(1234);
    int x = 0;
    for (auto _ : state) {
        // The history is emptied before an edit, never after the last one: a round of exactly a
        // multiple of that many edits still ends with its last edit recorded.
        if (++x % 100000 == 0) {
            state.PauseTiming();
            editor.presenter.clearUndoStack();
            state.ResumeTiming();
        }
        editor.presenter.applyCommand(root, QStringLiteral("displayLayersSetup"),
                                      ConfigurationCommand::Edit, path, x % 1000, !recorded);
    }
    if (editor.presenter.undoRecords("displayLayersSetup").isEmpty() == recorded)
        state.SkipWithError("recording not as asked");
}

// The read of the value before the edit that the record keeps, made for every edit.
void BM_ReadBefore(benchmark::State &state)
{
    Editor editor(false);
    ConfigRoot *root = editor.presenter.root();
    const QString path = gaugePath(1234);
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.presenter.readValue(root, path));
}

BENCHMARK(BM_UndoRedoSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UndoRedoGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditRecorded)
        ->ArgsProduct({ { 0, 1 }, { 0, 1 } })
        ->ArgNames({ "receiver", "recorded" })
        ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBefore)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char **argv)
{
    // The undo context is a Qt Quick item, as on the pages.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
