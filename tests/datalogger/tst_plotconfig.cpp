// The plot configuration: its series lists as models, defaults, JSON text, change aggregation and
// ownership.

#include "plotconfig.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Text that is not a JSON object gives an empty one here, so a broken save() shows up as missing
// keys in the comparisons.
QJsonObject saved(PlotConfig &config)
{
    return QJsonDocument::fromJson(config.save().toUtf8()).object();
}

}

// The tests share no state: each builds its own PlotConfig, whose defaults are one x series, eight
// y series and no z series. The expected numbers below start from those.
class TestPlotConfig : public QObject
{
    Q_OBJECT

private slots:
    void seriesRoles()
    {
        PlotConfig config;
        const QHash<int, QByteArray> roles = config.ySeries()->roleNames();
        QCOMPARE(roles.size(), 19);
        // Role numbers start at Qt::UserRole, 256, and run without gaps: 19 roles end at 256 + 18
        // = 274. A property added in the middle would shift those after it, which these three
        // samples would show.
        QCOMPARE(roles.value(256), QByteArray("seriesId"));
        QCOMPARE(roles.value(260), QByteArray("decPlaces"));
        QCOMPARE(roles.value(274), QByteArray("additionalScaleUnits"));
        // objectName comes from QObject and is no part of a series, so it must be neither a role
        // nor, as defaultsSave() checks, a saved key.
        QVERIFY(!roles.values().contains("objectName"));
        // One table for every list of the type.
        QCOMPARE(config.zSeries()->roleNames(), roles);
        QVERIFY(config.ySeries()->flags(config.ySeries()->index(0)) & Qt::ItemIsEditable);
    }

    void rowAndRoleAccess()
    {
        PlotConfig config;
        PlotSeriesConfigs *list = config.ySeries();
        // Checks the model's rules on every change for as long as it lives, and reports a breach
        // as a failure of this test.
        QAbstractItemModelTester tester(list,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list->rowCount(), 8);
        QCOMPARE(list->getRowRoleData(0, QStringLiteral("decPlaces")), QVariant(3u));
        QCOMPARE(list->getRowRoleData(5, QStringLiteral("tag")),
                 QVariant(QStringLiteral("ySeries")));
        QVERIFY(!list->getRowRoleData(0, QStringLiteral("objectName")).isValid());
        // Row 8 is the first one past the end. The reads that follow also try row -1 and the role
        // numbers 255 and 300 on either side of the valid range; each must give an invalid value,
        // not a default.
        QVERIFY(!list->getRowRoleData(8, QStringLiteral("decPlaces")).isValid());
        QVERIFY(!list->data(list->index(0), 255).isValid());
        QVERIFY(!list->data(list->index(-1), 256).isValid());
        QVERIFY(!list->data(list->index(8), 256).isValid());
        QVERIFY(!list->data(list->index(0), 300).isValid());

        QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
        QSignalSpy updated(&config, &PlotConfig::updated);
        // The order of arguments is row, value, role name. One write must give one dataChanged
        // covering row 0 alone, and one updated() from the configuration that owns the list.
        QVERIFY(list->setRowRoleData(0, 7, QStringLiteral("decPlaces")));
        QCOMPARE(config.getYSeriesConfig(0)->decPlaces(), 7u);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 0);
        QCOMPARE(updated.size(), 1);

