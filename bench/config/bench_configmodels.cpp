// What the configuration list models cost on a large display configuration (2,000 user
// channels, 50 screens of 100 gauges): building a model over a list, and one Edit's round trip
// from ConfigurationPresenter::modify through the root's signal to the model's dataChanged and a
// view's read of the changed cell, against the same Edit with no model bound; and the model's
// share of that round trip alone.

#include "configchannellistmodel.h"
#include "configlistmodel.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "largedocument.h"

#include <benchmark/benchmark.h>
#include <memory>

#include <QObject>

namespace {

using LargeDocument::largeDocument;

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

std::unique_ptr<ConfigurationPresenter> mountedPresenter()
{
    qInstallMessageHandler(quiet);
    auto presenter = std::make_unique<ConfigurationPresenter>(
            nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter->setBinaryConfiguration(std::make_shared<api::DashFunctionConfig>(largeDocument()));
    return presenter;
}

// Model kinds by benchmark argument.
enum Bound { NoModel = 0, ListModel = 1, ChannelModel = 2 };

std::unique_ptr<ConfigListModel> makeModel(int kind)
{
    if (kind == ChannelModel)
        return std::make_unique<ConfigChannelListModel>();
    return std::make_unique<ConfigListModel>();
}

// Builds the model over the list, as a page does when it opens: root and path set, roles asked
// for by the view, and the first screenful of rows read.
void BM_BuildModel(benchmark::State &state, const QString &path)
{
    auto presenter = mountedPresenter();
    for (auto _ : state) {
        auto model = makeModel(int(state.range(0)));
        model->set_path(path);
        model->setRoot(presenter->root());
        const QHash<int, QByteArray> roles = model->roleNames();
        for (int row = 0; row < 30; ++row)
            for (auto it = roles.cbegin(); it != roles.cend(); ++it)
                benchmark::DoNotOptimize(model->index(row).data(it.key()));
        if (model->rowCount() == 0)
            state.SkipWithError("model is empty");
    }
}

// One Edit of a user channel's name; with a model bound, a view that reads the changed cells
// on every dataChanged.
void BM_EditRoundTrip(benchmark::State &state, const QString &list, int row, const QString &field)
{
    auto presenter = mountedPresenter();
    std::unique_ptr<ConfigListModel> model;
    long refreshes = 0;
    if (state.range(0) != NoModel) {
        model = makeModel(int(state.range(0)));
        model->set_path(list);
        model->setRoot(presenter->root());
        QObject::connect(model.get(), &QAbstractItemModel::dataChanged, model.get(),
                         [&](const QModelIndex &topLeft, const QModelIndex &,
                             const QList<int> &roles) {
                             for (int role : roles)
                                 benchmark::DoNotOptimize(topLeft.data(role));
                             ++refreshes;
                         });
    }
    const QString path = list + u'[' + QString::number(row) + QStringLiteral("].") + field;
    int n = 0;
    for (auto _ : state)
        presenter->modify(ConfigurationCommand::Edit, path, QStringLiteral("Edited %1").arg(++n));
    if (model && refreshes != long(state.iterations()))
        state.SkipWithError("the model did not announce every edit");
    state.counters["model"] = double(state.range(0));
}

// The model's share of an Edit alone: the root's signal for the changed field, the model's
// dataChanged and the view's read, without the document change and copies of modify.
void BM_ModelShare(benchmark::State &state, const QString &list, int row, const QString &field)
{
    auto presenter = mountedPresenter();
    auto model = makeModel(int(state.range(0)));
    model->set_path(list);
    model->setRoot(presenter->root());
    long refreshes = 0;
    QObject::connect(model.get(), &QAbstractItemModel::dataChanged, model.get(),
                     [&](const QModelIndex &topLeft, const QModelIndex &, const QList<int> &roles) {
                         for (int role : roles)
                             benchmark::DoNotOptimize(topLeft.data(role));
                         ++refreshes;
                     });
    const QString path = list + u'[' + QString::number(row) + QStringLiteral("].") + field;
    for (auto _ : state)
        emit presenter->root()->dataChanged(path);
    if (refreshes != long(state.iterations()))
        state.SkipWithError("the model did not announce every change");
}

void BM_ModelShareUserChannelName(benchmark::State &state)
{
    BM_ModelShare(state, QStringLiteral("userChannels.channels"), 1000, QStringLiteral("name"));
}

void BM_ModelShareGaugeList(benchmark::State &state)
{
    BM_ModelShare(state, QStringLiteral("screens.screenConfigs[25].gaugeConfigs"), 50,
                  QStringLiteral("valueConfig.font"));
}

void BM_BuildUserChannels(benchmark::State &state)
{
    BM_BuildModel(state, QStringLiteral("userChannels.channels"));
}

void BM_BuildScreens(benchmark::State &state)
{
    BM_BuildModel(state, QStringLiteral("screens.screenConfigs"));
}

void BM_EditUserChannelName(benchmark::State &state)
{
    BM_EditRoundTrip(state, QStringLiteral("userChannels.channels"), 1000, QStringLiteral("name"));
}

void BM_EditGaugeList(benchmark::State &state)
{
    // A gauge list of one screen; the screen list above it sees the change too deep for a role.
    BM_EditRoundTrip(state, QStringLiteral("screens.screenConfigs[25].gaugeConfigs"), 50,
                     QStringLiteral("valueConfig.font"));
}

BENCHMARK(BM_BuildUserChannels)->Arg(ListModel)->Arg(ChannelModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScreens)->Arg(ListModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditUserChannelName)
        ->Arg(NoModel)
        ->Arg(ListModel)
        ->Arg(ChannelModel)
        ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditGaugeList)->Arg(NoModel)->Arg(ListModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelShareUserChannelName)
        ->Arg(ListModel)
        ->Arg(ChannelModel)
        ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelShareGaugeList)->Arg(ListModel)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
