#include "configroot.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "messages_dash.pb.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "sceneplacement.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

using TestSupport::pageKeys;
using TestSupport::scrolls;
using TestSupport::stateTimeoutMs;

// The default window, with the live data drawer open at its default width.
const QSize windowSize(1250, 720);

// The visible items under root in tree order, each with the part of the scene it may draw in:
// the intersection of its clipping ancestors, widened again along the directions in which a
// flickable ancestor scrolls (what it or the page cuts off there, the user scrolls to).
struct Shown
{
    QQuickItem *item;
    QRectF room;
    // The clipping ancestor that narrowed the room last, for the messages.
    QQuickItem *clipper = nullptr;
};

// With `sidewaysScrolls` false, what a flickable cuts off at its sides counts as cut: the page must
// fit its width.
QList<Shown> shownItems(QQuickItem *root, const QRectF &area, bool sidewaysScrolls = true)
{
    QList<Shown> found;
    QList<Shown> pending { { root, area, nullptr } };
    const qreal far = 1e9;
    while (!pending.isEmpty()) {
        const Shown next = pending.takeFirst();
        QQuickItem *item = next.item;
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        found.append(next);
        QRectF room = next.room;
        QQuickItem *clipper = next.clipper;
        if (item->clip()) {
            const QRectF own = item->mapRectToScene(item->boundingRect());
            if (!own.contains(room))
                clipper = item;
            room = room.intersected(own);
        }
        // What a flickable cuts off in a direction it scrolls, the user scrolls into its view.
        if (sidewaysScrolls && scrolls(item, Qt::Horizontal))
            room.setLeft(-far), room.setRight(far);
        if (scrolls(item, Qt::Vertical))
            room.setTop(-far), room.setBottom(far);
        for (QQuickItem *child : item->childItems())
            pending.append({ child, room, clipper });
    }
    return found;
}

// The rectangle of a text item's own text, in the scene.
QRectF inkOf(QQuickItem *text)
{
    const int horizontal = text->property("effectiveHorizontalAlignment").isValid()
            ? text->property("effectiveHorizontalAlignment").toInt()
            : text->property("horizontalAlignment").toInt();
    return text->mapRectToScene(TestSupport::textInk(text, horizontal));
}

// Where a text is, for a message: its text and its object or type name.
QString described(QQuickItem *item, const QString &text)
{
    QString name = item->objectName();
    for (QQuickItem *up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
        name = up->objectName();
    return QStringLiteral("\"%1\" (in %2)").arg(text.left(60), name);
}

// The item that cuts a text: its object name, or its type where it has none.
QString clipperName(QQuickItem *clipper)
{
    if (!clipper)
        return QStringLiteral("the page's edge");
    return clipper->objectName().isEmpty() ? QString::fromLatin1(clipper->metaObject()->className())
                                           : clipper->objectName();
}

// Whether a text cut short offers itself whole as the tool tip of its item.
bool toolTipGives(QQuickItem *item, const QString &text)
{
    for (QObject *attached : item->children()) {
        if (attached->inherits("QQuickToolTipAttached"))
            return attached->property("text").toString() == text;
    }
    return false;
}

// Whether the item lies on a screen's canvas, where gauges draw as the display will.
bool onCanvas(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->objectName() == QLatin1String("screenCanvas"))
            return true;
    }
    return false;
}

// Texts that read as a configuration path: a field name of the schema ("systemSummary"), a dotted
// or indexed path ("canBuses[0].name"), or a document's name with a path after it.
bool looksLikeAPath(const QString &text, const QSet<QString> &fieldNames)
{
    static const QRegularExpression path(
            QStringLiteral("^[a-z][A-Za-z0-9]*(\\[\\d+\\])?(\\.[a-z][A-Za-z0-9]*(\\[\\d+\\])?)+$"));
    static const QRegularExpression document(
            QStringLiteral("(Display configuration|Device settings): "));
    static const QRegularExpression index(QStringLiteral("\\[\\d+\\]"));
    const QString trimmed = text.trimmed();
    // Every step of a path names a field: "logo.png" is a file name, not a path.
    const auto stepsAreFields = [&fieldNames](QString candidate) {
        const QStringList steps = candidate.remove(index).split(u'.');
        return std::all_of(steps.begin(), steps.end(),
                           [&fieldNames](const QString &step) { return fieldNames.contains(step); });
    };
    return (fieldNames.contains(trimmed) && trimmed != trimmed.toLower())
            || (path.match(trimmed).hasMatch() && stepsAreFields(trimmed))
            || document.match(trimmed).hasMatch();
}

