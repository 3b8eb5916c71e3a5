// What the configuration pages show beyond their section editors, in the whole application
// against the display simulator and a map tile server on loopback: the track setup page's street
// map (tiles from the configured server, line ends dragged, positions picked, zoom), lists
// reordered by dragging their titles and cut, live channels dropped onto channel pickers, the
// time plots of the PID, maths, IMU and virtual input pages, the pick lists' search, how every
// list view keeps the rows it makes ahead of those it shows while its model changes, and a fast
// turn of the wheel over every list in a page that scrolls.

#include "bossmodelfilter.h"
#include "heldincubation.h"
#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "defaultdevice.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "gputimeplot.h"
#include "maptilecache.h"
#include "maptileservice.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "rowsahead.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "statuspresenter.h"
#include "trackmap.h"
#include "tvquickview.h"
#include "sceneplacement.h"
#include "undorecord.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <QtQuickTest/quicktest.h>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using Cmd = ConfigurationCommand::Cmd;

using TestSupport::stateTimeoutMs;
using TestSupport::visibleItems;
using TestSupport::itemNamed;

namespace {

QVariantMap named(const QString &name)
{
    return { { QStringLiteral("name"), name } };
}

// What a QML text declares of Qt's own list and grid views, which make their rows without the
// window's account of them (TvListView, TvGridView), and of a cache of rows made ahead set apart
// from Qt's.
QStringList viewsOfQtsOwn(const QString &text)
{
    static const QRegularExpression view(QStringLiteral("(?<![A-Za-z])(ListView|GridView)\\s*\\{"));
    static const QRegularExpression cache(QStringLiteral("\\bcacheBuffer\\s*:"));
    QStringList found;
    for (auto it = view.globalMatch(text); it.hasNext();)
        found.append(QStringLiteral("a %1 of Qt's own").arg(it.next().captured(1)));
    if (cache.match(text).hasMatch())
        found.append(QStringLiteral("a cache of rows of its own"));
    return found;
}

// The sample configuration with each of its lists, and each list of their first elements,
// holding `count` elements: lists longer than their views show.
void lengthenLists(google::protobuf::Message &message, int count, int depth)
{
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Reflection *reflection = message.GetReflection();
    const google::protobuf::Descriptor *type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        if (!field->is_repeated()) {
            if (reflection->HasField(message, field))
                lengthenLists(*reflection->MutableMessage(&message, field), count, depth);
            continue;
        }
        const int held = reflection->FieldSize(message, field);
        // The display has its four buses, each a tab of the CAN page, however many lists they hold.
        if (held == 0 || field->name() == "canBuses") {
            if (held > 0 && depth > 0)
                lengthenLists(*reflection->MutableRepeatedMessage(&message, field, 0), count, depth - 1);
            continue;
        }
        for (int j = held; j < count; ++j)
            reflection->AddMessage(&message, field)->CopyFrom(reflection->GetRepeatedMessage(message, field, j % held));
        if (depth > 0)
            lengthenLists(*reflection->MutableRepeatedMessage(&message, field, 0), count, depth - 1);
    }
}

}

class TestPageExtras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void trackMapOverTilesOfTheConfiguredServer();
    void dragOfALineEndIsOneUndoStep();
    void pickAndZoom();
    void dragAndDropReorders_data();
    void dragAndDropReorders();
    void cutCopiesThenRemoves();
    void liveChannelDropsOntoAPicker_data();
    void liveChannelDropsOntoAPicker();
    void pagePlotsFollowTheFields_data();
    void pagePlotsFollowTheFields();
    void everyPickListFiltersAsEachKeyComes();
    void everyListKeepsQtsCacheOfRows();
    void rowsMadeAheadOutliveTheirModelsChanging();
    void aWheelOverAListScrollsItToItsEnd();

private:
    QQuickItem *showPage(const QString &key);
    ConfigurationPresenter *config() const { return m_app.graph->config.get(); }
    TrackMap *trackMap();
    void drag(QPoint from, QPoint to);

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    MapTileService m_tiles;
};

using TestSupport::WindowFixture;

void TestPageExtras::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_tiles.listen());
    m_tiles.setPlainColour(QColor(90, 160, 90));
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication([this](QSettings &settings) {
        settings.setValue(QLatin1String(MapTileCache::urlSetting),
                          m_tiles.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"));
    }));
}

void TestPageExtras::init()
{
    WindowFixture::failOnQmlWarnings();
}

void TestPageExtras::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QQuickItem *TestPageExtras::showPage(const QString &key)
{
    m_app.graph->pagePresenter->setPage(key);
    QObject *loader = m_app.find("pageLoader");
    QQuickItem *page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    // Laid out and drawn, so that what the test reads of places stays true.
    if (!page || !QTest::qWaitForWindowExposed(m_app.window(), stateTimeoutMs())
        || !QQuickTest::qWaitForPolish(m_app.window(), stateTimeoutMs()))
        return nullptr;
    m_app.window()->grabWindow();
    return page;
}

TrackMap *TestPageExtras::trackMap()
{
    QQuickItem *page = showPage(QStringLiteral("trackSetupView"));
    if (!page)
        return nullptr;
    TrackMap *map = qobject_cast<TrackMap *>(itemNamed(page, QStringLiteral("trackMap")));
    return map && map->width() > 100 && map->height() > 100 ? map : nullptr;
}

