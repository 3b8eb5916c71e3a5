/*
 * Gives plot tests a data source and a channel catalogue whose answers are fixed or scripted. A
 * test fills the public fields of the source, hands it to a view and reads back the recorded
 * calls, in the order they arrived. Signals are raised by hand through announce(), so the test
 * decides when the view hears of a change. Answers are simple functions of their arguments, which
 * lets expected values be worked out on paper.
 */
#pragma once

#include "channelmanagercommon.h"
#include "plotdatasource.h"

#include <QHash>
#include <QStringList>

/// A plot data source that supplies what a test scripts and logs the calls a view makes.
class ScriptedSource : public PlotDataSource
{
    Q_OBJECT

public:
    using PlotDataSource::PlotDataSource;

    void getTimeSeries(int, TavrelId::Raw, TraceData &) override { }
    // The call is logged before the lookup, so a request for an index without a script is recorded
    // too. In that case data is left untouched.
    void getXySeries(int index, TavrelId::Raw xId, TavrelId::Raw yId, TraceData &data) override
    {
        calls << QStringLiteral("getXySeries %1 %2 %3").arg(index).arg(xId).arg(yId);
        const auto found = series.constFind(index);
        if (found != series.constEnd()) {
            data.xValues = found->first;
            data.yValues = found->second;
        }
    }
    std::pair<double, double> getValueRange(int, TavrelId::Raw) override { return { 0, 1 }; }
    double getValueAtTime(int, TavrelId::Raw, qint64) override { return 0; }
    // The result differs from the input and depends on the index, so mixed-up arguments show:
    // value 20 at index 2 gives 42.
    double getValueAtValue(int index, TavrelId::Raw, TavrelId::Raw, double value) override
    {
        return value * 2 + index;
    }
    double getCursorValue(int, TavrelId::Raw) override { return cursorValue; }
    DataIndices availableDataIndices() override
    {
        DataIndices flags {};
        // Entries must be non-negative and within the range of DataIndices, because the cast would
        // turn -1 into a huge position.
        for (int i : available)
            flags[std::size_t(i)] = true;
        return flags;
    }
    // An index without an entry gets default-constructed colours.
    TraceColours traceColours(int index) override { return colours.value(index); }
    void setCursorFromTimeValue(int, double) override { }
    void setCursorFromValue(int index, TavrelId::Raw id, double value) override
    {
        calls << QStringLiteral("setCursorFromValue %1 %2 %3").arg(index).arg(id).arg(value);
    }
    void offsetCursorLogPosition(int index, TavrelId::Raw id, int offset) override
    {
        calls << QStringLiteral("offsetCursorLogPosition %1 %2 %3").arg(index).arg(id).arg(offset);
    }
    QString channelName(TavrelId::Raw id) override { return QStringLiteral("Ch%1").arg(id); }
    QString channelUnits(TavrelId::Raw) override { return QStringLiteral("kPa"); }
    int decPlaces(TavrelId::Raw) override { return 2; }

    void announce(PlotUpdateReason reason) { emit updated(reason); }

    QList<int> available;
    // Keyed by data index alone. The channel ids of a request are ignored, so several y series at
    // one index receive the same points.
    QHash<int, std::pair<QList<float>, QList<float>>> series;
    QHash<int, TraceColours> colours;
    double cursorValue = 0;
    QStringList calls;
};

/// A channel catalogue that knows only decimal places.
class PlacesCatalogue : public ChannelManagerCommon
{
    Q_OBJECT

public:
    using ChannelManagerCommon::ChannelManagerCommon;

    QString name(TavrelId::Raw) const override { return {}; }
    QString variableName(TavrelId::Raw) const override { return {}; }
    QString displayValue(TavrelId::Raw, const QVariant &, bool) const override { return {}; }
    QString units(TavrelId::Raw) const override { return {}; }
    // The last decimal digit of the id is the answer: 24 gives 4 and 35 gives 5, so a test picks
    // the places through the id.
    int decPlaces(TavrelId::Raw id) const override { return int(id % 10); }
    double value(TavrelId::Raw, double rawValue) const override { return rawValue; }
    double rawValue(TavrelId::Raw, double value) const override { return value; }
    int accessLevel(TavrelId::Raw) const override { return 0; }
    QByteArray getPreferencesDatabaseAsBytes() const override { return {}; }
    void setPreferencesDatabaseFromBytes(const QByteArray &) override { }
    bool exportEnabled(TavrelId::Raw) const override { return false; }
};
