#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "pagekeys.h"
#include "pagecontrols.h"
#include "pagepresenter.h"
#include "sampleconfig.h"
#include "sceneplacement.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "toastmanager.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::visibleItems;

namespace {

using TestSupport::pageKeys;
using TestSupport::scrolls;

// The window's default size.
const QSize windowSize(1250, 720);

// An item's own rectangle: a text input's bounding rectangle is its text's.
QRectF extent(const QQuickItem *item)
{
    return QRectF(0, 0, item->width(), item->height());
}

// An item a user operates with the mouse or the keys. The parts of a control (the text of a spin
// box, a combo box's field) are not controls of their own.
bool isControl(QQuickItem *item)
{
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")
        || item->inherits("QQuickSpinBox") || item->inherits("QQuickSlider")
        || item->inherits("QQuickRangeSlider") || item->inherits("QQuickDial"))
        return true;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    return item->activeFocusOnTab() && !item->inherits("QQuickFlickable");
}

// A control shown, with the part of the scene it may draw in: the intersection of the area given
// and its clipping ancestors, widened again along the directions in which a flickable around it
// scrolls (what is cut off there, the user scrolls to).
struct Placed
{
    QQuickItem *control;
    QRectF room;
    // The item that narrowed the room last, for the messages.
    QQuickItem *clipper = nullptr;
};

// How far a control's room reaches: where a view around it scrolls it to, or what shows now.
enum class Room { Reachable, Drawn };

// The controls shown under root, each with its room; what lies under `skip` is left out.
QList<Placed> placedControls(QQuickItem *root, const QRectF &area, Room reach = Room::Reachable,
                             QQuickItem *skip = nullptr)
{
    QList<Placed> found;
    QList<Placed> pending { { root, area, nullptr } };
    const qreal far = 1e9;
    while (!pending.isEmpty()) {
        const Placed next = pending.takeFirst();
        QQuickItem *item = next.control;
        if (item == skip || !item->isVisible() || item->opacity() == 0)
            continue;
        QRectF room = next.room;
        QQuickItem *clipper = next.clipper;
        if (item->clip()) {
            const QRectF own = item->mapRectToScene(extent(item));
            if (!own.contains(room))
                clipper = item;
            room = room.intersected(own);
        }
        if (item != root && item->width() > 0 && item->height() > 0 && isControl(item)) {
            found.append({ item, room, clipper });
            continue;
        }
        if (reach == Room::Reachable && scrolls(item, Qt::Horizontal))
            room.setLeft(-far), room.setRight(far);
        if (reach == Room::Reachable && scrolls(item, Qt::Vertical))
            room.setTop(-far), room.setBottom(far);
        for (QQuickItem *child : item->childItems())
            pending.append({ child, room, clipper });
    }
    return found;
}

// A control for the messages: its object name, text or type, and the name of what holds it.
QString described(QQuickItem *control)
{
    QString name = control->objectName();
    if (name.isEmpty()) {
        const QString text = control->property("text").toString();
        name = !text.isEmpty() && !control->inherits("QQuickTextInput")
                ? u'"' + text.left(40) + u'"'
                : QString::fromLatin1(control->metaObject()->className()).section(u'_', 0, 0);
    }
    QString holder;
    for (QQuickItem *up = control->parentItem(); up && holder.isEmpty(); up = up->parentItem())
        holder = up->objectName();
    return holder.isEmpty() ? name : name + QStringLiteral(" in ") + holder;
}