// A press, a few moves and a release, as a hand drags.
void TestPageExtras::drag(QPoint from, QPoint to)
{
    QTest::mousePress(m_app.window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(m_app.window(), from + (to - from) * step / 4);
    QTest::mouseRelease(m_app.window(), Qt::LeftButton, {}, to);
}

void TestPageExtras::trackMapOverTilesOfTheConfiguredServer()
{
    QVERIFY(m_app.readFromDisplay());
    TrackMap *map = trackMap();
    QVERIFY(map);
    // The display's home circuit at its own zoom, with its lines and its zone.
    QCOMPARE(map->latitude(), DefaultDevice::TrackLatitude);
    QCOMPARE(map->longitude(), DefaultDevice::TrackLongitude);
    QCOMPARE(map->zoom(), 15.0);
    QCOMPARE(map->lines().size(), 3);
    QCOMPARE(map->zones().size(), 1);
    QCOMPARE(map->trackPath(), QStringLiteral("location.locations[0]"));
    // Auto-selection by GPS: the detection circle is drawn.
    QCOMPARE(map->detectionRadius(), 1000.0);

    WAIT_VERIFY(map->tilesDrawn() > 0);
    const QPointF world = WebMercator::project(
            { DefaultDevice::TrackLatitude, DefaultDevice::TrackLongitude }, 15);
    WAIT_VERIFY(m_tiles.requests().contains(QStringLiteral("GET /tiles/15/%1/%2.png")
                                                .arg(int(world.x() / 256))
                                                .arg(int(world.y() / 256))));

    // The simulator reports a fix while it drives laps: the vehicle is on the map.
    WAIT_VERIFY(map->vehicleVisible());
    QVERIFY(std::abs(map->vehicleLatitude() - DefaultDevice::TrackLatitude) < 0.005);
}

void TestPageExtras::dragOfALineEndIsOneUndoStep()
{
    QVERIFY(m_app.readFromDisplay());
    TrackMap *map = trackMap();
    QVERIFY(map);
    ConfigurationPresenter *configuration = config();
    const QString end = QStringLiteral("location.locations[0].lines[0].a");
    // The points are read of the map where the window shows it: once its page is laid out.
    WAIT_VERIFY(standsStill(map));
    const double latitude = configuration->read(end + ".lat").toDouble();
    const double longitude = configuration->read(end + ".long").toDouble();
    const QPointF onMap = map->pointOf(latitude, longitude);
    const QPoint from = map->mapToScene(onMap).toPoint();
    const QPoint to = from + QPoint(-50, 30);
    const QString tag = m_app.graph->pagePresenter->currentPage();
    const qsizetype undoDepth = configuration->undoRecords(tag).size();

    drag(from, to);
    const QVariantMap expected =
            map->coordinateAt(map->mapFromScene(QPointF(to)) + (onMap - map->mapFromScene(QPointF(from))));
    QCOMPARE(configuration->read(end + ".lat").toDouble(), expected.value("latitude").toDouble());
    QCOMPARE(configuration->read(end + ".long").toDouble(), expected.value("longitude").toDouble());
    QVERIFY(!m_app.graph->device->sync());
    // The map follows the document.
    WAIT_VERIFY(QLineF(map->pointOf(configuration->read(end + ".lat").toDouble(),
                                    configuration->read(end + ".long").toDouble()),
                       map->mapFromScene(QPointF(to)) + (onMap - map->mapFromScene(QPointF(from))))
                        .length() < 0.5);

    // One undo puts the end back where it was.
    QVERIFY(configuration->undoRecords(tag).size() > undoDepth);
    configuration->undo(map);
    QCOMPARE(configuration->read(end + ".lat").toDouble(), latitude);
    QCOMPARE(configuration->read(end + ".long").toDouble(), longitude);
    QCOMPARE(configuration->undoRecords(tag).size(), undoDepth);
}

void TestPageExtras::pickAndZoom()
{
    QVERIFY(m_app.readFromDisplay());
    TrackMap *map = trackMap();
    QVERIFY(map);
    ConfigurationPresenter *configuration = config();
    QQuickItem *page = showPage(QStringLiteral("trackSetupView"));
    const QString track = QStringLiteral("location.locations[0]");

    // The zoom buttons step the track's zoom, stopping at 20.
    QQuickItem *zoomIn = itemNamed(page, QStringLiteral("zoomIn"));
    QVERIFY(zoomIn);
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(zoomIn));
    QCOMPARE(configuration->read(track + ".mapZoom").toDouble(), 16.0);
    WAIT_COMPARE(map->zoom(), 16.0);
    configuration->modify(Cmd::Edit, track + ".mapZoom", 20);
    WAIT_VERIFY(!zoomIn->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(zoomIn, "clicked"));
    QCOMPARE(configuration->read(track + ".mapZoom").toDouble(), 20.0);
    configuration->modify(Cmd::Edit, track + ".mapZoom", 15);

    // Pick: the next click on the map places the track there, in one undo step.
    QQuickItem *pick = itemNamed(page, QStringLiteral("pickTrackPosition"));
    QVERIFY(pick);
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(pick));
    QCOMPARE(map->pickTarget(), track);
    // The point is read of the map where the window shows it: once its page is laid out.
    WAIT_COMPARE(map->zoom(), 15.0);
    WAIT_VERIFY(standsStill(map));
    const QPoint at = map->mapToScene(QPointF(map->width() / 4, map->height() * 3 / 4)).toPoint();
    const QVariantMap expected = map->coordinateAt(map->mapFromScene(QPointF(at)));
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, at);
    QCOMPARE(configuration->read(track + ".lat").toDouble(), expected.value("latitude").toDouble());
    QCOMPARE(configuration->read(track + ".long").toDouble(), expected.value("longitude").toDouble());
    QVERIFY(map->pickTarget().isEmpty());
    configuration->undo(map);
    QCOMPARE(configuration->read(track + ".lat").toDouble(), DefaultDevice::TrackLatitude);
    QCOMPARE(configuration->read(track + ".long").toDouble(), DefaultDevice::TrackLongitude);
}

