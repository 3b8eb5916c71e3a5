// The plot feed's shared parts: its index enumeration, the base answers, and the fixed-series
// source that QML fills.

#include "staticplotpresenter.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

namespace {

/// A source that supplies the data indexes it is given.
class IndexSource : public StaticPlotPresenter
{
public:
    explicit IndexSource(const QList<int> &indexes) : m_indexes(indexes) { }

    DataIndices availableDataIndices() override
    {
        DataIndices flags {};
        for (int i : m_indexes)
            flags[std::size_t(i)] = true;
        return flags;
    }

private:
    QList<int> m_indexes;
};

}

class TestPlotDataSource : public QObject
{
    Q_OBJECT

private slots:
    void dataIndexKeys()
    {
        const QMetaEnum keys = QMetaEnum::fromType<PlotDataSource::DataIndex>();
        QCOMPARE(keys.keyCount(), 21);
        QCOMPARE(keys.key(0), "INDEX_REALTIME_FIXED_WINDOW");
        QCOMPARE(keys.keyToValue("INDEX_ADDITIONAL_REFERENCE_FIRST"), 2);
        QCOMPARE(keys.keyToValue("INDEX_ADDITIONAL_REFERENCE_0"), 2);
        QCOMPARE(keys.keyToValue("INDEX_ADDITIONAL_REFERENCE_12"), 14);
        QCOMPARE(keys.keyToValue("INDEX_ADDITIONAL_REFERENCE_LAST"), 14);
        QCOMPARE(keys.keyToValue("INDEX_ADDITIONAL_REFERENCE_BEST"), 15);
        QCOMPARE(keys.keyToValue("INDEX_UNKNOWN"), 16);
        QCOMPARE(keys.key(19), "INDEX_COUNT");
        QCOMPARE(keys.key(20), "INDEX_ADDITIONAL_REFERENCE_COUNT");
        QCOMPARE(keys.value(20), 13);
        QCOMPARE(QMetaType::fromName("PlotUpdateReason"), QMetaType::fromType<PlotUpdateReason>());
    }

    void firstAvailableDataIndex_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<int>("first");

        QTest::newRow("none") << QList<int>() << 16;
        QTest::newRow("realtime only") << QList<int>({ 0 }) << 0;
        QTest::newRow("references") << QList<int>({ 15, 3 }) << 3;
    }

    void firstAvailableDataIndex()
    {
        QFETCH(QList<int>, flags);
        QFETCH(int, first);

        IndexSource source(flags);
        QCOMPARE(source.firstAvailableDataIndex(), first);
    }

    void staticSeries()
    {
        StaticPlotPresenter presenter;
        QSignalSpy updated(&presenter, &PlotDataSource::updated);
        TraceData data { { 9, 9, 9 }, 0, { 9 }, 0 };
        presenter.getXySeries(3, 1, 2, data);
        QVERIFY(data.xValues.isEmpty());
        QVERIFY(data.yValues.isEmpty());

        presenter.appendToSeries(1, 2);
        presenter.appendToSeries(3, 4);
        presenter.getXySeries(7, 100, 200, data);
        QCOMPARE(data.xValues, QList<float>({ 1, 3 }));
        QCOMPARE(data.yValues, QList<float>({ 2, 4 }));
        data.yValues = { 5 };
        presenter.getTimeSeries(0, 1, data);
        QCOMPARE(data.yValues, QList<float>({ 5 }));

        presenter.clearSeries();
        presenter.clearSeries();
        QCOMPARE(updated.size(), 4);
        for (const auto &args : updated)
            QCOMPARE(args.at(0).value<PlotUpdateReason>(), SeriesChanged);
        presenter.getXySeries(0, 1, 2, data);
        QVERIFY(data.xValues.isEmpty());

        // Neutral answers for every index.
        for (int index : { 0, 1, 16 }) {
            QCOMPARE(presenter.getValueRange(index, 1), std::pair(0.0, 0.0));
            QCOMPARE(presenter.getValueAtTime(index, 1, 5), 0.0);
            QCOMPARE(presenter.getValueAtValue(index, 1, 2, 5), 0.0);
            QCOMPARE(presenter.getCursorValue(index, 1), 0.0);
            QVERIFY(!presenter.traceColours(index).has_value());
        }
        presenter.setCursorFromTimeValue(0, 50);
        QCOMPARE(presenter.cursorTimeMs(), 0.0);
        QCOMPARE(presenter.firstAvailableDataIndex(), 0);
        QVERIFY(presenter.channelName(1).isEmpty());
        QVERIFY(presenter.channelUnits(1).isEmpty());
        QCOMPARE(presenter.decPlaces(1), 0);
    }

    void filledFromQml()
    {
        qmlRegisterType<StaticPlotPresenter>("Tavrel", 1, 0, "StaticPlotPresenter");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tavrel\n"
                          "StaticPlotPresenter { Component.onCompleted: { appendToSeries(0.5, 1);"
                          " appendToSeries(2, -1) } }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *presenter = qobject_cast<StaticPlotPresenter *>(object.get());
        TraceData data;
        presenter->getXySeries(0, 0, 0, data);
        QCOMPARE(data.xValues, QList<float>({ 0.5f, 2 }));
        QCOMPARE(data.yValues, QList<float>({ 1, -1 }));
    }
};

QTEST_MAIN(TestPlotDataSource)
#include "tst_plotdatasource.moc"