QString shown(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The rectangle of a text item's own text, in the scene.
QRectF inkOf(QQuickItem *text)
{
    return text->mapRectToScene(
            TestSupport::textInk(text, text->property("effectiveHorizontalAlignment").toInt()));
}

// Where the middle of a text's first line is, down the scene.
qreal firstLineMiddle(QQuickItem *text)
{
    const QRectF ink = inkOf(text);
    const int lines = std::max(1, text->property("lineCount").toInt());
    return ink.top() + ink.height() / lines / 2;
}

bool isText(QQuickItem *item)
{
    return item->inherits("QQuickText") && item->isVisible() && item->opacity() > 0
            && !item->property("text").toString().trimmed().isEmpty();
}

// The text that labels a control from its left on the same row: the nearest text left of the
// control, or of an item around it, among that item's neighbours, up to the column the row
// stands in; null where none does.
QQuickItem *labelOf(QQuickItem *control)
{
    QQuickItem *around = control;
    for (int level = 0; level < 6 && around->parentItem(); ++level, around = around->parentItem()) {
        QQuickItem *holder = around->parentItem();
        const QRectF place = around->mapRectToScene(extent(around));
        QQuickItem *nearest = nullptr;
        qreal nearestRight = -1e9;
        for (QQuickItem *neighbour : holder->childItems()) {
            if (neighbour == around || !isText(neighbour))
                continue;
            const QRectF ink = inkOf(neighbour);
            const bool left = ink.right() <= place.left() + 1 && place.left() - ink.right() < 300;
            const bool beside = ink.top() < place.bottom() && ink.bottom() > place.top();
            if (left && beside && ink.right() > nearestRight) {
                nearest = neighbour;
                nearestRight = ink.right();
            }
        }
        if (nearest)
            return nearest;
        // Past the row: what stands above or below is no label of it.
        if (holder->inherits("QQuickColumnLayout") || holder->inherits("QQuickColumn")
            || holder->inherits("QQuickFlickable") || holder->inherits("QQuickItemView"))
            return nullptr;
    }
    return nullptr;
}

// Whether a control is a row of a list or grid view: as wide as the view, under its scroll bar
// by design; its own texts keep clear of the bar.
bool isRowOfAView(QQuickItem *control)
{
    QQuickItem *content = control->parentItem();
    return content && content->parentItem() && content->parentItem()->inherits("QQuickItemView")
            && content == content->parentItem()->property("contentItem").value<QQuickItem *>();
}

// The texts a control shows: its own where it is a field, else the texts inside it that belong
// to no control within it.
QList<QQuickItem *> textsOf(QQuickItem *control)
{
    if (control->inherits("QQuickTextInput") || control->inherits("QQuickTextEdit"))
        return { control };
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending = control->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() == 0 || isControl(item))
            continue;
        if ((item->inherits("QQuickText") || item->inherits("QQuickTextInput"))
            && !item->property("text").toString().trimmed().isEmpty())
            found.append(item);
        pending.append(item->childItems());
    }
    return found;
}

// Where a text item draws its text in the scene; a field's text is cut to the field, which scrolls
// a text longer than itself.
QRectF textInScene(QQuickItem *text)
{
    QRectF ink = TestSupport::textInk(text, text->property("effectiveHorizontalAlignment").toInt());
    if (text->inherits("QQuickTextInput") || text->inherits("QQuickTextEdit"))
        ink = ink.intersected(extent(text));
    return text->mapRectToScene(ink);
}

// A scroll bar that shows, with the flickable it scrolls, where it can scroll.
struct Bar
{
    QQuickItem *bar;
    QQuickItem *flickable;
    Qt::Orientation orientation;
};

QList<Bar> scrollBarsUnder(QQuickItem *root)
{
    QList<Bar> bars;
    for (QQuickItem *item : visibleItems(root)) {
        if (!item->inherits("QQuickScrollBar") || item->opacity() == 0
            || item->property("size").toReal() >= 1.0)
            continue;
        QQuickItem *flickable = item->parentItem();
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        if (flickable)
            bars.append({ item, flickable, Qt::Orientation(item->property("orientation").toInt()) });
    }
    return bars;
}

bool isUnder(QQuickItem *item, QQuickItem *ancestor)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// How far two rectangles overlap along one direction.
qreal overlap(const QRectF &a, const QRectF &b, Qt::Orientation along)
{
    return along == Qt::Horizontal ? std::min(a.right(), b.right()) - std::max(a.left(), b.left())
                                   : std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
}