void TestPageExtras::dragAndDropReorders_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("listPath");

    QTest::newRow("condition sets") << "conditionalLogic" << QStringList() << "conditionSetList"
                                    << "conditions.conditionTypes.groups[0].conditionSets";
    QTest::newRow("log groups") << "logging" << QStringList() << "loggingGroupList"
                                << "logging.groups";
    QTest::newRow("LIN frames") << "linBusConfig" << QStringList { "linTabs" } << "frameList"
                                << "lin.schedule";
    QTest::newRow("expressions") << "mathConfig" << QStringList() << "expressionList"
                                 << "math.groups[0].expressions";
    QTest::newRow("data sets") << "canBus" << QStringList { "busTabs" } << "dataSetList"
                               << "canBuses[0].receiveGroups";
}

void TestPageExtras::dragAndDropReorders()
{
    QFETCH(QString, key);
    QFETCH(QStringList, setup);
    QFETCH(QString, listName);
    QFETCH(QString, listPath);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *configuration = config();
    if (listPath.startsWith(QLatin1String("math.")) && configuration->size(QStringLiteral("math.groups")) == 0)
        configuration->modify(Cmd::Append, QStringLiteral("math.groups"), named("Group"));
    const int before = configuration->size(listPath);
    for (const char *name : { "First", "Second", "Third" })
        configuration->modify(Cmd::Append, listPath, named(QString::fromLatin1(name)));
    const auto names = [&] {
        QStringList found;
        for (int i = before; i < configuration->size(listPath); ++i)
            found.append(configuration->read(QStringLiteral("%1[%2].name").arg(listPath).arg(i)).toString());
        return found;
    };
    QCOMPARE(names(), (QStringList { "First", "Second", "Third" }));

    QQuickItem *page = showPage(key);
    QVERIFY(page);
    for (const QString &tabs : setup) {
        QQuickItem *bar = itemNamed(page, tabs);
        QVERIFY2(bar, qPrintable(tabs));
        bar->setProperty("currentIndex", 1);
    }
    QQuickItem *list = nullptr;
    WAIT_VERIFY((list = itemNamed(page, listName)));
    const auto title = [&](const QString &name) -> QQuickItem * {
        for (QQuickItem *item : visibleItems(list)) {
            if (item->objectName() == QLatin1String("elementTitle")
                && item->property("text").toString().contains(name))
                return item;
        }
        return nullptr;
    };
    QQuickItem *first = nullptr;
    // Where the titles stand once laid out for the tab shown: the window lays out what waits
    // before it takes a press.
    WAIT_VERIFY((first = title(QStringLiteral("First"))) && title(QStringLiteral("Third"))
                && standsStill(first) && standsStill(title(QStringLiteral("Third"))));
    QVERIFY(QTest::qWaitForWindowExposed(m_app.window(), stateTimeoutMs()));
    const QString tag = m_app.graph->pagePresenter->currentPage();
    const qsizetype undoDepth = configuration->undoRecords(tag).size();

    // "First" dragged onto "Third" lands in its place.
    drag(centreOf(first), centreOf(title(QStringLiteral("Third"))));
    QCOMPARE(names(), (QStringList { "Second", "Third", "First" }));
    QCOMPARE(list->property("currentIndex").toInt(), before + 2);
    QVERIFY(!m_app.graph->device->sync());

    // One undo step puts it back; redo moves it again.
    QCOMPARE(configuration->undoRecords(tag).size(), undoDepth + 1);
    configuration->undo(list);
    QCOMPARE(names(), (QStringList { "First", "Second", "Third" }));
    configuration->redo(list);
    QCOMPARE(names(), (QStringList { "Second", "Third", "First" }));

    // A click without a drag selects and moves nothing.
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(title(QStringLiteral("Second"))));
    QCOMPARE(list->property("currentIndex").toInt(), before);
    QCOMPARE(names(), (QStringList { "Second", "Third", "First" }));
}

