// The time plot's QML wrapper in a window: its starting slots and colours, its settings object,
// channels dropped on it, the legend and caption, and its settings pop-ups.

#include "colorpickertypes.h"
#include "gputimeplot.h"
#include "loggerfixture.h"
#include "tavreltypes.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

using namespace loggertest;

// The channel catalogue and the QML engine are made once for the run, while the logger, presenter
// and window are made afresh for each test. No slot assignment, cursor position or open pop-up is
// therefore carried from one test to the next.
class TestTimePlotView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithEightEmptySlotsInTheStyleColours();
    void settingsObjectRoundTrip_data();
    void settingsObjectRoundTrip();
    void droppedChannelsFillTheFirstEmptySlot();
    void legendAndCaptionFollowThePresenter();
    void settingsPopUps_data();
    void settingsPopUps();

private:
    // Gives null when nothing has that name, and also when the named object is not a visual item.
    // Pop-ups are looked up through object() for that reason.
    QQuickItem *item(const char *name) const
    {
        return m_window->findChild<QQuickItem *>(QLatin1String(name));
    }
    QObject *object(const char *name) const
    {
        return m_window->findChild<QObject *>(QLatin1String(name));
    }
    // Clicks the middle of the button. Waiting for polish first lets pending layout finish, as the
    // scene position would otherwise be out of date. A failed QVERIFY here marks the test as
    // failed but returns only from click(), so the caller runs on.
    void click(QQuickItem *button)
    {
        QVERIFY(button);
        QVERIFY(QQuickTest::qWaitForPolish(m_window.get()));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2))
                                  .toPoint());
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes before the engine and presenter, and the catalogue, whose manager the others
    // point to, goes last.
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<DataLogger> m_logger;
    std::unique_ptr<DataLoggerPresenter> m_presenter;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Both point into the window's object tree and are not owned here. init() looks them up again
    // for each new window.
    QObject *m_plot = nullptr;
    GpuTimePlot *m_gpu = nullptr;
};

void TestTimePlotView::initTestCase()
{
    qml_register_types_Tavrel();
    // The range's number fields take what is typed through the colour picker module's validator.
    qml_register_types_ColorPicker();
    m_catalogue = std::make_unique<Catalogue>();
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/modules"));
    // QML reaches the manager by this name through the root context, so it is set before the first
    // component is created. The catalogue keeps ownership.
    m_engine->rootContext()->setContextProperty(QStringLiteral("channelManager"),
                                                m_catalogue->manager.get());
}

void TestTimePlotView::init()
{
    m_logger = std::make_unique<DataLogger>(m_catalogue->manager.get());
    m_presenter = std::make_unique<DataLoggerPresenter>(m_logger.get(), m_catalogue->manager.get());
    QQmlComponent component(m_engine.get());
    // The small "source" rectangle stands in for a dragged channel. dropOnPlot() sets the ID and
    // keys before Drag.active, since activating the drag is what announces it to the drop area
    // beneath. With x and y at 300 and the hot spot at 10, the drop lands at (310, 310), over the
    // plot; afterwards the rectangle goes back to its corner.
    component.setData("import QtQuick\nimport Tavrel.UIComponents\n"
                      "Window {\n"
                      "  id: window\n"
                      "  required property QtObject presenter\n"
                      "  width: 900; height: 600; visible: true\n"
                      "  TvDataLoggerTimePlot { objectName: 'plot'; anchors.fill: parent;"
                      " presenter: window.presenter }\n"
                      "  Rectangle {\n"
                      "    objectName: 'source'; width: 20; height: 20; x: 600; y: 500\n"
                      "    property int draggedChannelID: 0\n"
                      "    Drag.keys: ['TavrelID']; Drag.hotSpot.x: 10; Drag.hotSpot.y: 10\n"
                      "    function dropOnPlot(id, keys) {\n"
                      "      draggedChannelID = id; Drag.keys = keys; x = 300; y = 300\n"
                      "      Drag.active = true; Drag.drop(); Drag.active = false; x = 600; y = 500\n"
                      "    }\n"
                      "  }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/test/TimePlot.qml")));
    // The presenter is a required property, so creation fails unless it is given here rather than
    // set afterwards.
    QObject *created = component.createWithInitialProperties(
            { { QStringLiteral("presenter"), QVariant::fromValue<QObject *>(m_presenter.get()) } });
    QVERIFY2(created, qPrintable(component.errorString()));
    m_window.reset(qobject_cast<QQuickWindow *>(created));
    // Mouse clicks, key presses and polishing need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_plot = object("plot");
    m_gpu = m_window->findChild<GpuTimePlot *>();
    QVERIFY(m_plot && m_gpu);
    // The presenter has to come all the way from the window through the QML wrapper to the drawing
    // item.
    QCOMPARE(m_gpu->presenter(), m_presenter.get());
}