        // Refused writes return false and signal nothing: the count of dataChanged is 1 before
        // these three and 2 after the colour write that follows them.
        QVERIFY(!list->setRowRoleData(8, 9, QStringLiteral("decPlaces")));
        QVERIFY(!list->setRowRoleData(0, 9, QStringLiteral("nothing")));
        QVERIFY(!list->setData(list->index(0), 9, 255));
        QVERIFY(list->setData(list->index(1), QStringLiteral("#ff0000"), 262));
        QCOMPARE(config.getYSeriesConfig(1)->displayColor(), QStringLiteral("#ff0000"));
        QCOMPARE(changed.size(), 2);
    }

    void defaultsSave()
    {
        PlotConfig config;
        const QString text = config.save();
        // The text is indented by four spaces, and that layout is checked too, not just the
        // values.
        QVERIFY(text.contains(QStringLiteral("\n    \"scaleAllYSeriesOffFirstChannel\": false")));
        const QJsonObject json = saved(config);
        // QJsonObject keeps its keys sorted, so the list can be compared in this order.
        QCOMPARE(json.keys(),
                 QStringList({ "scaleAllYSeriesOffFirstChannel", "xAxis", "xSeries", "yAxis",
                               "ySeries", "zAxis", "zSeries" }));
        for (const char *axis : { "xAxis", "yAxis", "zAxis" }) {
            // Whole objects are compared, so an axis property that is newly saved fails here until
            // it is added.
            QCOMPARE(json.value(axis).toObject(),
                     QJsonObject({ { "majorDivisions", 10 },
                                   { "minorDivisions", 5 },
                                   { "isVisible", true },
                                   { "additionalScaleVisible", true } }));
        }
        const QJsonArray x = json.value("xSeries").toArray();
        QCOMPARE(x.size(), 1);
        const QJsonObject series = x.at(0).toObject();
        // As many keys as there are roles in seriesRoles().
        QCOMPARE(series.size(), 19);
        QCOMPARE(series.value("tag").toString(), QStringLiteral("xSeries"));
        QCOMPARE(series.value("decPlaces").toInt(), 3);
        QCOMPARE(series.value("displayMax").toDouble(), 100.0);
        QCOMPARE(series.value("referenceLineMax").toDouble(), 100.0);
        QCOMPARE(series.value("overrideChannelManager").toBool(), false);
        QCOMPARE(series.value("nameOverride").toString(), QString());
        QVERIFY(!series.contains("objectName"));
        const QJsonArray y = json.value("ySeries").toArray();
        QCOMPARE(y.size(), 8);
        for (const QJsonValue &s : y)
            QCOMPARE(s.toObject().value("tag").toString(), QStringLiteral("ySeries"));
        // An empty list is still written, as an empty array under its key.
        QCOMPARE(json.value("zSeries").toArray().size(), 0);
        QVERIFY(!json.contains("title"));
        // The static function must give the same array that save() writes under "ySeries".
        QCOMPARE(PlotConfig::seriesToJson(config.ySeries()), y);
    }

    void saveLoadRoundTrip()
    {
        PlotConfig source;
        // The z list is empty by default, and loading is used here to give it two series.
        QVERIFY(source.load(
                QStringLiteral("{\"zSeries\": [{\"seriesId\": 5}, {\"tag\": \"z\"}]}")));
        // The title is set only to show that it is not carried over: the copy's stays empty.
        source.set_title(QStringLiteral("Brakes"));
        source.yAxis()->set_majorDivisions(12);
        // Larger than 2147483647, the greatest signed 32-bit number, so an id that passed through
        // an int on the way would come back wrong.
        source.getYSeriesConfig(3)->set_seriesId(4026597357u);
        source.getYSeriesConfig(3)->set_displayColor(QStringLiteral("#00ff00"));
        source.getXSeriesConfig(0)->set_additionalScaleMultiplier(2.5);
        source.set_scaleAllYSeriesOffFirstChannel(true);
        const QString text = source.save();

        PlotConfig copy;
        QSignalSpy updated(&copy, &PlotConfig::updated);
        QVERIFY(copy.load(text));
        // The changed series values and the new z rows add no signals of their own.
        QCOMPARE(updated.size(), 3); // the axis, the flag, then the load itself
        QCOMPARE(copy.save(), text);
        QCOMPARE(copy.getYSeriesConfig(3)->seriesId(), 4026597357u);
        QCOMPARE(copy.zSeries()->rowCount(), 2);
        QVERIFY(copy.title().isEmpty());

        // Loading a configuration's own text changes nothing.
        QSignalSpy decPlaces(copy.getYSeriesConfig(0), &PlotSeriesConfig::decPlacesChanged);
        QVERIFY(copy.load(text));
        QCOMPARE(copy.save(), text);
        QCOMPARE(decPlaces.size(), 0);
    }

    void refusedTextChangesNothing_data()
    {
        // The test function runs once for each row. "[]" is valid JSON but no object; the others
        // do not parse as a document at all.
        QTest::addColumn<QString>("text");
        QTest::newRow("array") << QStringLiteral("[]");
        QTest::newRow("not JSON") << QStringLiteral("majorDivisions: 12");
        QTest::newRow("empty") << QString();
        QTest::newRow("number") << QStringLiteral("12");
    }

    void refusedTextChangesNothing()
    {
        QFETCH(QString, text);
        PlotConfig config;
        // Starts away from the defaults, with one z series and the flag on, so that a refused load
        // that still reset something would be noticed.
        QVERIFY(config.load(
                QStringLiteral("{\"zSeries\": [{}], \"scaleAllYSeriesOffFirstChannel\": true}")));
        const QString before = config.save();
        QSignalSpy updated(&config, &PlotConfig::updated);
        QVERIFY(!config.load(text));
        QCOMPARE(config.save(), before);
        QCOMPARE(updated.size(), 0);
    }

    void partialText()
    {
        PlotConfig config;
        // Two z series first, so that the next load has to shrink the list to one.
        QVERIFY(config.load(QStringLiteral("{\"zSeries\": [{}, {}]}")));
        QVERIFY(config.load(QStringLiteral(R"({
            "xAxis": {"isVisible": false},
            "xSeries": [{"seriesId": 1}, {"seriesId": 2}],
            "ySeries": [{}, {}, {}, {}, {}, {}, {"seriesId": 9}],
            "zSeries": [{"seriesId": 4}],
            "scaleAllYSeriesOffFirstChannel": true
        })")));
        // Within an axis, only the keys that are given change: isVisible is turned off and
        // majorDivisions keeps its 10.
        QVERIFY(!config.xAxis()->isVisible());
        QCOMPARE(config.xAxis()->majorDivisions(), 10u);
        // A list of x or y series is taken only when its length matches. The text has two for the
        // one x series and seven for the eight y series, so ids 1 and 9 are dropped. The z list
        // instead takes the length of the text.
        QCOMPARE(config.getXSeriesConfig(0)->seriesId(), 0u);
        QCOMPARE(config.ySeries()->rowCount(), 8);
        QCOMPARE(config.getYSeriesConfig(6)->seriesId(), 0u);
        QCOMPARE(config.zSeries()->rowCount(), 1);
        QCOMPARE(config.zSeries()->getRowRoleData(0, QStringLiteral("seriesId")), QVariant(4u));
        QVERIFY(config.scaleAllYSeriesOffFirstChannel());

        // A series object with only an id changes only the id.
        PlotSeriesConfig *y2 = config.getYSeriesConfig(2);
        // Moved off its default, so that a load which reset the whole series would be caught
        // below.
        y2->set_displayMin(-5);
        QVERIFY(config.load(
                QStringLiteral(R"({"ySeries": [{}, {}, {"seriesId": 77}, {}, {}, {}, {}, {}]})")));
        // The series is updated in place, not replaced, so pointers to it stay valid across a
        // load.
        QCOMPARE(config.getYSeriesConfig(2), y2);
        QCOMPARE(y2->seriesId(), 77u);
        QCOMPARE(y2->displayMin(), -5.0);
        QCOMPARE(y2->tag(), QStringLiteral("ySeries"));

        // "{}" empties the z list and clears the flag.
        config.set_scaleAllYSeriesOffFirstChannel(true);
        // Made after the flag is switched on, so that only the signals of the load are counted.
        // Leaving out an axis or the y list keeps it as it is, but leaving out the flag or the z
        // list resets it.
        QSignalSpy updated(&config, &PlotConfig::updated);
        QVERIFY(config.load(QStringLiteral("{}")));
        QCOMPARE(config.zSeries()->rowCount(), 0);
        QVERIFY(!config.scaleAllYSeriesOffFirstChannel());
        QCOMPARE(updated.size(), 2); // the flag, then the load
    }

    void seriesAccess()
    {
        PlotConfig config;
        // Indexes run from 0 to 7 for y, and only 0 exists for x. Any other gives null, so callers
        // must check the result.
        QVERIFY(config.getYSeriesConfig(7));
        QVERIFY(!config.getYSeriesConfig(8));
        QVERIFY(!config.getYSeriesConfig(-1));
        QVERIFY(config.getXSeriesConfig(0));
        QVERIFY(!config.getXSeriesConfig(1));
        // Having a parent also keeps the series from being garbage collected once QML has been
        // handed it.
        QCOMPARE(config.getYSeriesConfig(0)->parent(), &config);
    }

    void changeAggregation()
    {
        PlotConfig config;
        // The counts below are running totals over the whole test.
        QSignalSpy updated(&config, &PlotConfig::updated);
        config.yAxis()->set_majorDivisions(12);
        QCOMPARE(updated.size(), 1);
        config.yAxis()->set_minorDivisions(2);
        config.zAxis()->set_isVisible(false);
        QCOMPARE(updated.size(), 3);
        // This axis property, the title and the series id all leave the total at 3.
        config.yAxis()->set_additionalScaleVisible(false);
        config.set_title(QStringLiteral("t"));
        config.getYSeriesConfig(0)->set_seriesId(5); // directly on the series: not noticed
        QCOMPARE(updated.size(), 3);
        // Whoever edits a series directly calls this afterwards to have the plots told.
        config.notifyPlotsOfChange();
        QCOMPARE(updated.size(), 4);
        config.set_scaleAllYSeriesOffFirstChannel(true);
        QCOMPARE(updated.size(), 5);

        // A new axis is followed; the replaced one stays connected.
        PlotAxisConfig *old = config.xAxis();
        // Made a child of the configuration, so it is deleted with it.
        auto *axis = new PlotAxisConfig(&config);
        QVERIFY(config.set_xAxis(axis));
        // Setting the axis that is already there returns false.
        QVERIFY(!config.set_xAxis(axis));
        axis->set_majorDivisions(3);
        old->set_majorDivisions(4);
        // The 5 from before plus one for each of the two axes. Replacing the axis added none.
        QCOMPARE(updated.size(), 7);
        QCOMPARE(config.xAxis(), axis);

        // Series lists are replaced by pointer only.
        PlotSeriesConfigs *z = config.zSeries();
        // Both names now refer to one list; nothing is copied. The earlier z list is not deleted
        // but remains a child of the configuration.
        QVERIFY(config.set_zSeries(config.ySeries()));
        QCOMPARE(config.zSeries(), config.ySeries());
        QVERIFY(z->parent() == &config);
    }

    void destructionAfterReloads()
    {
        // A QPointer turns null when its object is destroyed, so these can still be asked after
        // the configuration is gone.
        QList<QPointer<PlotSeriesConfig>> series;
        {
            PlotConfig config;
            QVERIFY(config.load(QStringLiteral("{\"zSeries\": [{}, {}, {}]}")));
            for (int row = 0; row < 3; ++row)
                series << config.zSeries()->elements().at(row);
            // The reload drops two series from the list; they stay children of the config.
            QVERIFY(config.load(QStringLiteral("{\"zSeries\": [{}]}")));
            // Row 1 is one of the two that were dropped, and code still holding it must not be
            // left with a dangling pointer.
            QVERIFY(!series.at(1).isNull());
            QCOMPARE(series.at(1)->parent(), &config);
            series << config.getYSeriesConfig(0) << config.getXSeriesConfig(0);
        }
        // Covers all five: the z series that was kept, the two dropped, and one each from y and x.
        for (const auto &s : series)
            QVERIFY(s.isNull());
    }

    void createdFromQml()
    {
        // Registered before the component compiles its text, which imports these types from
        // "Tavrel". The series type is needed for its enum value, the axis type for the nested
        // object.
        qmlRegisterType<PlotConfig>("Tavrel", 1, 0, "PlotConfig");
        qmlRegisterType<PlotSeriesConfig>("Tavrel", 1, 0, "PlotSeriesConfig");
        qmlRegisterType<PlotAxisConfig>("Tavrel", 1, 0, "PlotAxisConfig");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Row 0 is only read, while rows 1 and 2 are written, one through the list and one through
        // the series itself, so the checks do not affect each other.
        component.setData("import QtQuick\nimport Tavrel\n"
                          "PlotConfig {\n"
                          "  property int places: ySeries.getRowRoleData(0, 'decPlaces')\n"
                          "  property int mode: PlotSeriesConfig.PlotDefined\n"
                          "  xAxis: PlotAxisConfig { majorDivisions: 4 }\n"
                          "  Component.onCompleted: { ySeries.setRowRoleData(1, 42, 'seriesId');"
                          " getYSeriesConfig(2).seriesId = 43 }\n"
                          "}",
                          QUrl());
        // The caller owns what create() returns. Declared after the engine, the object is
        // destroyed before it.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *config = qobject_cast<PlotConfig *>(object.get());
        QCOMPARE(object->property("places").toInt(), 3);
        QCOMPARE(object->property("mode").toInt(), 2);
        // The axis declared in QML has replaced the default one, whose value would be 10.
        QCOMPARE(config->xAxis()->majorDivisions(), 4u);
        QCOMPARE(config->getYSeriesConfig(1)->seriesId(), 42u);
        QCOMPARE(config->getYSeriesConfig(2)->seriesId(), 43u);
    }
};

QTEST_MAIN(TestPlotConfig)
#include "tst_plotconfig.moc"