// Every field name of the two documents the pages edit.
QSet<QString> schemaFieldNames()
{
    QSet<QString> names;
    QSet<const google::protobuf::Descriptor *> seen;
    QList<const google::protobuf::Descriptor *> pending { api::DashFunctionConfig::descriptor(),
                                                          api::DashDeviceConfig::descriptor() };
    while (!pending.isEmpty()) {
        const google::protobuf::Descriptor *type = pending.takeFirst();
        if (seen.contains(type))
            continue;
        seen.insert(type);
        for (int i = 0; i < type->field_count(); ++i) {
            names.insert(QString::fromStdString(type->field(i)->name()));
            if (type->field(i)->message_type())
                pending.append(type->field(i)->message_type());
        }
    }
    return names;
}

// What a user cannot read whole on the page shown in `area`: texts cut short or cut off, inputs too
// narrow for their text, and texts that show configuration paths. `strict`: a text cut short counts
// even where its tool tip gives it whole, and what only a sideways scroll shows counts as cut off.
QStringList unreadable(QQuickItem *page, const QRectF &area, bool strict)
{
    static const QSet<QString> fieldNames = schemaFieldNames();
    QStringList problems;
    for (const Shown &shown : shownItems(page, area, !strict)) {
        QQuickItem *item = shown.item;
        const bool label = item->inherits("QQuickText");
        const bool input = item->inherits("QQuickTextInput");
        if (!label && !input)
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty() || onCanvas(item))
            continue;
        if (label && looksLikeAPath(text, fieldNames))
            problems += QStringLiteral("shows a configuration path: ") + described(item, text);
        if (label && item->property("truncated").toBool() && (strict || !toolTipGives(item, text)))
            problems += QStringLiteral("elided: ") + described(item, text);
        // An input narrower than its text shows only part of it, scrolled.
        if (input && item->property("contentWidth").toReal() > item->width() + 1)
            problems += QStringLiteral("too narrow for its text: ") + described(item, text);
        const QRectF ink = label ? inkOf(item) : item->mapRectToScene(item->boundingRect());
        if (ink.isEmpty())
            continue;
        // Cut by a container, or by the page's edge, where nothing scrolls it into view.
        const QRectF drawn = ink.intersected(shown.room);
        if (drawn.width() < ink.width() - 1 || drawn.height() < ink.height() - 1)
            problems += QStringLiteral("cut off: ") + described(item, text)
                    + QStringLiteral(" by ") + clipperName(shown.clipper);
    }
    problems.removeDuplicates();
    return problems;
}

// The menu of the menu bar at an index.
QObject *menuOf(QObject *bar, int index)
{
    QObject *menu = nullptr;
    QMetaObject::invokeMethod(bar, "menuAt", QGenericReturnArgument("QQuickMenu*", &menu), Q_ARG(int, index));
    return menu;
}

// A catalogue of one language with a few texts of the section editors, as a translator gives them.
class HintTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(context, "SchemaHints") != 0)
            return {};
        if (qstrcmp(sourceText, "Auto Acknowledge") == 0)
            return QStringLiteral("Automatisch quittieren");
        if (qstrcmp(sourceText, "Bit Rate 500 kbps") == 0)
            return QStringLiteral("Bitrate 500 kBit/s");
        if (qstrcmp(sourceText, "Image") == 0)
            return QStringLiteral("Bild");
        return {};
    }
    bool isEmpty() const override { return false; }
};

}