// Taken down in the reverse order of init(): the window's items use the presenter, and the
// presenter was built on the logger, so each goes before what it points to.
void TestTimePlotView::cleanup()
{
    m_window.reset();
    m_presenter.reset();
    m_logger.reset();
}

void TestTimePlotView::startsWithEightEmptySlotsInTheStyleColours()
{
    // An ID of 0 marks an empty slot, and the list keeps its length of eight even when nothing is
    // plotted.
    QCOMPARE(m_gpu->plottedIds(), IdList(8, 0));
    const ColorList colours = m_gpu->plottedColors();
    QCOMPARE(colours.size(), 8);
    QCOMPARE(colours.first(), QColor(0x3d, 0x8b, 0xfd));
    for (const QColor &colour : colours)
        QVERIFY(colour.isValid());
    QCOMPARE(m_gpu->gridlineColor(), QColor(0x1b, 0x20, 0x28));
    // These limits are also what the rows of settingsObjectRoundTrip_data() expect back when a
    // range member is absent or is not a number.
    QCOMPARE(m_gpu->valueMin(), 0.0);
    QCOMPARE(m_gpu->valueMax(), 16000.0);
    // The item's own default autoscales on the first slot.
    QCOMPARE(m_gpu->autoscaleIndex(), 0);
    // hasSettings has not been set here; settingsPopUps() sets it before it clicks this button.
    QVERIFY(!item("plotSettingsButton")->isVisible());
}

void TestTimePlotView::settingsObjectRoundTrip_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<IdList>("ids");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("autoscale");

    QTest::newRow("all members")
            << R"({"plottedIds":[1001,0,1101,0,0,0,0,7],"valueMin":-5,"valueMax":250.5,"autoscaleIndex":-1})"
            << IdList { 1001, 0, 1101, 0, 0, 0, 0, 7 } << -5.0 << 250.5 << -1;
    // One ID is given, so seven zeros are added. The range is left out and stays at 0 to 16000,
    // while the autoscale slot is taken over.
    QTest::newRow("short id list filled with empty slots")
            << R"({"plottedIds":[1001],"autoscaleIndex":2})"
            << IdList { 1001, 0, 0, 0, 0, 0, 0, 0 } << 0.0 << 16000.0 << 2;
    // Nine IDs are cut to the first eight. The text "high" is no number, so the upper limit keeps
    // its default.
    QTest::newRow("long id list cut, nonsense ids empty")
            << R"({"plottedIds":[1,2,3,4,5,6,7,8,9],"valueMax":"high"})" << IdList { 1, 2, 3, 4, 5, 6, 7, 8 }
            << 0.0 << 16000.0 << 0;
    // A negative number, a text and a fraction each become an empty slot rather than being
    // removed, so the valid 4 stays in the fourth place.
    QTest::newRow("nonsense ids") << R"({"plottedIds":[-3,"x",2.5,4]})"
                                  << IdList { 0, 0, 0, 4, 0, 0, 0, 0 } << 0.0 << 16000.0 << 0;
    QTest::newRow("nothing") << "{}" << IdList(8, 0) << 0.0 << 16000.0 << 0;
}