void TestPageExtras::cutCopiesThenRemoves()
{
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *configuration = config();
    QQuickItem *page = showPage(QStringLiteral("alarmSetup"));
    QQuickItem *list = itemNamed(page, QStringLiteral("alarmList"));
    QVERIFY(list);
    const QVariant first = configuration->read(QStringLiteral("alarms.alarms[0]"));
    const QVariant second = configuration->read(QStringLiteral("alarms.alarms[1]"));
    QCOMPARE(configuration->size(QStringLiteral("alarms.alarms")), 2);
    list->setProperty("currentIndex", 0);
    QQuickItem *cut = itemNamed(list, QStringLiteral("cutButton"));
    QVERIFY(cut && cut->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(cut, "clicked"));
    QCOMPARE(configuration->size(QStringLiteral("alarms.alarms")), 1);
    QCOMPARE(configuration->read(QStringLiteral("alarms.alarms[0]")), second);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(
            QStringLiteral("application/Lumaret/Alarm")));

    // Pasted after the one that is left, it is back in the list.
    list->setProperty("currentIndex", 0);
    QVERIFY(QMetaObject::invokeMethod(itemNamed(list, QStringLiteral("pasteButton")), "clicked"));
    QCOMPARE(configuration->size(QStringLiteral("alarms.alarms")), 2);
    QCOMPARE(configuration->read(QStringLiteral("alarms.alarms[1]")), first);
}

void TestPageExtras::liveChannelDropsOntoAPicker_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::addColumn<uint>("dropped");
    QTest::addColumn<bool>("taken");

    QTest::newRow("a channel on a channel picker")
            << "speedFusionView" << "speedFusionConfig.gpsSpeedChannelId"
            << uint(DefaultDevice::VehicleSpeed) << true;
    QTest::newRow("an event on a channel picker")
            << "speedFusionView" << "speedFusionConfig.gpsSpeedChannelId"
            << uint(DefaultDevice::LapCompleted) << false;
    QTest::newRow("an event on an event picker")
            << "alarmSetup" << "alarms.alarms[0].acknowledgeEventId"
            << uint(DefaultDevice::LapCompleted) << true;
    QTest::newRow("a channel on an event picker")
            << "alarmSetup" << "alarms.alarms[0].acknowledgeEventId"
            << uint(DefaultDevice::EngineSpeed) << false;
}

void TestPageExtras::liveChannelDropsOntoAPicker()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    QFETCH(uint, dropped);
    QFETCH(bool, taken);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *configuration = config();
    QQuickItem *page = showPage(key);
    QVERIFY(page);
    // The picker of the field, as the pages bind it.
    QQuickItem *picker = nullptr;
    WAIT_VERIFY([&] {
        for (QQuickItem *item : visibleItems(page)) {
            if (item->property("path").toString() == path) {
                picker = itemNamed(item, QStringLiteral("configChannel"));
                if (picker)
                    return true;
            }
        }
        return false;
    }());
    const QVariant before = configuration->read(path);

    // A row of the live lists as it is dragged: the key "TavrelID" and the channel in
    // "draggedChannelID".
    QQmlComponent component(m_app.window()->engine());
    component.setData("import QtQuick\n"
                      "Item {\n"
                      "  id: row\n"
                      "  width: 10; height: 10\n"
                      "  property int draggedChannelID: 0\n"
                      "  Drag.keys: [ 'TavrelID' ]; Drag.hotSpot.x: 5; Drag.hotSpot.y: 5\n"
                      "  function dropAt(px, py, id) {\n"
                      "    draggedChannelID = id; row.x = px - 5; row.y = py - 5\n"
                      "    Drag.active = true; const action = Drag.drop(); Drag.active = false\n"
                      "    return action !== Qt.IgnoreAction\n"
                      "  }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/test/LiveRow.qml")));
    std::unique_ptr<QObject> created(component.create(m_app.window()->rootContext()));
    QVERIFY2(created, qPrintable(component.errorString()));
    auto *row = qobject_cast<QQuickItem *>(created.get());
    row->setParentItem(m_app.window()->contentItem());
    const QPointF at = picker->mapToScene(QPointF(picker->width() / 2, picker->height() / 2));
    QVariant accepted;
    QVERIFY(QMetaObject::invokeMethod(row, "dropAt", Q_RETURN_ARG(QVariant, accepted),
                                      Q_ARG(QVariant, at.x()), Q_ARG(QVariant, at.y()),
                                      Q_ARG(QVariant, dropped)));
    QCOMPARE(accepted.toBool(), taken);
    if (taken) {
        QCOMPARE(configuration->read(path).toUInt(), dropped);
        configuration->undo(picker);
    }
    QCOMPARE(configuration->read(path), before);
}

