// Cost of one Edit through ConfigurationPresenter::modify on a large display configuration, with
// 0, 50 and 200 listeners on the root's dataChanged that filter on their own path as the list and
// map models do, against setting the same field by bare protobuf reflection; the same pair on
// documents of 0.1, 1 and 10 MB, where an edit should cost the same whatever the size; the
// cost of mounting the large document; and the check for values the display cannot use over its
// screens (5,000 gauges) and user channels, which a page runs when it opens and after edits, and
// over a long list whose elements must all differ; and one edit of a user channel's field on
// documents of 0.1, 1 and 10 MB with the channel catalogue following the user channels, as in the
// application, which should cost the same whatever the size.

#include "channelmanager.h"
#include "configroot.h"
#include "configrules.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "largedocument.h"
#include "protobufreflection.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>
#include <memory>
#include <vector>

#include <QObject>
#include <QStandardPaths>

namespace {

using LargeDocument::largeDocument;
using LargeDocument::screens;

const QString editedPath = QStringLiteral("screens.screenConfigs[25].gaugeConfigs[50].xPos");

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

/// A listener as the models are: it normalises every changed path and classifies it against
/// its own before deciding whether to refresh.
class PathListener : public QObject
{
public:
    PathListener(ConfigRoot *root, const QString &path) : m_root(root), m_path(path)
    {
        connect(root, &ConfigRoot::dataChanged, this, [this](const QString &changed) {
            const QString normalised =
                    ProtobufReflection::normalisePath(m_root->message(), changed);
            const auto relation = ProtobufReflection::comparePaths(normalised, m_path);
            if (relation == ProtobufReflection::SamePath ||
                relation == ProtobufReflection::ChildPath)
                ++refreshes;
        });
    }
    long refreshes = 0;

private:
    ConfigRoot *m_root;
    QString m_path;
};

// Half the listeners are gauge lists of screens, half property maps of single gauges of the
// edited screen, one of them the edited gauge.
std::vector<std::unique_ptr<PathListener>> listeners(ConfigRoot *root, int count)
{
    std::vector<std::unique_ptr<PathListener>> out;
    for (int i = 0; i < count; ++i) {
        const QString path = i % 2 == 0
                ? QString("screens.screenConfigs[%1].gaugeConfigs").arg(i / 2 % screens)
                : QString("screens.screenConfigs[25].gaugeConfigs[%1]").arg(50 + i / 2);
        out.push_back(std::make_unique<PathListener>(root, path));
    }
    return out;
}

void BM_EditThroughPresenter(benchmark::State &state)
{
    qInstallMessageHandler(quiet);
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(std::make_shared<api::DashFunctionConfig>(largeDocument()));
    // The device presenter's flag clearing, as in the application.
    bool inSync = true;
    QObject::connect(&presenter, &ConfigurationPresenter::configChanged, &presenter,
                     [&inSync] { inSync = false; });
    const auto bound = listeners(presenter.root(), int(state.range(0)));
    int x = 0;
    for (auto _ : state)
        presenter.modify(ConfigurationCommand::Edit, editedPath, ++x % 1000);
    if (presenter.read(editedPath).toInt() != x % 1000 || inSync)
        state.SkipWithError("edit did not apply");
    state.counters["listeners"] = double(state.range(0));
}

void BM_EditByRawReflection(benchmark::State &state)
{
    api::DashFunctionConfig document(largeDocument());
    const auto *config = api::DashFunctionConfig::descriptor();
    int x = 0;
    for (auto _ : state) {
        // The same walk the path takes: fields by name, elements by index, then the value.
        google::protobuf::Message *screensMessage = document.GetReflection()->MutableMessage(
                &document, config->FindFieldByName("screens"));
        const auto *screenList = screensMessage->GetDescriptor()->FindFieldByName("screenConfigs");
        google::protobuf::Message *screen = screensMessage->GetReflection()->MutableRepeatedMessage(
                screensMessage, screenList, 25);
        const auto *gaugeList = screen->GetDescriptor()->FindFieldByName("gaugeConfigs");
        google::protobuf::Message *gauge =
                screen->GetReflection()->MutableRepeatedMessage(screen, gaugeList, 50);
        gauge->GetReflection()->SetInt32(gauge, gauge->GetDescriptor()->FindFieldByName("xPos"),
                                         ++x % 1000);
        benchmark::DoNotOptimize(gauge);
    }
}

const QString sizedEditPath = QStringLiteral("screens.screenConfigs[0].gaugeConfigs[50].xPos");

// Arg: the document's size in bytes.
void BM_EditBySize(benchmark::State &state)
{
    qInstallMessageHandler(quiet);
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    auto document = std::make_shared<api::DashFunctionConfig>(
            LargeDocument::documentOfSize(size_t(state.range(0))));
    const double bytes = double(document->ByteSizeLong());
    presenter.setBinaryConfiguration(document);
    // The device presenter's flag clearing, as in the application.
    bool inSync = true;
    QObject::connect(&presenter, &ConfigurationPresenter::configChanged, &presenter,
                     [&inSync] { inSync = false; });
    int x = 0;
    for (auto _ : state)
        presenter.modify(ConfigurationCommand::Edit, sizedEditPath, ++x % 1000);
    if (presenter.read(sizedEditPath).toInt() != x % 1000 || inSync)
        state.SkipWithError("edit did not apply");
    state.counters["MB"] = bytes / 1e6;
}

// The baseline: the same field set by bare reflection, walking the path by field names.
void BM_RawReflectionSetBySize(benchmark::State &state)
{
    api::DashFunctionConfig document(LargeDocument::documentOfSize(size_t(state.range(0))));
    const double bytes = double(document.ByteSizeLong());
    const auto *config = api::DashFunctionConfig::descriptor();
    int x = 0;
    for (auto _ : state) {
        google::protobuf::Message *screensMessage = document.GetReflection()->MutableMessage(
                &document, config->FindFieldByName("screens"));
        const auto *screenList = screensMessage->GetDescriptor()->FindFieldByName("screenConfigs");
        google::protobuf::Message *screen = screensMessage->GetReflection()->MutableRepeatedMessage(
                screensMessage, screenList, 0);
        const auto *gaugeList = screen->GetDescriptor()->FindFieldByName("gaugeConfigs");
        google::protobuf::Message *gauge =
                screen->GetReflection()->MutableRepeatedMessage(screen, gaugeList, 50);
        gauge->GetReflection()->SetInt32(gauge, gauge->GetDescriptor()->FindFieldByName("xPos"),
                                         ++x % 1000);
        benchmark::DoNotOptimize(gauge);
    }
    state.counters["MB"] = bytes / 1e6;
}

// Arg: the document's size in bytes. The name of one user channel, changed back and forth, with
// the catalogue connected as the application connects it.
void BM_EditUserChannelBySize(benchmark::State &state)
{
    qInstallMessageHandler(quiet);
    QStandardPaths::setTestModeEnabled(true);
    ChannelManager catalogue(QStringLiteral("display_"), QStringLiteral("en_GB"));
    ConfigurationPresenter presenter(&catalogue, "api", api::EnumReflectionAnchor_descriptor());
    QObject::connect(&presenter, &ConfigurationPresenter::userChannelsChanged, &catalogue,
                     &ChannelManager::setUserChannelsFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::userEnumsChanged, &catalogue,
                     &ChannelManager::setUserEnumsFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::enumAssociationsChanged, &catalogue,
                     &ChannelManager::setEnumAssociationsFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::userChannelChanged, &catalogue,
                     &ChannelManager::setUserChannelFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::userEnumChanged, &catalogue,
                     &ChannelManager::setUserEnumFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::enumAssociationChanged, &catalogue,
                     &ChannelManager::setEnumAssociationFromProtobuf);
    auto document = std::make_shared<api::DashFunctionConfig>(
            LargeDocument::documentOfSize(size_t(state.range(0))));
    const double bytes = double(document->ByteSizeLong());
    presenter.setBinaryConfiguration(document);
    const QString path = QStringLiteral("userChannels.channels[7].name");
    const uint id = document->userchannels().channels(7).id();
    int x = 0;
    for (auto _ : state)
        presenter.modify(ConfigurationCommand::Edit, path, QStringLiteral("Boost %1").arg(++x % 2));
    if (catalogue.name(id) != QStringLiteral("Boost %1").arg(x % 2))
        state.SkipWithError("the catalogue did not follow the edit");
    state.counters["MB"] = bytes / 1e6;
}

void BM_Mount(benchmark::State &state)
{
    qInstallMessageHandler(quiet);
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_shared<api::DashFunctionConfig>(largeDocument());
        // A different user channel each time, so that the hand-over has work to do.
        document->mutable_userchannels()->mutable_channels(0)->set_name(std::to_string(++seed));
        state.ResumeTiming();
        presenter.setBinaryConfiguration(document);
    }
}