void TestTimePlotView::settingsObjectRoundTrip()
{
    QFETCH(QString, settings);
    QFETCH(IdList, ids);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, autoscale);

    const QJsonObject input = QJsonDocument::fromJson(settings.toUtf8()).object();
    // A QML function without declared types takes and returns QVariant, so the arguments must be
    // wrapped as QVariant for the call to be found.
    QVERIFY(QMetaObject::invokeMethod(m_plot, "loadSettings",
                                      Q_ARG(QVariant, input.toVariantMap())));
    QCOMPARE(m_gpu->plottedIds(), ids);
    QCOMPARE(m_gpu->valueMin(), low);
    QCOMPARE(m_gpu->valueMax(), high);
    QCOMPARE(m_gpu->autoscaleIndex(), autoscale);

    QVariant output;
    QVERIFY(QMetaObject::invokeMethod(m_plot, "getSettings", Q_RETURN_ARG(QVariant, output)));
    const QJsonObject written = QJsonObject::fromVariantMap(output.toMap());
    // QJsonObject gives its keys sorted, hence the alphabetical list. Comparing the whole list
    // also catches a member that was added or lost.
    QCOMPARE(written.keys(), (QStringList { "autoscaleIndex", "plottedIds", "valueMax", "valueMin" }));
    // QJsonValue has no constructor for unsigned numbers, so the conversion to double is spelt
    // out. A double holds each 32-bit ID exactly.
    QJsonArray expectedIds;
    for (quint32 id : ids)
        expectedIds.append(double(id));
    QCOMPARE(written.value(QStringLiteral("plottedIds")).toArray(), expectedIds);
    QCOMPARE(written.value(QStringLiteral("valueMin")).toDouble(), low);
    QCOMPARE(written.value(QStringLiteral("valueMax")).toDouble(), high);
    QCOMPARE(written.value(QStringLiteral("autoscaleIndex")).toInt(), autoscale);
}

void TestTimePlotView::droppedChannelsFillTheFirstEmptySlot()
{
    // The gaps are at slots 1 and 3, with a filled slot between them, so a drop that merely
    // appended or overwrote would show.
    const QVariant settings = QVariantMap { { "plottedIds", QVariantList { 5, 0, 6, 0 } } };
    QVERIFY(QMetaObject::invokeMethod(m_plot, "loadSettings", Q_ARG(QVariant, settings)));
    auto *source = item("source");
    QVERIFY(source);
    const auto dropAt = [&](quint32 id, const QStringList &keys = { QStringLiteral("TavrelID") }) {
        QVERIFY(QMetaObject::invokeMethod(source, "dropOnPlot", Q_ARG(QVariant, QVariant(id)),
                                          Q_ARG(QVariant, QVariant(keys))));
    };
    // The first drop takes slot 1. The next one passes over the 6 in slot 2 and takes slot 3.
    dropAt(1001);
    QCOMPARE(m_gpu->plottedIds(), (IdList { 5, 1001, 6, 0, 0, 0, 0, 0 }));
    dropAt(1101);
    QCOMPARE(m_gpu->plottedIds(), (IdList { 5, 1001, 6, 1101, 0, 0, 0, 0 }));

    // A drag without the key is not taken.
    dropAt(77, { QStringLiteral("text/plain") });
    QCOMPARE(m_gpu->plottedIds(), (IdList { 5, 1001, 6, 1101, 0, 0, 0, 0 }));
}