// The flickable nearest to an item, up to `last`, that scrolls it in this direction; null where
// none does.
QQuickItem *scrollerOf(QQuickItem *item, QQuickItem *last, Qt::Orientation orientation)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (TestSupport::scrolls(up, orientation))
            return up;
        if (up == last)
            break;
    }
    return nullptr;
}

// What a scroll bar covers of the controls of its flickable. A bar covers a strip along one edge:
// a control that reaches into the strip across it lies under the bar wherever the user scrolls
// along it. A flickable that scrolls the control across the strip moves it out from under the
// bar, but for where it stops at its end: a control there that reaches into the strip lies under
// it, and so do the last rows of a view that reaches into it. A row of a view is as wide as the
// view, under its bar by design: its texts keep clear of the bar.
QStringList underScrollBars(const QList<Placed> &placed, const QList<Bar> &bars)
{
    QStringList faults;
    for (const Bar &b : bars) {
        // The direction across the strip: sideways for a vertical bar.
        const Qt::Orientation across = b.orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
        const QRectF strip = b.bar->mapRectToScene(extent(b.bar));
        const QString where = QStringLiteral("the %1 scroll bar of %2 (%3)")
                                      .arg(b.orientation == Qt::Vertical ? QStringLiteral("vertical")
                                                                         : QStringLiteral("horizontal"),
                                           described(b.flickable), shown(strip));
        for (const Placed &p : placed) {
            if (!isUnder(p.control, b.flickable) || isUnder(p.control, b.bar))
                continue;
            QQuickItem *scroller = scrollerOf(p.control, b.flickable, across);
            if (scroller && scroller->inherits("QQuickItemView")) {
                if (overlap(scroller->mapRectToScene(extent(scroller)), strip, across) > 0.5)
                    faults += QStringLiteral("the last rows of %1 lie under %2").arg(described(scroller), where);
                continue;
            }
            // Where the scroller stops at its end, the control stands this much further along.
            qreal shift = 0;
            QRectF scrolled;
            if (scroller) {
                const bool sideways = across == Qt::Horizontal;
                const qreal position = scroller->property(sideways ? "contentX" : "contentY").toReal();
                const qreal end = scroller->property(sideways ? "originX" : "originY").toReal()
                        + scroller->property(sideways ? "contentWidth" : "contentHeight").toReal()
                        - (sideways ? scroller->width() : scroller->height());
                shift = position - end;
                scrolled = scroller->mapRectToScene(extent(scroller));
            }
            QList<QRectF> parts;
            if (isRowOfAView(p.control)) {
                for (QQuickItem *text : textsOf(p.control))
                    parts.append(textInScene(text));
            } else {
                parts.append(p.control->mapRectToScene(extent(p.control)));
            }
            for (QRectF part : std::as_const(parts)) {
                part = part.intersected(p.room);
                if (part.isEmpty())
                    continue;
                if (scroller) {
                    part.translate(across == Qt::Horizontal ? QPointF(shift, 0) : QPointF(0, shift));
                    if (overlap(part, scrolled, across) <= 0.5)
                        continue;
                }
                if (overlap(part, strip, across) > 0.5) {
                    faults += QStringLiteral("%1 at %2 lies under %3%4")
                                      .arg(described(p.control), shown(part), where,
                                           scroller ? QStringLiteral(" where %1 stops at its end").arg(described(scroller))
                                                    : QString());
                    break;
                }
            }
        }
    }
    return faults;
}

// Whether every channel of two colours differs by no more than `tolerance`.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
            && std::abs(a.blue() - b.blue()) <= tolerance;
}

// How far apart two colours are, over the three channels.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}

/// The window as it is drawn: every control of every page within reach at every width of the live
/// data drawer, the buttons drawn alike, and every field level with its label.
class TestWindowDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyControlWithinReach_data();
    void everyControlWithinReach();
    void buttonsDrawnAlike_data();
    void buttonsDrawnAlike();
    void fieldsLevelWithTheirLabels_data();
    void fieldsLevelWithTheirLabels();