/// The main window as a new user first sees it, at its default size with the live data drawer
/// open: every page lays out without cutting a text short, and none shows its internals.
class TestPageLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyPageReadsWhole_data();
    void everyPageReadsWhole();
    void pageFitsItsWidth_data();
    void pageFitsItsWidth();
    void screenEditorShowsCanvasWithSettings_data();
    void screenEditorShowsCanvasWithSettings();
    void screenTabFollowsReadFromDisplay();
    void schemaTextsFollowTheLanguage();
    void syncStateFitsTheBar_data();
    void syncStateFitsTheBar();
    void menusOpenUnderTheirTitles_data();
    void menusOpenUnderTheirTitles();
    void statusLineClearOfTheBell_data();
    void statusLineClearOfTheBell();

private:
    /// Switches the window to a language as the language menu does, with the built catalogues
    /// (the program reads them beside its executable, which the test's is not).
    void useLanguage(const QString &code);
    /// Opens or closes the live data drawer as its handle does, and waits for the page to follow.
    void setDrawerOpen(bool open);
    /// The page's own scrolling view, the outermost one under it.
    static QQuickItem *scrollAreaOf(QQuickItem *page);
    /// The part of the window the page shows: its scrolling view's, within the page area.
    QRectF viewOf(QQuickItem *page);
    /// The window at a size, as on a screen that small.
    bool sizeWindow(const QSize &size);

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    QString m_language;
    std::vector<std::unique_ptr<QTranslator>> m_catalogues;
};

using TestSupport::WindowFixture;

void TestPageLayout::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    // The display's own configuration, as a user who connects first sees it.
    QVERIFY(m_app.startConnectedApplication([](QSettings &settings) {
        settings.setValue(QStringLiteral("settings/liveDrawerClosed"), false);
    }));
    m_graph->view->resize(windowSize);
    m_graph->settings->set_liveDrawerClosed(false);
    WAIT_VERIFY(m_graph->config->deviceRoot()->hasMessage());
    QObject *drawer = m_app.find("liveDrawer");
    QVERIFY(drawer);
    WAIT_VERIFY(drawer->property("visible").toBool());
    QCOMPARE(drawer->property("closed").toBool(), false);
    WAIT_COMPARE(m_graph->view->size(), windowSize);
    useLanguage(QStringLiteral("en"));
}

void TestPageLayout::init()
{
    // The other checks read the English texts; these two choose their language by row.
    const QByteArray function = QTest::currentTestFunction();
    if (function != "everyPageReadsWhole" && function != "pageFitsItsWidth"
        && function != "syncStateFitsTheBar")
        useLanguage(QStringLiteral("en"));
}

void TestPageLayout::cleanupTestCase()
{
    m_catalogues.clear();
    QVERIFY(m_app.stop());
}

void TestPageLayout::useLanguage(const QString &code)
{
    if (code == m_language)
        return;
    m_catalogues.clear();
    for (const char *catalogue : { "common", "lumaret" }) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral(LUMARET_QM_DIR "/%1_%2.qm")
                                     .arg(QLatin1String(catalogue), code);
        QVERIFY2(translator->load(file), qPrintable(file));
        // An English catalogue may hold nothing but the source texts.
        if (translator->isEmpty())
            continue;
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
        m_catalogues.push_back(std::move(translator));
    }
    // The menu's switch: the program's own loader, the channel catalogue, the engine. The
    // engine retranslates here as well in case the stored locale was this one already.
    m_graph->settings->set_locale(code);
    m_graph->view->engine()->retranslate();
    m_language = code;
}

void TestPageLayout::everyPageReadsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    // German and Russian texts run longest.
    for (const char *language : { "en", "de", "ru" }) {
        for (const QString &key : pageKeys)
            QTest::addRow("%s, %s", language, qPrintable(key)) << QString::fromLatin1(language) << key;
    }
}