void TestTimePlotView::legendAndCaptionFollowThePresenter()
{
    // The spy is in place before the first value is logged, so that the signal cannot be missed.
    QSignalSpy logged(m_logger.get(), &DataLogger::newValuesLogged);
    // This logs 101 samples, 10 ms apart, from 0 to 1000 ms. Sample i holds 1000 + 10 * i for the
    // engine speed and 2 * i for the second channel, so a value can be worked out from any cursor
    // time.
    for (int i = 0; i <= 100; ++i)
        m_logger->logLiveValues(qulonglong(i * 10), batch({ { engineSpeed, 1000.0 + 10 * i },
                                                             { plain(9), 2.0 * i } }));
    QTRY_VERIFY(!logged.isEmpty());
    const QVariant settings = QVariantMap {
        { "plottedIds", QVariantList { engineSpeed.raw(), 0, plain(9).raw() } }
    };
    QVERIFY(QMetaObject::invokeMethod(m_plot, "loadSettings", Q_ARG(QVariant, settings)));
    // Collects the lines as a user would see them: hidden children and children without a text
    // property are passed over.
    const auto legendTexts = [this] {
        QStringList texts;
        for (QQuickItem *line : item("legend")->childItems()) {
            if (line->isVisible() && line->property("text").isValid())
                texts.append(line->property("text").toString());
        }
        return texts;
    };
    const QString engine = m_presenter->channelName(engineSpeed.raw());
    const QString units = m_presenter->channelUnits(engineSpeed.raw());
    // The expected text puts the units in brackets, so the comparison below would mean little if
    // this channel had none.
    QVERIFY(!units.isEmpty());

    // At the cursor (500 ms: sample 50), in the plot's colours.
    m_presenter->setCursorFromTimeValue(0, 500);
    // Sample 50 gives 1000 + 10 * 50 = 1500 and 2 * 50 = 100. The empty slot between the two
    // channels adds no line, and the second channel is shown without brackets.
    QTRY_COMPARE(legendTexts(),
                 (QStringList { engine + " [" + units + "]: "
                                        + m_catalogue->manager->displayValue(engineSpeed.raw(), 1500.0, false),
                                m_presenter->channelName(plain(9).raw()) + ": 100" }));
    QCOMPARE(item("legend")->childItems().constFirst()->property("color").value<QColor>(),
             m_gpu->plottedColors().first());
    // 200 ms is sample 20, so the engine speed becomes 1200.
    m_presenter->setCursorFromTimeValue(0, 200);
    QTRY_VERIFY(legendTexts().first().endsWith(
            m_catalogue->manager->displayValue(engineSpeed.raw(), 1200.0, false)));

    QCOMPARE(item("timePerDivision")->property("text").toString(), QStringLiteral("1000 ms/div"));
    // The caption is compared without waiting, so it has to follow the window within this call.
    m_presenter->setWindow(0, 700);
    QCOMPARE(item("timePerDivision")->property("text").toString(), QStringLiteral("10 ms/div"));
}

// One button opens either pop-up, depending on quickAddMode. Both must offer the same autoscale
// choice and report changes in the same way.
void TestTimePlotView::settingsPopUps_data()
{
    QTest::addColumn<bool>("quickAdd");
    QTest::addColumn<QString>("popup");
    QTest::newRow("slots") << false << "plotSettingsPopup";
    QTest::newRow("quick add") << true << "plotQuickAddPopup";
}

void TestTimePlotView::settingsPopUps()
{
    QFETCH(bool, quickAdd);
    QFETCH(QString, popup);

    // The button starts hidden, so this must come before the click.
    m_plot->setProperty("hasSettings", true);
    m_plot->setProperty("quickAddMode", quickAdd);
    // The signal is looked up by its text because m_plot is known here only as a QObject.
    QSignalSpy changed(m_plot, SIGNAL(settingsChanged()));
    QObject *shown = object(popup.toLatin1());
    QVERIFY(shown);
    click(item("plotSettingsButton"));
    // "opened" turns true only once the pop-up has finished opening, so the steps below do not
    // meet it halfway.
    QTRY_VERIFY(shown->property("opened").toBool());

    // The autoscale choice: "Off" is -1, "Channel 3" is slot 2.
    QObject *choice = shown->findChild<QObject *>(QStringLiteral("autoscaleChoice"));
    QVERIFY(choice);
    // Nine entries: "Off" and one for each of the eight slots. The slot is thus the entry's index
    // less one, so entry 3 gives 2 and entry 0 gives -1.
    QCOMPARE(choice->property("count").toInt(), 9);
    QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 3)));
    QCOMPARE(m_gpu->autoscaleIndex(), 2);
    QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 0)));
    QCOMPARE(m_gpu->autoscaleIndex(), -1);

    // The two choices above reached the plot at once, yet nothing has been announced. Closing the
    // pop-up sends a single settingsChanged for both.
    QVERIFY(changed.isEmpty());
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!shown->property("visible").toBool());
    QCOMPARE(changed.size(), 1);
}

// The tests show a real window, so this main makes a GUI application, not a bare core one.
QTEST_MAIN(TestTimePlotView)
#include "tst_timeplotview.moc"