private:
    /// The dialog open in the window's overlay, the topmost; null when none is.
    QObject *openDialog() const;
    /// A colour of the window's style, by its name in Style.qml.
    QColor styleColour(const char *name) const;
    /// The drawer's width at its widest or narrowest, its strip included.
    qreal drawerWidth(bool widest) const;
    /// The drawer dragged by its handle, as a user widens or narrows it, to its width `wanted`.
    bool dragDrawerTo(qreal wanted);
    /// A fresh frame drawn, with what is laid out for it.
    QImage frame();
    /// Chooses an element in each list of the page that shows none chosen, down to the lists of
    /// the elements chosen; whether any was chosen.
    bool chooseInEveryList(QQuickItem *page);
    /// Calls `visit` with an element of each list of the page chosen: the one a list shows, or its
    /// first where it shows none; in a list whose titles stand under headings (a screen's gauges
    /// by their type), the first of each heading in turn, which each show an editor of their own.
    void inEveryChoice(QQuickItem *page, const std::function<void()> &visit);
    QQuickItem *find(const char *objectName) const
    {
        return qobject_cast<QQuickItem *>(m_app.find(objectName));
    }

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::WindowFixture;

void TestWindowDrawing::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication([](QSettings &settings) {
        settings.setValue(QStringLiteral("settings/liveDrawerClosed"), false);
    }));
    m_graph->view->resize(windowSize);
    WAIT_COMPARE(m_graph->view->size(), windowSize);
    WAIT_VERIFY(m_graph->config->deviceRoot()->hasMessage());
    QQuickItem *drawer = find("liveDrawer");
    QVERIFY(drawer);
    WAIT_VERIFY(drawer->isVisible());
    QCOMPARE(drawer->property("closed").toBool(), false);
    // A configuration as a user's would look, with something in every section shown.
    m_app.mount(TestSupport::sampleFunctionConfig());
}

void TestWindowDrawing::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QImage TestWindowDrawing::frame()
{
    // What is queued first and the rows the views make ahead, then a frame laid out and drawn:
    // the items stand where it shows them, and no row just made lies unlaid over another.
    QCoreApplication::processEvents();
    if (!m_app.settle())
        QTest::qFail("the views did not finish making their rows ahead", __FILE__, __LINE__);
    return m_graph->view->grabWindow().convertToFormat(QImage::Format_RGB32);
}

qreal TestWindowDrawing::drawerWidth(bool widest) const
{
    QQuickItem *drawer = find("liveDrawer");
    return drawer->property("stripWidth").toReal()
            + drawer->property(widest ? "maximumContentWidth" : "minimumContentWidth").toReal();
}

bool TestWindowDrawing::dragDrawerTo(qreal wanted)
{
    QQuickItem *drawer = find("liveDrawer");
    QQuickItem *pages = find("pageLoader");
    if (!drawer || !pages)
        return false;
    frame();
    if (std::abs(drawer->width() - wanted) < 0.5)
        return true;
    // The handle lies between the page area and the drawer.
    const QRectF drawn = drawer->mapRectToScene(extent(drawer));
    const QPoint grip(qRound(drawn.left()) - 2, qRound(drawn.center().y()));
    const QPoint to(grip.x() + qRound(drawer->width() - wanted), grip.y());
    QWindow *window = m_graph->view.get();
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, grip + (to - grip) * i / steps);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    // Away from every control, so that nothing shows hovered.
    QTest::mouseMove(window, QPoint(2, windowSize.height() - 2));
    const bool there = TestSupport::waitForState([&] { return std::abs(drawer->width() - wanted) < 0.5; });
    frame();
    return there;
}