void TestPageLayout::everyPageReadsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    useLanguage(language);
    QQuickItem *page = m_app.showPage(key);
    QVERIFY2(page, qPrintable(key));
    // Laid out once a frame is drawn; the drawer open beside the page.
    QVERIFY(QTest::qWaitForWindowExposed(m_graph->view.get(), stateTimeoutMs()));
    QVERIFY(m_app.settle());
    QObject *drawer = m_app.find("liveDrawer");
    QVERIFY(drawer->property("width").toReal() >= 350);

    auto *area = qobject_cast<QQuickItem *>(m_app.find("pageLoader"));
    QVERIFY(area);
    const QRectF pageArea = area->mapRectToScene(area->boundingRect());
    QStringList problems = unreadable(page, pageArea, false);
    // The window around the page too: its bars and the drawer in the same language.
    QQuickItem *content = m_graph->view->contentItem();
    problems += unreadable(content, content->mapRectToScene(content->boundingRect()), false);
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(key + QStringLiteral(":\n") + problems.join(u'\n')));
}

void TestPageLayout::setDrawerOpen(bool open)
{
    m_graph->settings->set_liveDrawerClosed(!open);
    QObject *drawer = m_app.find("liveDrawer");
    QVERIFY(drawer);
    WAIT_COMPARE(drawer->property("closed").toBool(), !open);
    if (open)
        WAIT_VERIFY(drawer->property("width").toReal() >= 350);
    QVERIFY(m_app.settle());
}

QQuickItem *TestPageLayout::scrollAreaOf(QQuickItem *page)
{
    for (QQuickItem *item : TestSupport::visibleItems(page)) {
        if (item->inherits("QQuickFlickable"))
            return item;
    }
    return nullptr;
}

QRectF TestPageLayout::viewOf(QQuickItem *page)
{
    auto *area = qobject_cast<QQuickItem *>(m_app.find("pageLoader"));
    QQuickItem *scroll = scrollAreaOf(page);
    if (!area || !scroll)
        return {};
    return area->mapRectToScene(area->boundingRect())
            .intersected(scroll->mapRectToScene(scroll->boundingRect()));
}

void TestPageLayout::pageFitsItsWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("drawerOpen");
    for (const char *language : { "en", "de", "ru" }) {
        const QString code = QString::fromLatin1(language);
        // The selected track's first line, with its ends' latitudes and longitudes.
        QTest::addRow("%s, track setup, drawer open", language) << code << "trackSetupView" << true;
        QTest::addRow("%s, track setup, drawer closed", language)
                << code << "trackSetupView" << false;
        // A group's input with its calibration table and the table's controls.
        QTest::addRow("%s, virtual inputs, drawer open", language)
                << code << "virtualInputs" << true;
        QTest::addRow("%s, virtual inputs, drawer closed", language)
                << code << "virtualInputs" << false;
    }
}

// Pages whose selected element shows its fields beside the lists that select it show every field
// and label whole without a sideways scroll.
void TestPageLayout::pageFitsItsWidth()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(bool, drawerOpen);
    useLanguage(language);
    ConfigurationPresenter *config = m_graph->config.get();
    const QString groups = QStringLiteral("virtualInputs.groups");
    if (key == QLatin1String("virtualInputs") && config->size(groups) == 0) {
        config->modify(ConfigurationCommand::Append, groups, QVariantMap { { "name", "Pedals" } });
        config->modify(ConfigurationCommand::Append, groups + QStringLiteral("[0].inputs"),
                       QVariantMap { { "name", "Brake pressure" } });
        config->modify(ConfigurationCommand::Resize,
                       groups + QStringLiteral("[0].inputs[0].calibrationTable.values"), 2);
        QCOMPARE(config->size(groups + QStringLiteral("[0].inputs")), 1);
    }
    setDrawerOpen(drawerOpen);
    QQuickItem *page = m_app.showPage(key);
    QVERIFY(page);
    QVERIFY(m_app.settle());
    if (key == QLatin1String("virtualInputs"))
        WAIT_VERIFY(TestSupport::itemNamed(page, QStringLiteral("virtualInputList")));
    else
        WAIT_VERIFY(TestSupport::itemNamed(page, QStringLiteral("lineList")));
    QVERIFY(m_app.settle());

    auto *area = qobject_cast<QQuickItem *>(m_app.find("pageLoader"));
    QVERIFY(area);
    const QStringList problems = unreadable(page, area->mapRectToScene(area->boundingRect()), true);
    setDrawerOpen(true);
    QVERIFY2(problems.isEmpty(), qPrintable(key + QStringLiteral(":\n") + problems.join(u'\n')));
}