void TestPageExtras::pagePlotsFollowTheFields_data()
{
    QTest::addColumn<QString>("key");
    // What the test adds to the document first, and the list item to select its last element.
    QTest::addColumn<QString>("listPath");
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("plot");
    QTest::addColumn<QList<uint>>("channels");

    const uint engine = DefaultDevice::EngineSpeed;
    const uint throttle = DefaultDevice::ThrottlePosition;
    const uint speed = DefaultDevice::VehicleSpeed;
    QTest::newRow("PID: input, set point, output, error")
            << "pidControlConfig" << "pidControllers.controllers"
            << QVariantMap { { "name", "Boost" }, { "inputChannelId", engine },
                             { "setPointChannelId", throttle }, { "errorChannelId", speed } }
            << "controllerList" << "pidPlot" << QList<uint> { engine, throttle, 0, speed };
    QTest::newRow("PID: the nine diagnostic channels")
            << "pidControlConfig" << "pidControllers.controllers"
            << QVariantMap { { "name", "Idle" }, { "diagnosticFFOutputChannelId", engine },
                             { "diagnosticAWGainChannelId", throttle } }
            << "controllerList" << "pidDiagnosticPlot"
            << QList<uint> { engine, 0, 0, 0, 0, 0, 0, 0, throttle };
    QTest::newRow("maths: output and inputs")
            << "mathConfig" << "math.groups"
            << QVariantMap { { "name", "Plotted" } } << "mathGroupList" << "mathPlot"
            << QList<uint> { engine, throttle, speed };
    QTest::newRow("virtual inputs: input and output")
            << "virtualInputs" << "virtualInputs.groups"
            << QVariantMap { { "name", "Plotted" } } << "virtualGroupList" << "virtualInputPlot"
            << QList<uint> { speed, engine };
    QTest::newRow("IMU: the accelerometer's axes")
            << "imuConfig" << QString() << QVariantMap() << QString() << "accelPlot"
            << QList<uint> { DefaultDevice::LongitudinalAcceleration,
                             DefaultDevice::LateralAcceleration,
                             DefaultDevice::VerticalAcceleration };
}

void TestPageExtras::pagePlotsFollowTheFields()
{
    QFETCH(QString, key);
    QFETCH(QString, listPath);
    QFETCH(QVariantMap, element);
    QFETCH(QString, listName);
    QFETCH(QString, plot);
    QFETCH(QList<uint>, channels);
    QVERIFY(m_app.readFromDisplay());
    ConfigurationPresenter *configuration = config();
    QString elementPath;
    if (!listPath.isEmpty()) {
        configuration->modify(Cmd::Append, listPath, element);
        elementPath = QStringLiteral("%1[%2]").arg(listPath).arg(configuration->size(listPath) - 1);
    }
    // The maths group gets an expression with two inputs; the virtual input group an input.
    if (key == QLatin1String("mathConfig")) {
        configuration->modify(Cmd::Append, elementPath + ".expressions",
                              QVariantMap { { "name", "Sum" }, { "outputChannelId", channels[0] } });
        configuration->modify(Cmd::Resize, elementPath + ".expressions[0].inputs", 2);
        configuration->modify(Cmd::Edit, elementPath + ".expressions[0].inputs[0].channelId", channels[1]);
        configuration->modify(Cmd::Edit, elementPath + ".expressions[0].inputs[1].channelId", channels[2]);
    } else if (key == QLatin1String("virtualInputs")) {
        configuration->modify(Cmd::Append, elementPath + ".inputs",
                              QVariantMap { { "name", "Scaled" }, { "inputChannelId", channels[0] },
                                            { "outputChannelId", channels[1] } });
    }

    QQuickItem *page = showPage(key);
    QVERIFY(page);
    if (!listName.isEmpty()) {
        QQuickItem *list = nullptr;
        WAIT_VERIFY((list = itemNamed(page, listName)));
        list->setProperty("currentIndex", configuration->size(listPath) - 1);
    }
    GpuTimePlot *gpu = nullptr;
    WAIT_VERIFY([&] {
        QQuickItem *wrapper = itemNamed(page, plot);
        gpu = wrapper ? wrapper->findChild<GpuTimePlot *>() : nullptr;
        return gpu != nullptr;
    }());
    WAIT_COMPARE(gpu->presenter(), m_app.graph->dataLoggerPresenter.get());
    IdList expected(channels.begin(), channels.end());
    while (expected.size() < 8)
        expected.append(0);
    WAIT_COMPARE(gpu->plottedIds(), expected);
    QCOMPARE(gpu->autoscaleIndex(), int(std::find_if(channels.begin(), channels.end(),
                                                     [](uint id) { return id != 0; })
                                        - channels.begin()));

    // The legend shows the first channel's live value and follows it.
    QQuickItem *legend = itemNamed(qobject_cast<QQuickItem *>(gpu->parent()), QStringLiteral("legend"));
    QVERIFY(legend);
    const auto firstLine = [legend] {
        for (QQuickItem *line : legend->childItems()) {
            if (line->isVisible() && line->property("text").isValid())
                return line->property("text").toString();
        }
        return QString();
    };
    const QString name = m_app.graph->dataLoggerPresenter->channelName(channels[0]);
    WAIT_VERIFY(firstLine().startsWith(name));
    const QString shown = firstLine();
    WAIT_VERIFY(firstLine() != shown);

    // An edit of a field changes what is plotted.
    if (key == QLatin1String("pidControlConfig") && plot == QLatin1String("pidPlot")) {
        configuration->modify(Cmd::Edit, elementPath + ".outputChannelId", channels[0]);
        expected[2] = channels[0];
        WAIT_COMPARE(gpu->plottedIds(), expected);

        // The new controller's tables have no cells: the surface pane says so until they have.
        QQuickItem *hint = nullptr;
        WAIT_VERIFY((hint = itemNamed(page, QStringLiteral("emptySurfaceHint"))));
        configuration->modify(Cmd::TableResize, elementPath + ".feedForwardTable", QSize(3, 2));
        WAIT_VERIFY(!hint->isVisible());
    }
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestPageExtras>(argc, argv);
}