// What a copy of the document costs (a write to the display makes one) and what checking the
// user channels for the catalogue costs (an edit under them pays it).
void BM_CopyDocument(benchmark::State &state)
{
    const api::DashFunctionConfig &document = largeDocument();
    for (auto _ : state) {
        auto copy = std::make_shared<api::DashFunctionConfig>();
        copy->CopyFrom(document);
        benchmark::DoNotOptimize(copy.get());
    }
    state.counters["bytes"] = double(document.ByteSizeLong());
}

void BM_CopyDocumentToArena(benchmark::State &state)
{
    const api::DashFunctionConfig &document = largeDocument();
    for (auto _ : state) {
        auto *arena = new google::protobuf::Arena;
        auto *copy = google::protobuf::Arena::CreateMessage<api::DashFunctionConfig>(arena);
        copy->CopyFrom(document);
        benchmark::DoNotOptimize(copy);
        delete arena;
    }
}

void BM_SerializeUserChannels(benchmark::State &state)
{
    const api::DashFunctionConfig &document = largeDocument();
    for (auto _ : state) {
        std::string bytes;
        document.userchannels().SerializeToString(&bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_CompareUserChannels(benchmark::State &state)
{
    const api::DashFunctionConfig &document = largeDocument();
    const api::Channels held(document.userchannels());
    for (auto _ : state)
        benchmark::DoNotOptimize(
                google::protobuf::util::MessageDifferencer::Equals(document.userchannels(), held));
}

void BM_Problems(benchmark::State &state, const char *section)
{
    const api::DashFunctionConfig &document = largeDocument();
    const QStringList paths { QString::fromLatin1(section) };
    qsizetype found = 0;
    for (auto _ : state)
        found = ConfigRules::problems(document, paths).size();
    state.counters["problems"] = double(found);
}

// The check of the screens section as the Screen Editor's first open runs it, on documents of
// 0.1, 1 and 10 MB: linear in the gauges, and each gauge should cost little.
void BM_ProblemsBySize(benchmark::State &state)
{
    const api::DashFunctionConfig document = LargeDocument::documentOfSize(size_t(state.range(0)));
    const QStringList paths { QStringLiteral("screens") };
    qsizetype found = 0;
    for (auto _ : state)
        found = ConfigRules::problems(document, paths).size();
    state.counters["problems"] = double(found);
    state.counters["MB"] = double(document.ByteSizeLong()) / 1e6;
}

// One log group of N channels, each of which must differ from every other: the check should cost
// about N times one channel, not N times N.
void BM_ProblemsOfALogGroup(benchmark::State &state)
{
    api::DashFunctionConfig document;
    auto *group = document.mutable_logging()->add_groups();
    for (int c = 0; c < int(state.range(0)); ++c)
        group->add_channels()->set_channelid(0x1000000u + uint32_t(c));
    const QStringList paths { QStringLiteral("logging") };
    for (auto _ : state)
        benchmark::DoNotOptimize(ConfigRules::problems(document, paths).size());
}

BENCHMARK(BM_ProblemsOfALogGroup)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Problems, screens, "screens")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Problems, userChannels, "userChannels")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProblemsBySize)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)
        ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditThroughPresenter)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditByRawReflection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditBySize)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Arg(10'000'000)
        ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawReflectionSetBySize)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Arg(10'000'000)
        ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditUserChannelBySize)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Arg(10'000'000)
        ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mount)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CopyDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyDocumentToArena)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeUserChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareUserChannels)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