void TestPageLayout::screenEditorShowsCanvasWithSettings_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("800 x 480") << QSize(800, 480);
    QTest::newRow("1920 x 720") << QSize(1920, 720);
    QTest::newRow("480 x 800") << QSize(480, 800);
}

// With the drawer closed, the designer sees the selected gauge drawn on the canvas, its settings
// and its test slider at once, and reaches every setting without scrolling the canvas away.
void TestPageLayout::screenEditorShowsCanvasWithSettings()
{
    QFETCH(QSize, screen);
    ConfigurationPresenter *config = m_graph->config.get();
    const QString screenPath = QStringLiteral("screens.screenConfigs[0]");
    const QVariant width = config->read(screenPath + QStringLiteral(".screenWidth"));
    const QVariant height = config->read(screenPath + QStringLiteral(".screenHeight"));
    config->modify(ConfigurationCommand::Edit, screenPath + QStringLiteral(".screenWidth"), screen.width());
    config->modify(ConfigurationCommand::Edit, screenPath + QStringLiteral(".screenHeight"), screen.height());
    setDrawerOpen(false);
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *canvas = nullptr;
    WAIT_VERIFY((canvas = TestSupport::itemNamed(page, QStringLiteral("screenCanvas"))));
    // "Dial - Engine Speed", a gauge the test slider moves.
    const QVariantList gauges = config->read(screenPath + QStringLiteral(".gaugeConfigs")).toList();
    int dial = -1;
    for (int i = 0; i < gauges.size() && dial < 0; ++i)
        dial = gauges.at(i).toMap().value(QStringLiteral("type")) == QLatin1String("Dial") ? i : -1;
    QVERIFY(dial >= 0);
    TestSupport::itemNamed(page, QStringLiteral("gaugeList"))->setProperty("currentIndex", dial);
    QQuickItem *slider = nullptr;
    QQuickItem *settings = nullptr;
    WAIT_VERIFY((slider = TestSupport::itemNamed(page, QStringLiteral("testSlider"))));
    WAIT_VERIFY((settings = TestSupport::itemNamed(page, QStringLiteral("gaugeProperties"))));
    QVERIFY(m_app.settle());

    // Scrolled as a user scrolls to the canvas: its top at the view's top.
    QQuickItem *scroll = scrollAreaOf(page);
    QVERIFY(scroll);
    QQuickItem *content = scroll->property("contentItem").value<QQuickItem *>();
    const qreal most = std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height());
    scroll->setProperty("contentY",
                        std::clamp(canvas->mapToItem(content, QPointF(0, 0)).y() - 8, 0.0, most));
    QVERIFY(m_app.settle());

    const QRectF view = viewOf(page);
    const auto text = [](const QRectF &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QRectF drawn = canvas->mapRectToScene(canvas->boundingRect());
    const QRectF sliderShown = slider->mapRectToScene(slider->boundingRect());
    const QRectF settingsShown = settings->mapRectToScene(settings->boundingRect());
    // The settings' first rows: the gauge's type, place and size.
    const QRectF settingsTop(settingsShown.topLeft(),
                             QSizeF(settingsShown.width(), std::min(settingsShown.height(), 160.0)));
    QStringList problems;
    if (!view.contains(drawn))
        problems += QStringLiteral("canvas ") + text(drawn);
    if (!view.contains(sliderShown))
        problems += QStringLiteral("test slider ") + text(sliderShown);
    if (!view.contains(settingsTop))
        problems += QStringLiteral("settings ") + text(settingsShown);
    // Settings taller than the view scroll on their own, beside the canvas.
    QQuickItem *settingsScroll = settings->parentItem();
    while (settingsScroll && !settingsScroll->inherits("QQuickFlickable"))
        settingsScroll = settingsScroll->parentItem();
    if (!view.contains(settingsShown) && settingsScroll == scroll)
        problems += QStringLiteral("settings scroll with the canvas ") + text(settingsShown);
    if (drawn.width() < 400 && drawn.height() < 300)
        problems += QStringLiteral("canvas too small ") + text(drawn);

    config->modify(ConfigurationCommand::Edit, screenPath + QStringLiteral(".screenWidth"), width);
    config->modify(ConfigurationCommand::Edit, screenPath + QStringLiteral(".screenHeight"), height);
    setDrawerOpen(true);
    QVERIFY2(problems.isEmpty(),
             qPrintable(problems.join(u'\n') + QStringLiteral("\nin view ") + text(view)));
}