// Every pick list of the window, on every page and beside them, filters its rows as each key
// comes: a re-filter after a pause in typing would move the rows under a click aimed at one.
// The pick lists are every search filter the window's QML files declare.
void TestPageExtras::everyPickListFiltersAsEachKeyComes()
{
    QSet<QString> declared;
    QDirIterator files(QStringLiteral(":/"), { QStringLiteral("*.qml") }, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (file.readAll().contains("BossModelFilter {"))
            declared.insert(QFileInfo(file.fileName()).fileName());
    }
    QVERIFY2(declared.size() >= 5, qPrintable(QStringList(declared.values()).join(", ")));

    QSet<QString> met;
    QStringList waiting;
    for (const QString &key : TestSupport::pageKeys) {
        QVERIFY2(showPage(key), qPrintable(key));
        const QList<BossModelFilter *> filters =
                m_app.window()->rootObject()->findChildren<BossModelFilter *>();
        for (const BossModelFilter *filter : filters) {
            const QQmlContext *context = qmlContext(filter);
            const QString file = context ? context->baseUrl().fileName() : QStringLiteral("?");
            if (!met.contains(file) && filter->filterDelayMs() != 0)
                waiting.append(QStringLiteral("%1 (met on %2) waits %3 ms")
                                       .arg(file, key)
                                       .arg(filter->filterDelayMs()));
            met.insert(file);
        }
    }
    QVERIFY2(waiting.isEmpty(),
             qPrintable(QStringLiteral("A search filters only after a pause in typing: ")
                        + waiting.join(QStringLiteral("; "))));
    QStringList missed = (declared - met).values();
    missed.sort();
    QVERIFY2(missed.isEmpty(),
             qPrintable(QStringLiteral("No pick list of %1 was met").arg(missed.join(", "))));
}