bool TestWindowDrawing::chooseInEveryList(QQuickItem *page)
{
    bool chose = false;
    // Each choice may show lists of its own: chosen in turn, down a few levels.
    for (int level = 0; level < 6; ++level) {
        bool more = false;
        for (QQuickItem *item : visibleItems(page)) {
            QQuickItem *editor = choosesElements(item) ? listEditorOf(item) : nullptr;
            if (editor && editor->property("count").toInt() > 0 && editor->property("currentIndex").toInt() < 0) {
                editor->setProperty("currentIndex", 0);
                more = true;
            }
            // A track file chosen shows its record beside the list.
            if (item->objectName() == QLatin1String("trackList") && item->property("count").toInt() > 0
                && page->property("selectedPath").toString().isEmpty()) {
                QMetaObject::invokeMethod(item, "positionViewAtBeginning");
                QQuickItem *row = nullptr;
                if (!TestSupport::waitForState([item] { return standsStill(item); }))
                    continue;
                QMetaObject::invokeMethod(item, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0));
                if (row) {
                    QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, {},
                                      row->mapToScene(QPointF(16, row->height() / 2)).toPoint());
                    more = true;
                }
            }
        }
        if (!more)
            break;
        chose = true;
        QQuickTest::qWaitForPolish(m_graph->view.get(), TestSupport::stateTimeoutMs());
    }
    return chose;
}

void TestWindowDrawing::inEveryChoice(QQuickItem *page, const std::function<void()> &visit)
{
    chooseInEveryList(page);
    visit();
    QList<QPointer<QQuickItem>> grouped;
    for (QQuickItem *item : visibleItems(page)) {
        QQuickItem *editor = choosesElements(item) ? listEditorOf(item) : nullptr;
        if (editor && !editor->property("groupBy").toString().isEmpty())
            grouped.append(editor);
    }
    for (const QPointer<QQuickItem> &editor : std::as_const(grouped)) {
        if (!editor)
            continue;
        const QString listPath = editor->property("listPath").toString();
        const QString field = editor->property("groupBy").toString();
        const auto type = ConfigurationPresenter::ConfigType(editor->property("configType").toInt());
        const int before = editor->property("currentIndex").toInt();
        QVariantList seen { m_graph->config->read(QStringLiteral("%1[%2].%3").arg(listPath).arg(before).arg(field), type) };
        for (int row = 0; row < editor->property("count").toInt() && editor; ++row) {
            const QVariant group = m_graph->config->read(QStringLiteral("%1[%2].%3").arg(listPath).arg(row).arg(field), type);
            if (seen.contains(group))
                continue;
            seen.append(group);
            editor->setProperty("currentIndex", row);
            QQuickTest::qWaitForPolish(m_graph->view.get(), TestSupport::stateTimeoutMs());
            chooseInEveryList(page);
            visit();
        }
        if (editor)
            editor->setProperty("currentIndex", before);
    }
}

void TestWindowDrawing::everyControlWithinReach_data()
{
    QTest::addColumn<QString>("key");
    // The drawer's width, its strip included.
    QTest::addColumn<qreal>("drawer");
    // At its widest and narrowest, and between them, where the page's lists had room for their
    // titles beside an element's editor but not for the editor's fields.
    for (const qreal drawer : { drawerWidth(true), qreal(486), drawerWidth(false) }) {
        for (const QString &key : pageKeys)
            QTest::addRow("%s, drawer %g px wide", qPrintable(key), drawer) << key << drawer;
    }
}