// Read from Display while the screen editor shows another screen than the first: the tab bar
// highlights the screen the page shows.
void TestPageLayout::screenTabFollowsReadFromDisplay()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QQuickItem *tabs = nullptr;
    WAIT_VERIFY((tabs = TestSupport::itemNamed(page, QStringLiteral("elementTabs"))));
    QQuickItem *screens = TestSupport::itemNamed(page, QStringLiteral("screenTabs"));
    QVERIFY(screens);
    scrollAreaOf(page)->setProperty("contentY", 0);
    QVERIFY(m_app.settle());
    const auto tabButtons = [tabs] {
        QList<QQuickItem *> buttons;
        for (QQuickItem *item : TestSupport::visibleItems(tabs)) {
            if (item->inherits("QQuickTabButton"))
                buttons += item;
        }
        return buttons;
    };
    // A click on the second tab, as the user chooses the screen.
    const QList<QQuickItem *> buttons = tabButtons();
    QVERIFY(buttons.size() >= 2);
    QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, Qt::NoModifier,
                      buttons.at(1)->mapToScene(QPointF(buttons.at(1)->width() / 2,
                                                        buttons.at(1)->height() / 2)).toPoint());
    WAIT_COMPARE(screens->property("currentIndex").toInt(), 1);
    QCOMPARE(tabs->property("currentIndex").toInt(), 1);

    QSignalSpy mounted(m_graph->config->root(), &ConfigRoot::messageChanged);
    m_graph->device->readConfiguration();
    WAIT_VERIFY(mounted.count() > 0);
    WAIT_VERIFY(m_graph->device->sync());
    QVERIFY(m_app.settle());
    const int shown = screens->property("currentIndex").toInt();
    QVERIFY(shown >= 0);
    WAIT_COMPARE(tabs->property("currentIndex").toInt(), shown);
    // The highlighted tab names the screen shown.
    const QString name =
            m_graph->config->read(QStringLiteral("screens.screenConfigs[%1].name").arg(shown)).toString();
    const QList<QQuickItem *> after = tabButtons();
    QVERIFY(shown < after.size());
    QCOMPARE(after.at(shown)->property("text").toString(), name);
    QVERIFY(after.at(shown)->property("checked").toBool());
}

void TestPageLayout::schemaTextsFollowTheLanguage()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("alarmSetup"));
    QVERIFY(page);
    const auto textsShown = [&page] {
        QStringList texts;
        for (const Shown &shown : shownItems(page, QRectF(-1e9, -1e9, 2e9, 2e9)))
            texts += shown.item->property("text").toString();
        return texts;
    };
    WAIT_VERIFY(textsShown().contains(QStringLiteral("Auto Acknowledge")));

    // The language changes while the page is shown, as the language menu does it.
    HintTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    m_graph->view->engine()->retranslate();
    WAIT_VERIFY(textsShown().contains(QStringLiteral("Automatisch quittieren")));
    QVERIFY(!textsShown().contains(QStringLiteral("Auto Acknowledge")));

    // The heading of the chosen gauge's type settings follows too, as the gauge list's title of
    // the gauge does (the display's first gauge is an image).
    page = m_app.showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    WAIT_VERIFY(textsShown().contains(QStringLiteral("Bild - logo.png")));
    WAIT_VERIFY(textsShown().contains(QStringLiteral("Bild")));
    QVERIFY(!textsShown().contains(QStringLiteral("Image")));

    // A choice list of an enumeration shows its values' names in words in the language too.
    page = m_app.showPage(QStringLiteral("canBus"));
    QVERIFY(page);
    WAIT_VERIFY(textsShown().contains(QStringLiteral("Bitrate 500 kBit/s")));

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    m_graph->view->engine()->retranslate();
    WAIT_VERIFY(textsShown().contains(QStringLiteral("Bit Rate 500 kbps")));
}