// Every list and grid view of the window keeps Qt Quick's cache of the rows it makes ahead of
// those it shows, between frames, and follows its model's changes of rows while it makes them
// (TvListView, TvGridView: RowsAhead). The views met on the pages are read as made; the files of
// the others (dialogs not shown there) declare no view of Qt's own and no cache of their own.
void TestPageExtras::everyListKeepsQtsCacheOfRows()
{
    QQmlComponent plain(m_app.window()->engine());
    plain.setData("import QtQuick\nListView {}\n", QUrl());
    const std::unique_ptr<QObject> qtList(plain.create());
    QVERIFY(qtList);
    const int qtCache = qtList->property("cacheBuffer").toInt();
    QVERIFY(qtCache > 0);

    QStringList faults;
    int files = 0;
    QDirIterator declared(QStringLiteral(":/"), { QStringLiteral("*.qml") }, QDir::Files,
                          QDirIterator::Subdirectories);
    while (declared.hasNext()) {
        const QString name = declared.next();
        // Qt's own controls (a choice list's popup) are not the window's; the window's own views
        // are TvListView and TvGridView.
        const QString file = QFileInfo(name).fileName();
        if (name.startsWith(QLatin1String(":/qt-project.org/")) || file == QLatin1String("TvListView.qml")
            || file == QLatin1String("TvGridView.qml"))
            continue;
        QFile text(name);
        QVERIFY(text.open(QIODevice::ReadOnly));
        ++files;
        for (const QString &fault : viewsOfQtsOwn(QString::fromUtf8(text.readAll())))
            faults.append(QStringLiteral("%1 declares %2").arg(name, fault));
    }
    QVERIFY2(files >= 100, qPrintable(QString::number(files)));

    QSet<QString> met;
    for (const QString &key : TestSupport::pageKeys) {
        QVERIFY2(showPage(key), qPrintable(key));
        const QList<QQuickItem *> items = m_app.window()->rootObject()->findChildren<QQuickItem *>();
        for (QQuickItem *item : items) {
            if (!item->inherits("QQuickItemView"))
                continue;
            const QQmlContext *context = qmlContext(item);
            const QUrl url = context ? context->baseUrl() : QUrl();
            if (url.path().startsWith(QLatin1String("/qt-project.org/")))
                continue;
            const QString place = url.fileName() + u' ' + item->objectName();
            if (met.contains(place))
                continue;
            met.insert(place);
            const int cache = item->property("cacheBuffer").toInt();
            if (cache != qtCache)
                faults.append(QStringLiteral("%1 (met on %2) makes %3 pixels of rows ahead, not Qt's %4")
                                      .arg(place, key).arg(cache).arg(qtCache));
            const auto *followed = qobject_cast<RowsAhead *>(qmlAttachedPropertiesObject<RowsAhead>(item, false));
            if (!followed || !followed->enabled())
                faults.append(QStringLiteral("%1 (met on %2) does not follow its model's rows").arg(place, key));
        }
    }
    QVERIFY2(met.size() >= 10, qPrintable(QStringList(met.values()).join(", ")));
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

// While the lists of every page, in every tab, are making rows ahead of those they show, their
// models change their rows: the searches narrowed to nothing, a channel picker's among them, the
// document replaced by one with short lists, then the page left. The rows being made are taken
// back where the models have them, never at a place they no longer have ("DelegateModel::cancel:
// index out range", which fails the test).
void TestPageExtras::rowsMadeAheadOutliveTheirModelsChanging()
{
    // The simulator's configuration with every section of the sample that it lacks: lists on
    // every page.
    api::DashFunctionConfig longLists = DefaultDevice::functionConfig();
    TestSupport::addLackingSections(longLists, *TestSupport::sampleFunctionConfig());
    lengthenLists(longLists, 60, 1);
    const auto longDocument = std::make_shared<api::DashFunctionConfig>(longLists);
    const std::shared_ptr<google::protobuf::Message> shortDocument = TestSupport::sampleFunctionConfig();
    QQmlEngine *engine = m_app.window()->engine();
    QStringList madeAhead;

    // The views of the page, and of the pick list open over it.
    const auto viewsOf = [this](QQuickItem *page) {
        QList<QQuickItem *> views;
        QList<QQuickItem *> roots { page };
        for (QQuickItem *layer : m_app.window()->contentItem()->childItems()) {
            if (layer->inherits("QQuickOverlay"))
                roots.append(layer);
        }
        for (QQuickItem *root : std::as_const(roots)) {
            for (QQuickItem *item : visibleItems(root)) {
                if (item->inherits("QQuickItemView"))
                    views.append(item);
            }
        }
        return views;
    };
    // Rows being made ahead in every view that holds more rows than it shows: each view shown from
    // a row inside it, another each time (at a row it has made ahead already it makes none), and
    // what it makes ahead held back.
    int round = 0;
    const auto holdRowsAhead = [&](QQuickItem *page, const QString &where, TestSupport::HeldIncubation &held) {
        bool longer = false;
        ++round;
        for (QQuickItem *view : viewsOf(page)) {
            const int count = view->property("count").toInt();
            if (count < 2)
                continue;
            const bool vertical = view->property("orientation").toInt() != Qt::Horizontal
                    || view->inherits("QQuickGridView");
            const qreal shown = vertical ? view->height() : view->width();
            // Laid out with the rows it has now, then moved.
            QMetaObject::invokeMethod(view, "forceLayout");
            QMetaObject::invokeMethod(view, "positionViewAtIndex",
                                      Q_ARG(int, count * (round % 3 + 1) / 4), Q_ARG(int, 0));
            QMetaObject::invokeMethod(view, "forceLayout");
            const qreal content = view->property(vertical ? "contentHeight" : "contentWidth").toReal();
            if (content > shown * 2) {
                longer = true;
                madeAhead.append(where + QStringLiteral(" › ") + view->objectName());
            }
        }
        return !longer || TestSupport::waitForState([&] { return held.incubatingObjectCount() > 0; });
    };
    // The searches of the views narrowed to nothing, as typed; and back to the whole list.
    const auto search = [&](QQuickItem *page, const QString &pattern) {
        for (QQuickItem *view : viewsOf(page)) {
            if (auto *filter = qobject_cast<BossModelFilter *>(view->property("model").value<QObject *>()))
                filter->set_pattern(pattern);
        }
    };

    for (const QString &key : TestSupport::pageKeys) {
        qInfo("Rows made ahead on %s", qPrintable(key));
        m_app.mount(longDocument);
        QQuickItem *page = showPage(key);
        QVERIFY2(page, qPrintable(key));
        bool reached = true;
        TestSupport::inEveryTab(page, [&] {
            // A channel picker's list open, as the Alarms' Value Channel picker.
            for (QQuickItem *face : TestSupport::itemsNamed(page, QStringLiteral("channelPickerFace"))) {
                QObject *popup = face->parentItem()
                        ? face->parentItem()->findChild<QObject *>(QStringLiteral("channelPickerPopup"))
                        : nullptr;
                if (popup && face->isEnabled() && QMetaObject::invokeMethod(popup, "open")) {
                    WAIT_VERIFY(popup->property("opened").toBool());
                    break;
                }
            }
            QQuickTest::qWaitForPolish(m_app.window(), stateTimeoutMs());
            {
                TestSupport::HeldIncubation held(engine);
                reached = holdRowsAhead(page, key, held) && reached;
                search(page, QStringLiteral("zzzz"));
                m_app.mount(shortDocument);
                QTest::keyClick(m_app.window(), Qt::Key_Escape);
            }
            search(page, QString());
            m_app.mount(longDocument);
            QQuickTest::qWaitForPolish(m_app.window(), stateTimeoutMs());
        });
        // The page left while its lists make rows ahead of a document that took them away.
        TestSupport::HeldIncubation held(engine);
        reached = holdRowsAhead(page, key, held) && reached;
        m_app.mount(shortDocument);
        QVERIFY2(showPage(key == QLatin1String("home") ? QStringLiteral("details") : QStringLiteral("home")),
                 qPrintable(key));
        QVERIFY2(reached, qPrintable(key + QStringLiteral(": a list longer than it shows made no rows ahead")));
    }
    madeAhead.removeDuplicates();
    std::printf("%s\n", qPrintable(QStringLiteral("Lists that made rows ahead: ") + madeAhead.join(QStringLiteral(", "))));
    // The catalogue's pickers and lists, the list editors' titles and tabs, among them.
    QVERIFY2(madeAhead.size() >= 10, qPrintable(madeAhead.join(QStringLiteral(", "))));
}

namespace {

// The view around an item that moves its content up and down: the page's scroll area for a list.
QQuickItem *scrollingAround(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (TestSupport::scrolls(up, Qt::Vertical))
            return up;
    }
    return nullptr;
}

// Where a list lies in the content of the view around it.
qreal contentTop(QQuickItem *item, QQuickItem *around)
{
    auto *content = around->property("contentItem").value<QQuickItem *>();
    return content ? item->mapToItem(content, QPointF(0, 0)).y() : 0;
}

}