// Every control of every page, in every tab and with an element of each list chosen (and so
// every editor a choice shows), lies inside the page area and whatever clips it, or where a view
// around it scrolls it into sight, with its texts; and none lies under a scroll bar that covers
// it: at the widest and the narrowest drawer (and so at the narrowest and widest page) and
// between; the drawer's and the window's own controls too.
void TestWindowDrawing::everyControlWithinReach()
{
    QFETCH(QString, key);
    QFETCH(qreal, drawer);
    QQuickItem *drawerItem = find("liveDrawer");
    QVERIFY(drawerItem);
    QVERIFY2(dragDrawerTo(drawer), qPrintable(QStringLiteral("the drawer is %1 wide, not %2")
                                                     .arg(drawerItem->width()).arg(drawer)));
    QCOMPARE(m_graph->settings->liveDrawerWidth(), drawer);

    QQuickItem *page = m_app.showPage(key);
    QVERIFY2(page, qPrintable(key));
    QQuickItem *pages = find("pageLoader");
    QQuickItem *content = m_graph->view->contentItem();
    QStringList faults;
    const auto clipperName = [](const Placed &p) {
        if (!p.clipper)
            return QStringLiteral("the page area");
        return p.clipper->objectName().isEmpty() ? QString::fromLatin1(p.clipper->metaObject()->className())
                                                 : p.clipper->objectName();
    };
    TestSupport::inEveryTab(page, [&] {
        inEveryChoice(page, [&] {
            frame();
            const QRectF pageArea = pages->mapRectToScene(extent(pages));
            const QRectF window = content->mapRectToScene(extent(content));
            QList<Placed> placed = placedControls(page, pageArea);
            placed += placedControls(content, window, Room::Reachable, pages);
            for (const Placed &p : std::as_const(placed)) {
                const QRectF rect = p.control->mapRectToScene(extent(p.control));
                const QRectF seen = rect.intersected(p.room);
                if (seen.width() < rect.width() - 1 || seen.height() < rect.height() - 1) {
                    faults += QStringLiteral("%1 at %2 shows only %3 (cut by %4)")
                                      .arg(described(p.control), shown(rect), shown(seen), clipperName(p));
                    continue;
                }
                for (QQuickItem *text : textsOf(p.control)) {
                    const QRectF ink = textInScene(text);
                    const QRectF inkSeen = ink.intersected(p.room);
                    if (ink.isValid() && (inkSeen.width() < ink.width() - 1 || inkSeen.height() < ink.height() - 1))
                        faults += QStringLiteral("%1: its text \"%2\" at %3 shows only %4 (cut by %5)")
                                          .arg(described(p.control), text->property("text").toString().left(40),
                                               shown(ink), shown(inkSeen), clipperName(p));
                }
            }
            faults += underScrollBars(placed, scrollBarsUnder(content));
        });
    });
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 with the drawer %2 px wide:\n").arg(key).arg(drawer)
                                          + faults.join(u'\n')));
}

QObject *TestWindowDrawing::openDialog() const
{
    QObject *open = nullptr;
    for (QQuickItem *layer : m_graph->view->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *item : layer->childItems()) {
            // A popup's item in the overlay belongs to the popup.
            if (item->inherits("QQuickPopupItem") && item->isVisible() && item->parent()
                && item->parent()->inherits("QQuickDialog"))
                open = item->parent();
        }
    }
    return open;
}

QColor TestWindowDrawing::styleColour(const char *name) const
{
    QQmlComponent component(m_graph->view->engine());
    component.setData(QByteArrayLiteral("import QtQuick\nimport Tavrel.UIComponents\nQtObject { property color colour: Style.")
                              + name + QByteArrayLiteral(" }"),
                      QUrl());
    const std::unique_ptr<QObject> style(component.create());
    return style ? style->property("colour").value<QColor>() : QColor();
}

void TestWindowDrawing::buttonsDrawnAlike_data()
{
    QTest::addColumn<QString>("key");
    // What opens a dialog the page makes only when it is asked for.
    QTest::addColumn<QString>("opener");
    for (const QString &key : pageKeys)
        QTest::newRow(qPrintable(key)) << key << QString();
    QTest::newRow("tables, the axes' setup") << "tables" << "configureAxesButton";
    QTest::newRow("user channels, the colour picker") << "userChannels" << "colourSwatch";
    // The list of warnings and errors the bell in the window's corner opens.
    QTest::newRow("warnings and errors") << QString() << QString();
}