// The sync state, in its longest form ("Config Unsynced" and its icon), stays whole inside the
// window in every language, however long the language's text.
void TestPageLayout::syncStateFitsTheBar_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "de", "ru" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestPageLayout::syncStateFitsTheBar()
{
    QFETCH(QString, language);
    useLanguage(language);
    if (m_graph->device->sync()) {
        m_graph->config->modify(ConfigurationCommand::Append, QStringLiteral("math.groups"),
                                QVariantMap { { QStringLiteral("name"), QStringLiteral("Unsynced") } });
    }
    WAIT_VERIFY(!m_graph->device->sync());
    auto *state = qobject_cast<QQuickItem *>(m_app.find("syncState"));
    auto *icon = qobject_cast<QQuickItem *>(m_app.find("syncIcon"));
    QVERIFY(state && icon);
    WAIT_VERIFY(icon->isVisible());
    QVERIFY(m_app.settle());
    QVERIFY(!state->property("text").toString().isEmpty());
    QVERIFY2(!state->property("truncated").toBool(), qPrintable(state->property("text").toString()));
    QQuickItem *content = m_graph->view->contentItem();
    const QRectF window = content->mapRectToScene(content->boundingRect());
    const QRectF text = state->mapRectToScene(state->boundingRect());
    const QRectF glyph = icon->mapRectToScene(icon->boundingRect());
    QVERIFY2(window.contains(text) && window.contains(glyph),
             qPrintable(QStringLiteral("%1: text to %2, icon to %3, window to %4")
                                .arg(state->property("text").toString())
                                .arg(text.right())
                                .arg(glyph.right())
                                .arg(window.right())));
    QVERIFY(text.right() <= glyph.left());
}

bool TestPageLayout::sizeWindow(const QSize &size)
{
    // A screen that small takes a window that small.
    m_graph->view->setMinimumSize(size.boundedTo(m_graph->view->minimumSize()));
    m_graph->view->resize(size);
    return TestSupport::waitForState([&] { return m_graph->view->size() == size; }) && m_app.settle();
}

void TestPageLayout::menusOpenUnderTheirTitles_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("menu");
    QObject *bar = m_app.find("mainMenu");
    QVERIFY(bar);
    const int count = bar->property("count").toInt();
    QVERIFY(count > 0);
    for (const QSize size : { QSize(1024, 600), windowSize }) {
        for (int i = 0; i < count; ++i) {
            QObject *menu = menuOf(bar, i);
            QTest::addRow("%s, %d x %d", menu ? qPrintable(menu->property("title").toString()) : "?",
                          size.width(), size.height())
                    << size << i;
        }
    }
}

