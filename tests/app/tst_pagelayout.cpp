#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "messages_dash.pb.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "settingspresenter.h"
#include "tvquickview.h"
#include "windowfixture.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>

#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

using TestSupport::pageKeys;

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

bool scrolls(QQuickItem *item, Qt::Orientation orientation)
{
    if (!item->inherits("QQuickFlickable"))
        return false;
    // A flickable scrolls where its content is larger than itself, or where it is a list that
    // moves its rows itself.
    if (item->inherits("QQuickItemView"))
        return item->property("orientation").toInt() == orientation;
    return orientation == Qt::Horizontal
            ? item->property("contentWidth").toReal() > item->width() + 0.5
            : item->property("contentHeight").toReal() > item->height() + 0.5;
}

QList<Shown> shownItems(QQuickItem *root, const QRectF &area)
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
        if (scrolls(item, Qt::Horizontal))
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
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").isValid()
            ? text->property("effectiveHorizontalAlignment").toInt()
            : text->property("horizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal x = horizontal == Qt::AlignRight ? text->width() - right - width
            : horizontal == Qt::AlignHCenter ? left + (text->width() - left - right - width) / 2
                                             : left;
    const qreal y = vertical == Qt::AlignBottom ? text->height() - bottom - height
            : vertical == Qt::AlignVCenter ? top + (text->height() - top - bottom - height) / 2
                                           : top;
    return text->mapRectToScene(QRectF(x, y, width, height));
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
        if (qstrcmp(sourceText, "500 kbit/s") == 0)
            return QStringLiteral("500 kBit/s");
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
    void cleanupTestCase();
    void everyPageReadsWhole_data();
    void everyPageReadsWhole();
    void schemaTextsFollowTheLanguage();

private:
    QQuickItem *showPage(const QString &key);

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::WindowFixture;

void TestPageLayout::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    QSettings settings;
    WindowFixture::writeBaseSettings(settings);
    settings.setValue(QStringLiteral("settings/liveDrawerClosed"), false);
    settings.sync();
    QVERIFY(m_app.startApplication());
    m_graph->view->resize(windowSize);
    m_graph->settings->set_liveDrawerClosed(false);

    // The display's own configuration, as a user who connects first sees it.
    QTRY_VERIFY_WITH_TIMEOUT(m_graph->device->connected(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_graph->config->active(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_graph->config->deviceRoot()->hasMessage(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_graph->device->sync(), 10000);
    QObject *drawer = m_app.find("liveDrawer");
    QVERIFY(drawer);
    QTRY_VERIFY(drawer->property("visible").toBool());
    QCOMPARE(drawer->property("closed").toBool(), false);
    QTRY_COMPARE(m_graph->view->size(), windowSize);
}

void TestPageLayout::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QQuickItem *TestPageLayout::showPage(const QString &key)
{
    m_graph->pagePresenter->setPage(key);
    QObject *loader = m_app.find("pageLoader");
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

void TestPageLayout::everyPageReadsWhole_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : pageKeys)
        QTest::newRow(qPrintable(key)) << key;
}

void TestPageLayout::everyPageReadsWhole()
{
    QFETCH(QString, key);
    static const QSet<QString> fieldNames = schemaFieldNames();
    QQuickItem *page = showPage(key);
    QVERIFY2(page, qPrintable(key));
    // Laid out once a frame is drawn; the drawer open beside the page.
    QVERIFY(QTest::qWaitForWindowExposed(m_graph->view.get()));
    m_graph->view->grabWindow();
    QCoreApplication::processEvents();
    QObject *drawer = m_app.find("liveDrawer");
    QVERIFY(drawer->property("width").toReal() >= 350);

    auto *area = qobject_cast<QQuickItem *>(m_app.find("pageLoader"));
    QVERIFY(area);
    const QRectF pageArea = area->mapRectToScene(area->boundingRect());
    QStringList problems;
    for (const Shown &shown : shownItems(page, pageArea)) {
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
        if (label && item->property("truncated").toBool() && !toolTipGives(item, text))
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
    QVERIFY2(problems.isEmpty(), qPrintable(key + QStringLiteral(":\n") + problems.join(u'\n')));
}

void TestPageLayout::schemaTextsFollowTheLanguage()
{
    QQuickItem *page = showPage(QStringLiteral("alarmSetup"));
    QVERIFY(page);
    const auto textsShown = [&page] {
        QStringList texts;
        for (const Shown &shown : shownItems(page, QRectF(-1e9, -1e9, 2e9, 2e9)))
            texts += shown.item->property("text").toString();
        return texts;
    };
    QTRY_VERIFY(textsShown().contains(QStringLiteral("Auto Acknowledge")));

    // The language changes while the page is shown, as the language menu does it.
    HintTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    m_graph->view->engine()->retranslate();
    QTRY_VERIFY(textsShown().contains(QStringLiteral("Automatisch quittieren")));
    QVERIFY(!textsShown().contains(QStringLiteral("Auto Acknowledge")));

    // The heading of the chosen gauge's type settings follows too, as the gauge list's title of
    // the gauge does (the display's first gauge is an image).
    page = showPage(QStringLiteral("displayScreenSetup"));
    QVERIFY(page);
    QTRY_VERIFY(textsShown().contains(QStringLiteral("Bild - logo.png")));
    QTRY_VERIFY(textsShown().contains(QStringLiteral("Bild")));
    QVERIFY(!textsShown().contains(QStringLiteral("Image")));

    // A choice list of an enumeration shows its values' labels in the language too.
    page = showPage(QStringLiteral("canBus"));
    QVERIFY(page);
    QTRY_VERIFY(textsShown().contains(QStringLiteral("500 kBit/s")));

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    m_graph->view->engine()->retranslate();
    QTRY_VERIFY(textsShown().contains(QStringLiteral("500 kbit/s")));
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestPageLayout>(argc, argv);
}

#include "tst_pagelayout.moc"
