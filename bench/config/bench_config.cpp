// Cost of one Edit through ConfigurationPresenter::modify on a large display configuration, with
// 0, 50 and 200 listeners on the root's dataChanged that filter on their own path as the list and
// map models do, against setting the same field by bare protobuf reflection; and the cost of
// mounting that document.
//
// Document: 50 screens of 100 gauges, 2,000 user channels, 8 CAN buses of 200 messages with
// 8 signals each.

#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>
#include <memory>
#include <vector>

#include <QObject>

namespace {

constexpr int screens = 50;
constexpr int gaugesPerScreen = 100;
constexpr int userChannels = 2000;
constexpr int buses = 8;
constexpr int messagesPerBus = 200;
constexpr int signalsPerMessage = 8;

const QString editedPath = QStringLiteral("screens.screenConfigs[25].gaugeConfigs[50].xPos");

const api::DashFunctionConfig &largeDocument()
{
    static const api::DashFunctionConfig document = [] {
        api::DashFunctionConfig config;
        config.set_productstring("Dash 7");
        auto *screenList = config.mutable_screens();
        for (int s = 0; s < screens; ++s) {
            auto *screen = screenList->add_screenconfigs();
            screen->set_name("Screen " + std::to_string(s));
            screen->set_screenwidth(1280);
            screen->set_screenheight(480);
            for (int g = 0; g < gaugesPerScreen; ++g) {
                auto *gauge = screen->add_gaugeconfigs();
                gauge->set_channelid(0x100000u + uint32_t(g));
                gauge->set_type(api::Value);
                gauge->set_xpos(12 * (g % 10));
                gauge->set_ypos(40 * (g / 10));
                gauge->set_w(120);
                gauge->set_h(40);
                gauge->set_opacity(100);
                gauge->set_zlayer(g);
                gauge->set_testvaluemax(8000);
                auto *value = gauge->mutable_valueconfig();
                value->set_font("fonts/DejaVuSans.ttf");
            }
        }
        auto *channels = config.mutable_userchannels();
        for (int c = 0; c < userChannels; ++c) {
            auto *channel = channels->add_channels();
            channel->set_id(0x10000000u | uint32_t(c));
            channel->set_name("User channel " + std::to_string(c));
            channel->set_abbreviation("UC" + std::to_string(c));
            channel->set_units("kPa");
            channel->set_quantity("Pressure");
            channel->set_category("User");
            channel->set_color("#ff8800");
            channel->set_displaymin(0);
            channel->set_displaymax(500);
            channel->set_decplaces(1);
            channel->set_variablename("uc_" + std::to_string(c));
        }
        for (int b = 0; b < buses; ++b) {
            auto *bus = config.add_canbuses();
            bus->set_name("can" + std::to_string(b));
            auto *group = bus->add_receivegroups();
            group->set_name("Engine ECU");
            for (int m = 0; m < messagesPerBus; ++m) {
                auto *message = group->add_configs();
                message->set_canid(0x100 + m);
                message->set_name("MSG_" + std::to_string(m));
                for (int s = 0; s < signalsPerMessage; ++s) {
                    auto *signal = message->add_signalconfigs();
                    signal->set_bitstart(8 * s);
                    signal->set_length(8);
                    signal->set_factor(0.1);
                    signal->set_offset(-40);
                    signal->set_channelid(0x200000u + uint32_t(m * signalsPerMessage + s));
                    signal->set_dbcsignalname("SIG_" + std::to_string(s));
                    signal->set_dbcunits("degC");
                }
            }
        }
        return config;
    }();
    return document;
}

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

// The pieces the edit is made of, to explain its cost.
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

BENCHMARK(BM_EditThroughPresenter)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditByRawReflection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mount)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CopyDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyDocumentToArena)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeUserChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareUserChannels)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