// Every push button of every page, in every tab, and of the window's own lists is drawn as the
// others are: the style's button face and, on it, its text in the style's colour for a button
// that can or cannot be pressed.
void TestWindowDrawing::buttonsDrawnAlike()
{
    QFETCH(QString, key);
    QFETCH(QString, opener);
    // None left open by a row before, covering the window.
    while (QPointer<QObject> dialog = openDialog()) {
        QMetaObject::invokeMethod(dialog, "close");
        // One made when asked for goes as it closes.
        WAIT_VERIFY(!dialog || !dialog->property("visible").toBool());
    }
    QVERIFY(dragDrawerTo(drawerWidth(false)));
    const QColor face = styleColour("colorBackgroundAlt");
    const QColor ink = styleColour("colorForegroundActive");
    const QColor inkDisabled = styleColour("colorForegroundDisabled");
    QVERIFY(face.isValid() && ink.isValid() && inkDisabled.isValid());

    QStringList faults;
    int checked = 0;
    const auto check = [&](QQuickItem *root) {
        const QImage image = frame();
        const QRectF window(QPointF(0, 0), QSizeF(image.size()));
        for (const Placed &p : placedControls(root, window, Room::Drawn)) {
            QQuickItem *button = p.control;
            if (!button->inherits("QQuickButton"))
                continue;
            const QRectF rect = button->mapRectToScene(extent(button));
            if (!p.room.contains(rect) || !window.contains(rect))
                continue;
            // The face beside the text, inside the border, at mid height.
            const int middle = qRound(button->height() / 2);
            const QColor left = image.pixelColor(button->mapToScene(QPointF(4, middle)).toPoint());
            const QColor right = image.pixelColor(button->mapToScene(QPointF(button->width() - 5, middle)).toPoint());
            ++checked;
            if (!near(left, face, 2) || !near(right, face, 2)) {
                faults += QStringLiteral("%1: its face is %2, not %3")
                                  .arg(described(button), left.name(), face.name());
                continue;
            }
            // The text: the pixels that differ most from the face are the text's own colour.
            auto *label = button->property("contentItem").value<QQuickItem *>();
            if (!label || button->property("text").toString().trimmed().isEmpty())
                continue;
            const QRect letters = label->mapRectToScene(extent(label)).toAlignedRect() & rect.toAlignedRect();
            QColor strongest = face;
            for (int y = letters.top(); y <= letters.bottom(); ++y) {
                for (int x = letters.left(); x <= letters.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (distance(pixel, face) > distance(strongest, face))
                        strongest = pixel;
                }
            }
            const QColor wanted = button->isEnabled() ? ink : inkDisabled;
            if (!near(strongest, wanted, 48))
                faults += QStringLiteral("%1: its text is drawn in %2, not %3")
                                  .arg(described(button), strongest.name(), wanted.name());
        }
    };

    if (key.isEmpty()) {
        // A warning, so that the list has something to clear.
        ToastManager::instance()->show(QStringLiteral("A warning the list keeps"), ToastManager::Warning);
        QQuickItem *overlay = find("toastOverlay");
        QQuickItem *bell = find("notificationBell");
        QQuickItem *list = find("notificationLog");
        QVERIFY(overlay && bell && list);
        auto *kept = overlay->property("notificationLog").value<QObject *>();
        QVERIFY(kept);
        WAIT_VERIFY(kept->property("count").toInt() > 0);
        frame();
        QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, {}, TestSupport::centreOf(bell));
        WAIT_VERIFY(list->isVisible());
        QTest::mouseMove(m_graph->view.get(), QPoint(2, windowSize.height() - 2));
        check(list);
        QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, {}, TestSupport::centreOf(bell));
        WAIT_VERIFY(!list->isVisible());
        QVERIFY(checked > 0);
    } else {
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        if (opener.isEmpty()) {
            TestSupport::inEveryTab(page, [&] { check(page); });
        } else {
            // Reached with the keys, which bring it into view, and opened with Space.
            QQuickItem *button = nullptr;
            WAIT_VERIFY((button = TestSupport::itemNamed(page, opener)));
            button->forceActiveFocus(Qt::TabFocusReason);
            frame();
            QTest::keyClick(m_graph->view.get(), Qt::Key_Space);
        }
        // The page's dialogs, each open: their answers are buttons too.
        // A dialog made when asked for, once it opens in the window's overlay.
        QObject *asked = nullptr;
        if (!opener.isEmpty()) {
            WAIT_VERIFY((asked = openDialog()));
        }
        QList<QObject *> dialogs { asked };
        if (!asked) {
            dialogs.clear();
            for (QObject *object : page->findChildren<QObject *>()) {
                if (object->inherits("QQuickDialog"))
                    dialogs.append(object);
            }
        }
        for (const QPointer<QObject> dialog : std::as_const(dialogs)) {
            QMetaObject::invokeMethod(dialog, "open");
            WAIT_VERIFY(dialog->property("opened").toBool());
            auto *footer = dialog->property("footer").value<QQuickItem *>();
            QVERIFY(footer);
            QTest::mouseMove(m_graph->view.get(), QPoint(2, windowSize.height() - 2));
            check(footer);
            QMetaObject::invokeMethod(dialog, "close");
            WAIT_VERIFY(!dialog || !dialog->property("visible").toBool());
        }
        // The dialog asked for has its answers.
        if (asked)
            QVERIFY(checked > 0);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestWindowDrawing::fieldsLevelWithTheirLabels_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("widest");
    for (const bool widest : { true, false }) {
        for (const QString &key : pageKeys) {
            QTest::addRow("%s, drawer at its %s", qPrintable(key), widest ? "widest" : "narrowest")
                    << key << widest;
        }
    }
}

