// A settings file of 44 MB: reading it as a session starts, one F8 press (a property of
// SettingsPresenter, which saves all of them), and the write that follows a burst of changes.
// The baselines are Qt's own INI format as the application used it before the session's store:
// a handle that reads the file, and a press that wrote the whole file at once. Two shapes of the
// same size: many small values (the cost per key) and a few large ones (the cost per byte).
// Before each read the file's time stamp moves, so that Qt reads it again instead of answering
// from what it kept of it.

#include "settingspresenter.h"
#include "settingsstore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sys/time.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSettings>
#include <QTemporaryDir>

namespace {

constexpr qint64 fileBytes = 44 << 20;

struct Home
{
    QTemporaryDir dir;
    QString file;
    qint64 keys = 0;
};

// The settings a session keeps, and free values to the given count that fill the file.
std::unique_ptr<Home> makeHome(qint64 keys)
{
    auto home = std::make_unique<Home>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home->dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home->dir.path());
    home->file = home->dir.filePath(QStringLiteral("Tavrel/Lumaret.conf"));
    home->keys = keys;
    const QString scratch = home->dir.filePath(QStringLiteral("scratch.conf"));
    {
        QSettings settings(scratch, QSettings::IniFormat);
        settings.setValue(QStringLiteral("settings/liveDrawerClosed"), true);
        settings.setValue(QStringLiteral("settings/locale"), QStringLiteral("en"));
        settings.setValue(QStringLiteral("window/width"), 1250);
        settings.setValue(QStringLiteral("services/crashReportKey"), QString(64, u'a'));
        const qint64 valueSize = fileBytes / keys - 24;
        for (qint64 i = 0; i < keys; ++i) {
            // JSON text, as the pages keep theirs.
            QString value = QStringLiteral("[%1").arg(i);
            while (value.size() < valueSize)
                value += QStringLiteral(",%1").arg((value.size() * 7919 + i) % 100000);
            value += u']';
            settings.setValue(QStringLiteral("miscSetting/value%1").arg(i), value);
        }
    }
    QDir().mkpath(QFileInfo(home->file).absolutePath());
    QFile::rename(scratch, home->file);
    return home;
}

// A new time stamp: the next handle reads the file again.
void touch(const QString &file)
{
    static long seconds = 1000000000;
    const timeval times[2] = { { ++seconds, 0 }, { seconds, 0 } };
    utimes(QFile::encodeName(file).constData(), times);
}

void reportShape(benchmark::State &state, const Home &home)
{
    state.counters["keys"] = double(home.keys);
    state.counters["MB"] = double(QFileInfo(home.file).size()) / (1 << 20);
}

void openStore(benchmark::State &state)
{
    const auto home = makeHome(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        touch(home->file);
        state.ResumeTiming();
        const SettingsStore store(std::chrono::hours(1));
        benchmark::DoNotOptimize(store.value(QStringLiteral("settings/locale")));
    }
    reportShape(state, *home);
}

void openQtIni(benchmark::State &state)
{
    const auto home = makeHome(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        touch(home->file);
        state.ResumeTiming();
        const QSettings settings(home->file, QSettings::IniFormat);
        // A free value, as the pages read them: Qt reads the group it lies in.
        benchmark::DoNotOptimize(settings.value(QStringLiteral("miscSetting/value1")));
    }
    reportShape(state, *home);
}

void pressF8Store(benchmark::State &state)
{
    const auto home = makeHome(state.range(0));
    SettingsStore store(std::chrono::hours(1));
    SettingsPresenter settings;
    for (auto _ : state)
        settings.set_liveDrawerClosed(!settings.liveDrawerClosed());
    reportShape(state, *home);
}

void pressF8QtIni(benchmark::State &state)
{
    const auto home = makeHome(state.range(0));
    bool closed = true;
    SettingsPresenter properties;
    // The window's handle kept the file read while the application ran.
    const QSettings held(home->file, QSettings::IniFormat);
    benchmark::DoNotOptimize(held.value(QStringLiteral("miscSetting/value1")));
    const QMetaObject *meta = properties.metaObject();
    for (auto _ : state) {
        closed = !closed;
        // What a press did: one handle, every property, the whole file written as it closes.
        QSettings settings(home->file, QSettings::IniFormat);
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            settings.setValue(QStringLiteral("settings/") + QLatin1String(property.name()),
                              i == 1 ? QVariant(closed) : property.read(&properties));
        }
    }
    reportShape(state, *home);
}

void storeWrite(benchmark::State &state)
{
    const auto home = makeHome(state.range(0));
    SettingsStore store(std::chrono::hours(1));
    int width = 350;
    for (auto _ : state) {
        store.setValue(QStringLiteral("settings/liveDrawerWidth"), ++width);
        if (!store.writeNow()) {
            state.SkipWithError("the settings file was not written");
            return;
        }
    }
    reportShape(state, *home);
}

// About 220 bytes in each of 200,000 values, and 2.2 MB in each of 20.
void shapes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(200000)->Arg(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK(openQtIni)->Apply(shapes)->Iterations(5);
BENCHMARK(openStore)->Apply(shapes)->Iterations(5);
BENCHMARK(pressF8QtIni)->Apply(shapes)->Iterations(3);
BENCHMARK(pressF8Store)->Apply(shapes);
BENCHMARK(storeWrite)->Apply(shapes)->Iterations(5);

}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