// A fast turn of the wheel (nine notches a second) over each list of every page that scrolls
// within a page that scrolls too: the list scrolls until its end and the page stands still, the
// notches of the turn past the list's end included. The page moved with the list, and the list
// that then came under the pointer (Logging › Groups, "All Events" under "All Channels") took the
// rest of the turn.
void TestPageExtras::aWheelOverAListScrollsItToItsEnd()
{
    QVERIFY(m_app.readFromDisplay());
    QQuickWindow *window = m_app.window();
    constexpr int notchMs = 110;
    constexpr int notchesPastTheEnd = 6;
    quint64 time = 1000;
    QSet<QString> met;
    QStringList faults;
    for (const QString &key : TestSupport::pageKeys) {
        QQuickItem *page = showPage(key);
        QVERIFY2(page, qPrintable(key));
        // The rows of a list turned are made anew: the lists are held apart from them.
        QList<QPointer<QQuickItem>> lists;
        for (QQuickItem *item : visibleItems(page)) {
            if (item->inherits("QQuickItemView"))
                lists.append(item);
        }
        for (const QPointer<QQuickItem> &list : std::as_const(lists)) {
            if (!list || !TestSupport::scrolls(list, Qt::Vertical)
                || list->property("contentHeight").toReal() < list->height() + 48
                || !list->property("interactive").toBool() || !list->isEnabled())
                continue;
            QQuickItem *around = scrollingAround(list);
            const QQmlContext *context = qmlContext(list);
            const QString file = context ? context->baseUrl().fileName() : QString();
            const QString where = QStringLiteral("%1 › %2 (%3)").arg(key, list->objectName(), file);
            if (!around || met.contains(file))
                continue;
            met.insert(file);
            // The list in the middle of the page's view, at its own start.
            const qreal room = around->property("contentHeight").toReal() - around->height();
            around->setProperty("contentY", qBound(0.0, contentTop(list, around)
                                                           + (list->height() - around->height()) / 2,
                                                   room));
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
            QVERIFY(QQuickTest::qWaitForPolish(window, stateTimeoutMs()));
            const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
            const qreal pageAt = around->property("contentY").toReal();
            const auto notch = [&] {
                QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                wheel.setTimestamp(time += notchMs);
                QCoreApplication::sendEvent(window, &wheel);
            };
            const auto atEnd = [list] { return list->property("atYEnd").toBool(); };
            // At its end once it stands still there: a list that makes its rows as they come into
            // view learns its whole height as it goes.
            const auto stillAtEnd = [&] {
                return atEnd() && TestSupport::waitForState([&] { return !list->property("moving").toBool(); })
                        && atEnd();
            };
            QString fault;
            for (int turned = 0; turned < 400 && fault.isEmpty() && !stillAtEnd(); ++turned) {
                const qreal was = list->property("contentY").toReal();
                notch();
                // As far as a notch takes it, or as far as it goes.
                const auto moved = [&] {
                    const qreal by = list->property("contentY").toReal() - was;
                    return atEnd() || by >= 60 || (by > 0 && !list->property("moving").toBool());
                };
                if (!TestSupport::waitForState(moved))
                    fault = QStringLiteral("the list stood still at %1").arg(was);
                else if (around->property("contentY").toReal() != pageAt)
                    fault = QStringLiteral("the page moved from %1 to %2 before the list's end")
                                    .arg(pageAt).arg(around->property("contentY").toReal());
            }
            if (fault.isEmpty() && !stillAtEnd())
                fault = QStringLiteral("the list never reached its end");
            // The rest of the turn, past the list's end.
            for (int past = 0; past < notchesPastTheEnd && fault.isEmpty(); ++past)
                notch();
            if (fault.isEmpty()
                && !TestSupport::waitForState([&] { return !around->property("moving").toBool()
                                                          && !list->property("moving").toBool(); }))
                fault = QStringLiteral("the views kept moving");
            if (fault.isEmpty() && around->property("contentY").toReal() != pageAt)
                fault = QStringLiteral("the notches past the list's end moved the page from %1 to %2")
                                .arg(pageAt).arg(around->property("contentY").toReal());
            if (!fault.isEmpty())
                faults.append(where + QStringLiteral(": ") + fault);
            // The next turn starts after a pause.
            time += 2000;
        }
    }
    std::printf("%s\n", qPrintable(QStringLiteral("Turned the wheel over lists of %1: %2")
                                           .arg(met.size()).arg(QStringList(met.values()).join(u','))));
    QVERIFY2(met.contains(QStringLiteral("TvCatalogueList.qml")), "No catalogue list in a page that scrolls");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

#include "tst_pageextras.moc"