// Every menu of the menu bar, opened by a click on its title, lies under the title, also where
// the window is too low for all its lines (they scroll): a second click on the title closes it or
// leaves it open, and chooses none of its lines.
void TestPageLayout::menusOpenUnderTheirTitles()
{
    QFETCH(QSize, size);
    QFETCH(int, menu);
    QVERIFY(sizeWindow(size));
    QQuickItem *bar = qobject_cast<QQuickItem *>(m_app.find("mainMenu"));
    QVERIFY(bar);
    QQuickItem *title = nullptr;
    QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, title), Q_ARG(int, menu));
    QObject *opened = menuOf(bar, menu);
    QVERIFY(title && opened);
    if (!title->isEnabled())
        QSKIP("the menu is disabled without a configuration");
    const QString page = m_graph->pagePresenter->currentPage();
    QQuickView *window = m_graph->view.get();
    const QPoint onTitle = title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, onTitle);
    WAIT_VERIFY(opened->property("opened").toBool());
    QVERIFY(m_app.settle());

    auto *popup = opened->property("contentItem").value<QQuickItem *>();
    QVERIFY(popup);
    // The menu's own item in the window, its background included.
    QQuickItem *drawn = popup->parentItem() ? popup->parentItem() : popup;
    const QRectF menuArea = drawn->mapRectToScene(QRectF(0, 0, drawn->width(), drawn->height()));
    const QRectF titleArea = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
    const QRectF windowArea(QPointF(0, 0), QSizeF(window->size()));
    const QString geometry = QStringLiteral("menu %1,%2 %3x%4, title %5,%6 %7x%8")
                                     .arg(menuArea.x()).arg(menuArea.y()).arg(menuArea.width()).arg(menuArea.height())
                                     .arg(titleArea.x()).arg(titleArea.y()).arg(titleArea.width()).arg(titleArea.height());
    QVERIFY2(menuArea.top() >= titleArea.bottom() - 1.5, qPrintable(geometry));
    QVERIFY2(windowArea.adjusted(-0.5, -0.5, 0.5, 0.5).contains(menuArea), qPrintable(geometry));
    // Every line within reach: the menu shows them all or scrolls.
    const qreal lines = popup->property("contentHeight").toReal();
    QVERIFY2(lines <= popup->height() + 0.5 || popup->property("interactive").toBool(),
             qPrintable(QStringLiteral("%1; its lines %2 high in %3 that do not scroll")
                                .arg(geometry).arg(lines).arg(popup->height())));

    // The second click, on the title again, chooses no line.
    QTest::mouseClick(window, Qt::LeftButton, {}, onTitle);
    QVERIFY(m_app.settle());
    QCOMPARE(m_graph->pagePresenter->currentPage(), page);
    if (opened->property("opened").toBool())
        QMetaObject::invokeMethod(opened, "close");
    WAIT_VERIFY(!opened->property("visible").toBool());
    QVERIFY(sizeWindow(windowSize));
}

void TestPageLayout::statusLineClearOfTheBell_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "de", "ru" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// On a small screen (1024 x 600) the status lines at the window's foot, the connection's and the
// banner that tells what the window did (a long message shown), keep their texts clear of the
// notification bell in the window's corner: they elide or wrap them before it.
void TestPageLayout::statusLineClearOfTheBell()
{
    QFETCH(QString, language);
    useLanguage(language);
    QVERIFY(sizeWindow(QSize(1024, 600)));
    auto *bar = qobject_cast<QQuickItem *>(m_app.find("connectionBar"));
    auto *bell = qobject_cast<QQuickItem *>(m_app.find("notificationBell"));
    auto *banner = qobject_cast<QQuickItem *>(m_app.find("bannerText"));
    QVERIFY(bar && bell && banner);
    const QString message = QStringLiteral("Reading configuration from device: ")
            + QStringLiteral("a message long enough to reach both corners of the window ").repeated(3);
    m_app.status.showMessage(message);
    const QRectF window(QPointF(0, 0), QSizeF(m_graph->view->size()));
    // Slid in whole.
    WAIT_VERIFY(banner->property("text").toString() == message
                && banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height())).bottom()
                        <= window.bottom());
    QVERIFY(m_app.settle());
    const QRectF bellArea = bell->mapRectToScene(QRectF(0, 0, bell->width(), bell->height()));
    QStringList faults;
    int texts = 0;
    QList<Shown> shownTexts = shownItems(bar, QRectF(-1e9, -1e9, 2e9, 2e9));
    shownTexts.append({ banner, window });
    for (const Shown &shown : std::as_const(shownTexts)) {
        QQuickItem *item = shown.item;
        if (!item->inherits("QQuickText") || item->property("text").toString().trimmed().isEmpty())
            continue;
        ++texts;
        const QRectF ink = inkOf(item).intersected(shown.room);
        if (ink.intersects(bellArea))
            faults += QStringLiteral("%1 reaches %2, the bell starts at %3")
                              .arg(described(item, item->property("text").toString()))
                              .arg(ink.right())
                              .arg(bellArea.left());
    }
    QVERIFY(texts >= 3);
    QVERIFY(sizeWindow(windowSize));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestPageLayout>(argc, argv);
}

#include "tst_pagelayout.moc"