// Every control of one line on every page, in every tab, stands level with the text that labels
// it from its left: a box's square and a field's middle with the middle of the label's first line.
// A box with a text of its own stands level with that text.
void TestWindowDrawing::fieldsLevelWithTheirLabels()
{
    QFETCH(QString, key);
    QFETCH(bool, widest);
    // Labels wrap to more lines on a narrower page.
    QVERIFY(dragDrawerTo(drawerWidth(widest)));
    QQuickItem *page = m_app.showPage(key);
    QVERIFY2(page, qPrintable(key));
    QStringList faults;
    TestSupport::inEveryTab(page, [&] {
        const QImage image = frame();
        const QRectF window(QPointF(0, 0), QSizeF(image.size()));
        for (const Placed &p : placedControls(page, window, Room::Drawn)) {
            QQuickItem *control = p.control;
            const QRectF rect = control->mapRectToScene(extent(control));
            // Lists, tables and boxes of several lines have no one middle.
            if (rect.height() > 40 || !p.room.contains(rect) || control->inherits("QQuickTextEdit"))
                continue;
            const bool box = control->inherits("QQuickCheckBox") || control->inherits("QQuickRadioButton")
                    || control->inherits("QQuickSwitch");
            auto *indicator = box ? control->property("indicator").value<QQuickItem *>() : nullptr;
            const qreal middle = indicator ? indicator->mapRectToScene(extent(indicator)).center().y()
                                           : rect.center().y();
            auto *own = box ? control->property("contentItem").value<QQuickItem *>() : nullptr;
            QQuickItem *label = own && isText(own) ? own : labelOf(control);
            if (!label)
                continue;
            const qreal offset = middle - firstLineMiddle(label);
            if (std::abs(offset) > 2) {
                faults += QStringLiteral("%1 stands %2 px %3 its label \"%4\"")
                                  .arg(described(control))
                                  .arg(std::abs(offset), 0, 'f', 1)
                                  .arg(offset > 0 ? QStringLiteral("below") : QStringLiteral("above"),
                                       label->property("text").toString().left(40));
            }
        }
    });
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(key + QStringLiteral(":\n") + faults.join(u'\n')));
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestWindowDrawing>(argc, argv, true);
}

#include "tst_windowdrawing.moc"
