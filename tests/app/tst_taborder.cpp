#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "delegateviews.h"
#include "focusscroller.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "queuedinput.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "tableeditors.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <cmath>

#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::centreOf;
using TestSupport::contentOf;
using TestSupport::isView;
using TestSupport::viewName;
using TestSupport::inEveryTab;
using TestSupport::itemNamed;
using TestSupport::pageKeys;
using TestSupport::standsStill;
using TestSupport::stateTimeoutMs;
using TestSupport::typeInto;
using TestSupport::visibleItems;
using TestSupport::waitForState;
using TestSupport::WindowFixture;

namespace {

// The window's default size.
const QSize windowSize(1250, 720);
// The axes the user generates in the table's setup: 11 breakpoints each.
const int side = 11;

// Every table the pages show, by the page, the tab bar and tab that show it (none for a page
// without), and the table's path.
struct TableShown
{
    const char *page;
    const char *tabs;
    int tab;
    const char *path;
};
const TableShown tablesShown[] = {
    { "shiftLightView", "", 0, "shiftPattern.brightnessScaleTable" },
    { "pidControlConfig", "pidTableTabs", 0, "pidControllers.controllers[0].feedForwardTable" },
    { "pidControlConfig", "pidTableTabs", 1, "pidControllers.controllers[0].pGainTable" },
    { "pidControlConfig", "pidTableTabs", 2, "pidControllers.controllers[0].iGainTable" },
    { "pidControlConfig", "pidTableTabs", 3, "pidControllers.controllers[0].dGainTable" },
    { "pidControlConfig", "pidTableTabs", 4, "pidControllers.controllers[0].awGainTable" },
    { "tables", "", 0, "tableChannels.tableChannels[0].table" },
};

QString named(const TableShown &table)
{
    return QLatin1String(table.page) + QStringLiteral(" › ") + QLatin1String(table.path);
}

// An item's own rectangle: a text input's bounding rectangle is its text's.
QRectF extent(const QQuickItem *item)
{
    return QRectF(0, 0, item->width(), item->height());
}

bool within(const QQuickItem *item, const QQuickItem *around)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up == around)
            return true;
    }
    return false;
}

// The controls Tab stops at under root, in the window's tree order: shown and enabled, and only
// under shown and enabled items.
void collectStops(QQuickItem *item, QList<QQuickItem *> &stops)
{
    if (!item->isVisible())
        return;
    if (item->activeFocusOnTab() && item->isEnabled())
        stops.append(item);
    if (!item->isEnabled())
        return;
    for (QQuickItem *child : item->childItems())
        collectStops(child, stops);
}

// The popup that holds the item, within which Tab goes round; null outside any.
QQuickItem *popupAround(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return up;
    }
    return nullptr;
}

// The control Tab reaches past everything `item` holds (forward) or before it, in the window's
// order, going round at its ends (or those of the popup that holds it).
QQuickItem *stopPast(QQuickWindow *window, QQuickItem *item, bool forward)
{
    QList<QQuickItem *> stops;
    QQuickItem *popup = popupAround(item);
    collectStops(popup ? popup : window->contentItem(), stops);
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (within(stops.at(i), item)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0 || stops.size() == last - first + 1)
        return nullptr;
    return forward ? stops.at((last + 1) % stops.size()) : stops.at((first - 1 + stops.size()) % stops.size());
}

QString described(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("nothing");
    QString name = item->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0);
    QString holder;
    for (QQuickItem *up = item->parentItem(); up && holder.isEmpty(); up = up->parentItem())
        holder = up->objectName();
    return holder.isEmpty() ? name : name + QStringLiteral(" in ") + holder;
}

// The table editor around its cells.
QQuickItem *editorOf(QQuickItem *cells)
{
    QQuickItem *editor = cells;
    while (editor && !editor->property("surfaceShown").isValid())
        editor = editor->parentItem();
    return editor;
}

QQuickItem *cellAt(QQuickItem *cells, int row, int column)
{
    QQuickItem *cell = nullptr;
    QMetaObject::invokeMethod(cells, "itemAtCell", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(QPoint, QPoint(column, row)));
    return cell;
}

QQuickItem *inputAt(QQuickItem *cells, int row, int column)
{
    QQuickItem *cell = cellAt(cells, row, column);
    return cell ? itemNamed(cell, QStringLiteral("tableCellInput")) : nullptr;
}

// Whether the cell shows whole in the table's view.
bool wholeInView(QQuickItem *cells, QQuickItem *cell)
{
    const QRectF rect = cell->mapRectToItem(cells, extent(cell));
    return rect.left() >= -0.5 && rect.right() <= cells->width() + 0.5 && rect.top() >= -0.5
            && rect.bottom() <= cells->height() + 0.5;
}

// The table's view scrolled sideways to `x`, laid out there with the cells it shows made.
bool scrollTo(QQuickWindow *window, QQuickItem *cells, qreal x)
{
    // Scrolled again where a layout of the table still due (its values changed) takes it back.
    return waitForState([&] {
        if (std::abs(cells->property("contentX").toReal() - x) >= 0.5)
            cells->setProperty("contentX", x);
        return QQuickTest::qWaitForPolish(window, stateTimeoutMs()) && cellAt(cells, 0, qRound(x) == 0 ? 0 : side - 1)
                && standsStill(cells) && std::abs(cells->property("contentX").toReal() - x) < 0.5;
    });
}

qreal rightEnd(QQuickItem *cells)
{
    return qMax<qreal>(0, cells->property("contentWidth").toReal() - cells->width());
}

bool isTable(const QQuickItem *view)
{
    return view->inherits("QQuickTableView");
}

// The view's model in the order Tab goes: a list's rows, a table's cells row by row.
int modelSize(QQuickItem *view)
{
    return isTable(view) ? view->property("rows").toInt() * view->property("columns").toInt()
                         : view->property("count").toInt();
}

// The delegate the view made for a place of that order, made and brought into view if `make`.
QQuickItem *delegateAt(QQuickItem *view, int position, bool make)
{
    QQuickItem *made = nullptr;
    if (isTable(view)) {
        const int columns = view->property("columns").toInt();
        const QPoint cell(position % columns, position / columns);
        made = cellAt(view, cell.y(), cell.x());
        if (make && !made) {
            // TableView.Contain
            const int contain = 0x02000;
            QMetaObject::invokeMethod(view, "positionViewAtCell", Q_ARG(QPoint, cell), QGenericArgument("PositionMode", &contain));
            QMetaObject::invokeMethod(view, "forceLayout");
            made = cellAt(view, cell.y(), cell.x());
        }
        return made;
    }
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, made), Q_ARG(int, position));
    if (make && !made) {
        // ListView.Contain
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, position), Q_ARG(int, 4));
        QMetaObject::invokeMethod(view, "forceLayout");
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, made), Q_ARG(int, position));
    }
    return made;
}

// A control of a view's delegate: the delegate's place in the model's order, which of the
// delegate's controls it is, and how many the delegate holds.
struct Stop
{
    int position = -1;
    int ordinal = -1;
    int ordinals = 0;
};

Stop stopIn(QQuickItem *view, QQuickItem *item)
{
    QQuickItem *content = contentOf(view);
    QQuickItem *delegate = item;
    while (delegate && delegate->parentItem() != content)
        delegate = delegate->parentItem();
    if (!delegate)
        return {};
    Stop stop;
    for (int position = 0, size = modelSize(view); position < size && stop.position < 0; ++position) {
        if (delegateAt(view, position, false) == delegate)
            stop.position = position;
    }
    QList<QQuickItem *> stops;
    collectStops(delegate, stops);
    QQuickItem *control = item;
    while (control && !control->activeFocusOnTab())
        control = control->parentItem();
    stop.ordinal = int(stops.indexOf(control));
    stop.ordinals = int(stops.size());
    return stop;
}

// The view made its delegates in another order than the model's: scrolled to its end, then back.
bool mixMade(QQuickWindow *window, QQuickItem *view)
{
    for (const bool end : { true, false }) {
        if (isTable(view)) {
            view->setProperty("contentX", end ? qMax<qreal>(0, view->property("contentWidth").toReal() - view->width()) : 0.0);
            view->setProperty("contentY", end ? qMax<qreal>(0, view->property("contentHeight").toReal() - view->height()) : 0.0);
        } else {
            QMetaObject::invokeMethod(view, end ? "positionViewAtEnd" : "positionViewAtBeginning");
        }
        if (!QQuickTest::qWaitForPolish(window, stateTimeoutMs()))
            return false;
    }
    return true;
}

// Whether the item shows whole within the view, or fills it where the view is too small for it.
bool shownIn(QQuickItem *view, QQuickItem *item)
{
    const QRectF rect = item->mapRectToItem(view, extent(item));
    const QRectF bounds = extent(view).adjusted(-0.5, -0.5, 0.5, 0.5);
    const bool across = rect.width() > view->width() ? rect.left() <= 0.5 || rect.right() >= view->width() - 0.5
                                                      : rect.left() >= bounds.left() && rect.right() <= bounds.right();
    const bool down = rect.height() > view->height() ? rect.top() <= 0.5 || rect.bottom() >= view->height() - 0.5
                                                      : rect.top() >= bounds.top() && rect.bottom() <= bounds.bottom();
    return across && down;
}

// Whether any delegate the view makes for a place in [from, to) holds a control.
bool holdsControls(QQuickItem *view, int from, int to)
{
    for (int position = from; position < to; ++position) {
        QList<QQuickItem *> stops;
        if (QQuickItem *delegate = delegateAt(view, position, true))
            collectStops(delegate, stops);
        if (!stops.isEmpty())
            return true;
    }
    return false;
}

using Table = QList<QList<double>>;

QString rowText(const QList<double> &row)
{
    QStringList values;
    for (const double value : row)
        values << QString::number(value);
    return values.join(u',');
}

}

/// Tab and Shift+Tab in a view that makes its delegates as they come into view go in the model's
/// order, whichever delegates the view has made and in whatever order it made them: in a table
/// the next cell of the row, then the first of the next row, as in a spreadsheet, each brought
/// into view; out of the view after its last delegate, and into it at its first.
class TestTabOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    // Typed values with Tab or Shift+Tab between them land in the cells in the model's order,
    // from a cell right of the first columns shown (or left of the last) across the view's edge
    // and on to the next (or the previous) row, typed or queued, also once the view was scrolled
    // sideways and back: every table of every page, read back from the document.
    void typingWithTabFillsTheCellsInOrder_data();
    void typingWithTabFillsTheCellsInOrder();
    // Tab from the control before a table enters it at its first cell, though the view shows the
    // other end; Shift+Tab from the control after it at its last; and from there the keys go back
    // out to those controls.
    void tabEntersAndLeavesATableAtItsEnds_data();
    void tabEntersAndLeavesATableAtItsEnds();
    // The tables above are every table the pages show, in every tab.
    void everyTableIsWalked();
    // Tab from the control before each view whose delegates hold controls goes through them in
    // the model's order, once the view made them in another order (scrolled to its end and
    // back), and on to the control after it; Shift+Tab from there comes back to the last: every
    // such view of every page, the table's axis setup too, with the rows made as they come into
    // view and made ahead of it.
    void tabGoesThroughEveryViewInItsModelsOrder_data();
    void tabGoesThroughEveryViewInItsModelsOrder();

private:
    QQuickWindow *window() const { return m_graph->view.get(); }
    // The table shown, its cells laid out at 11 by 11 with every value 0 and its surface shown;
    // null with the reason in `fault`.
    QQuickItem *showTable(const TableShown &shown, QString *fault);
    Table read(QQuickItem *editor) const;
    // Tab and Shift+Tab through one view; empty where they went in the model's order, else what
    // went wrong.
    QString walkView(QQuickItem *view);
    QString differences(const Table &got, const Table &wanted) const;

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

void TestTabOrder::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    m_graph->view->resize(windowSize);
    WAIT_COMPARE(m_graph->view->size(), windowSize);
    // Every table editor shown.
    QVERIFY(TestSupport::mountEveryTableEditor(m_app));
    ConfigurationPresenter *config = m_graph->config.get();
    for (const TableShown &table : tablesShown)
        config->modify(ConfigurationCommand::TableResize, QLatin1String(table.path), QSize(side, side));
}

void TestTabOrder::init()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.activate());
}

void TestTabOrder::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QQuickItem *TestTabOrder::showTable(const TableShown &shown, QString *fault)
{
    QQuickItem *page = m_app.showPage(QLatin1String(shown.page));
    if (!page) {
        *fault = QStringLiteral("the page did not show");
        return nullptr;
    }
    if (*shown.tabs) {
        QQuickItem *tabs = nullptr;
        QQuickItem *button = nullptr;
        if (!waitForState([&] { return (tabs = itemNamed(page, QLatin1String(shown.tabs))); })
            || !QMetaObject::invokeMethod(tabs, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, shown.tab))
            || !button) {
            *fault = QStringLiteral("the page shows no tab %1 of %2").arg(shown.tab).arg(QLatin1String(shown.tabs));
            return nullptr;
        }
        tabs->setProperty("currentIndex", shown.tab);
        QMetaObject::invokeMethod(button, "clicked");
    }
    QQuickItem *cells = nullptr;
    QQuickItem *editor = nullptr;
    const bool found = waitForState([&] {
        for (QQuickItem *item : visibleItems(page)) {
            if (item->objectName() == QLatin1String("tableCells") && (editor = editorOf(item))
                && editor->property("path").toString() == QLatin1String(shown.path)) {
                cells = item;
                return true;
            }
        }
        return false;
    });
    if (!found) {
        *fault = QStringLiteral("the page shows no table of that path");
        return nullptr;
    }
    // The keys on the table's first button, as after a click there: the table scrolls as the
    // user scrolls it, and a click on a cell gives the keys to it.
    QQuickItem *button = itemNamed(editor, QStringLiteral("configureAxesButton"));
    if (!button) {
        *fault = QStringLiteral("the table shows no Configure Axes button");
        return nullptr;
    }
    button->forceActiveFocus(Qt::OtherFocusReason);
    // Generated axes of 11 breakpoints each, and the values all 0.
    ConfigurationPresenter *config = m_graph->config.get();
    const QString path = QLatin1String(shown.path);
    const auto type = ConfigurationPresenter::ConfigType(editor->property("configType").toInt());
    config->modify(ConfigurationCommand::TableResize, path, QSize(side, side), type);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const QString cell = path + QStringLiteral(".rows[%1].columns[%2]").arg(row).arg(column);
            if (config->read(cell, type).toDouble() != 0)
                config->modify(ConfigurationCommand::Edit, cell, 0.0, type);
        }
    }
    editor->setProperty("surfaceShown", true);
    if (!waitForState([&] {
            return cells->property("rows").toInt() == side && cells->property("columns").toInt() == side
                    && standsStill(cells);
        })) {
        *fault = QStringLiteral("the table was never laid out at %1 by %1").arg(side);
        return nullptr;
    }
    if (!scrollTo(window(), cells, 0)) {
        *fault = QStringLiteral("the table never showed its first column");
        return nullptr;
    }
    return cells;
}

Table TestTabOrder::read(QQuickItem *editor) const
{
    const QString path = editor->property("path").toString();
    const auto type = ConfigurationPresenter::ConfigType(editor->property("configType").toInt());
    Table table;
    for (int row = 0; row < side; ++row) {
        QList<double> values;
        for (int column = 0; column < side; ++column)
            values << m_graph->config->read(path + QStringLiteral(".rows[%1].columns[%2]").arg(row).arg(column), type).toDouble();
        table << values;
    }
    return table;
}

QString TestTabOrder::differences(const Table &got, const Table &wanted) const
{
    QStringList lines;
    for (int row = 0; row < side; ++row) {
        if (got.value(row) != wanted.value(row))
            lines << QStringLiteral("row %1 reads %2, not %3").arg(row).arg(rowText(got.value(row)), rowText(wanted.value(row)));
    }
    return lines.join(QStringLiteral("; "));
}

void TestTabOrder::typingWithTabFillsTheCellsInOrder_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("queued");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<bool>("backward");
    for (int table = 0; table < int(std::size(tablesShown)); ++table) {
        for (const bool backward : { false, true }) {
            for (const bool scrolled : { false, true }) {
                for (const bool queued : { false, true }) {
                    QTest::addRow("%s, %s, %s, %s", qPrintable(named(tablesShown[table])),
                                  backward ? "Shift+Tab" : "Tab", scrolled ? "after a sideways scroll" : "as shown",
                                  queued ? "queued" : "typed")
                            << table << queued << scrolled << backward;
                }
            }
        }
    }
}

void TestTabOrder::typingWithTabFillsTheCellsInOrder()
{
    QFETCH(int, table);
    QFETCH(bool, queued);
    QFETCH(bool, scrolled);
    QFETCH(bool, backward);
    QString fault;
    QQuickItem *cells = showTable(tablesShown[table], &fault);
    QVERIFY2(cells, qPrintable(fault));
    QQuickItem *editor = editorOf(cells);
    QVERIFY2(rightEnd(cells) > 0, "all the columns fit: the table does not scroll sideways at this size");

    // Forward from the last column the view shows whole at its left end, on past its edge and
    // into the next row; backward from the first it shows whole at its right end, in the second
    // row, on past the left edge and into the first row. Scrolled first, the view made its
    // columns of that end last.
    const qreal start = backward ? rightEnd(cells) : 0;
    if (scrolled) {
        QVERIFY(scrollTo(window(), cells, backward ? 0 : rightEnd(cells)));
    }
    QVERIFY(scrollTo(window(), cells, start));
    int column = -1;
    for (int c = 0; c < side; ++c) {
        QQuickItem *cell = cellAt(cells, 0, c);
        if (cell && wholeInView(cells, cell) && (column < 0 || !backward))
            column = c;
    }
    QVERIFY2(column > 0 && column < side - 1,
             qPrintable(QStringLiteral("The view shows column %1 whole at its end").arg(column)));
    const int row = backward ? 1 : 0;
    const int count = backward ? column + 4 : side - column + 3;
    Table wanted(side, QList<double>(side, 0));
    for (int i = 0, at = row * side + column; i < count; ++i, at += backward ? -1 : 1)
        wanted[at / side][at % side] = i + 1;

    QQuickItem *cell = cellAt(cells, row, column);
    QVERIFY(cell);
    FocusScroller::bringIntoView(cell);
    WAIT_VERIFY(standsStill(cell) && wholeInView(cells, cell));
    const QPoint at = centreOf(cell);
    const auto key = backward ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::KeyboardModifiers modifiers = backward ? Qt::ShiftModifier : Qt::NoModifier;
    if (queued) {
        TestSupport::QueuedInput input(window());
        input.click(at);
        for (int i = 1; i <= count; ++i)
            input.type(QString::number(i)).key(key, modifiers);
    } else {
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
        QQuickItem *input = itemNamed(cell, QStringLiteral("tableCellInput"));
        QVERIFY(input);
        WAIT_VERIFY(input->hasActiveFocus() && input->property("selectedText") == input->property("text"));
        // At a user's pace: the window lays out what each key changed before the next.
        for (int i = 1; i <= count; ++i) {
            typeInto(window(), QString::number(i));
            QTest::keyClick(window(), key, modifiers);
            QVERIFY(QQuickTest::qWaitForPolish(window(), stateTimeoutMs()));
        }
    }
    const bool filled = waitForState([&] { return read(editor) == wanted; });
    QVERIFY2(filled, qPrintable(differences(read(editor), wanted)));
}

void TestTabOrder::tabEntersAndLeavesATableAtItsEnds_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("queued");
    for (int table = 0; table < int(std::size(tablesShown)); ++table) {
        for (const bool queued : { false, true }) {
            QTest::addRow("%s, %s", qPrintable(named(tablesShown[table])), queued ? "queued" : "typed")
                    << table << queued;
        }
    }
}

void TestTabOrder::tabEntersAndLeavesATableAtItsEnds()
{
    QFETCH(int, table);
    QFETCH(bool, queued);
    QString fault;
    QQuickItem *cells = showTable(tablesShown[table], &fault);
    QVERIFY2(cells, qPrintable(fault));
    QQuickItem *editor = editorOf(cells);
    QVERIFY2(rightEnd(cells) > 0, "all the columns fit: the table does not scroll sideways at this size");
    QPointer<QQuickItem> before = stopPast(window(), cells, false);
    QPointer<QQuickItem> after = stopPast(window(), cells, true);
    QVERIFY(before && after);

    // In at the first cell with the view at its right end, a value typed there, and back out; then
    // in at the last cell with the view at its left end, and out again.
    for (const bool first : { true, false }) {
        QVERIFY(scrollTo(window(), cells, first ? rightEnd(cells) : 0));
        QPointer<QQuickItem> outside = first ? before : after;
        QVERIFY(outside);
        outside->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(window()->activeFocusItem(), outside.data());
        const int row = first ? 0 : side - 1;
        const QString value = first ? QStringLiteral("7") : QStringLiteral("9");
        const auto in = first ? Qt::Key_Tab : Qt::Key_Backtab;
        const auto out = first ? Qt::Key_Backtab : Qt::Key_Tab;
        const Qt::KeyboardModifiers inModifiers = first ? Qt::NoModifier : Qt::ShiftModifier;
        const Qt::KeyboardModifiers outModifiers = first ? Qt::ShiftModifier : Qt::NoModifier;
        if (queued) {
            TestSupport::QueuedInput(window()).key(in, inModifiers).type(value).key(out, outModifiers);
        } else {
            QTest::keyClick(window(), in, inModifiers);
            QVERIFY(QQuickTest::qWaitForPolish(window(), stateTimeoutMs()));
            QQuickItem *input = inputAt(cells, row, row);
            QVERIFY2(input && window()->activeFocusItem() == input,
                     qPrintable(QStringLiteral("The keys went to %1, not to the cell of row %2, column %2")
                                        .arg(described(window()->activeFocusItem())).arg(row)));
            WAIT_VERIFY(wholeInView(cells, input->parentItem()));
            typeInto(window(), value);
            QTest::keyClick(window(), out, outModifiers);
        }
        WAIT_VERIFY2(window()->activeFocusItem() == outside,
                     qPrintable(QStringLiteral("The keys went to %1, not back to %2")
                                        .arg(described(window()->activeFocusItem()), described(outside))));
        Table wanted(side, QList<double>(side, 0));
        wanted[0][0] = 7;
        if (!first)
            wanted[side - 1][side - 1] = 9;
        const bool filled = waitForState([&] { return read(editor) == wanted; });
        QVERIFY2(filled, qPrintable(differences(read(editor), wanted)));
    }
}

void TestTabOrder::everyTableIsWalked()
{
    QStringList wanted;
    for (const TableShown &table : tablesShown)
        wanted << named(table);
    QStringList met;
    for (const QString &key : pageKeys) {
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        inEveryTab(page, [&] {
            for (QQuickItem *item : visibleItems(page)) {
                QQuickItem *editor = item->objectName() == QLatin1String("tableCells") ? editorOf(item) : nullptr;
                const QString table = editor ? key + QStringLiteral(" › ") + editor->property("path").toString() : QString();
                if (editor && !met.contains(table))
                    met << table;
            }
        });
    }
    met.sort();
    wanted.sort();
    QCOMPARE(met, wanted);
}

QString TestTabOrder::walkView(QQuickItem *view)
{
    // At most so many controls from the first on, then the last ones from the end.
    const int walked = 30;
    if (!mixMade(window(), view))
        return QStringLiteral("the view was never laid out");
    QPointer<QQuickItem> before = stopPast(window(), view, false);
    QPointer<QQuickItem> after = stopPast(window(), view, true);
    if (!before || !after)
        return QStringLiteral("no control stands before or after it");
    const int size = modelSize(view);
    // The places passed over, whose delegates must hold no control: checked once the walk is done,
    // since making them moves the view.
    QList<std::pair<int, int>> passed;
    const auto keyOn = [this](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window(), Qt::Key(key), modifiers);
        (void)QQuickTest::qWaitForPolish(window(), stateTimeoutMs());
        QQuickItem *focus = window()->activeFocusItem();
        while (focus && !focus->activeFocusOnTab())
            focus = focus->parentItem();
        return focus;
    };

    before->forceActiveFocus(Qt::TabFocusReason);
    Stop previous;
    bool left = false;
    for (int i = 0; i < walked && !left; ++i) {
        QQuickItem *focus = keyOn(Qt::Key_Tab);
        if (!focus || !within(focus, contentOf(view))) {
            if (focus != after)
                return QStringLiteral("Tab went from %1 to %2, not on to %3")
                        .arg(previous.position < 0 ? described(before) : QStringLiteral("place %1").arg(previous.position),
                             described(focus), described(after));
            if (previous.position < 0)
                return QStringLiteral("Tab passed over the view");
            if (previous.ordinal != previous.ordinals - 1)
                return QStringLiteral("Tab left the view from control %1 of %2 of place %3")
                        .arg(previous.ordinal + 1).arg(previous.ordinals).arg(previous.position);
            passed.append({ previous.position + 1, size });
            left = true;
            break;
        }
        const Stop now = stopIn(view, focus);
        const bool onward = previous.position < 0
                ? now.ordinal == 0
                : now.position == previous.position
                        ? now.ordinal == previous.ordinal + 1
                        : now.position > previous.position && now.ordinal == 0 && previous.ordinal == previous.ordinals - 1;
        if (now.position < 0 || !onward)
            return QStringLiteral("Tab went from %1 to control %2 of %3 of place %4")
                    .arg(previous.position < 0 ? described(before)
                                               : QStringLiteral("control %1 of %2 of place %3")
                                                         .arg(previous.ordinal + 1).arg(previous.ordinals).arg(previous.position))
                    .arg(now.ordinal + 1).arg(now.ordinals).arg(now.position);
        // Brought into the view's sight, whole where the view has room for it.
        if (!waitForState([&] { return shownIn(view, focus); }))
            return QStringLiteral("control %1 of %2 of place %3 did not come into view")
                    .arg(now.ordinal + 1).arg(now.ordinals).arg(now.position);
        passed.append({ previous.position < 0 ? 0 : previous.position + 1, now.position });
        previous = now;
    }
    // In at the end: Shift+Tab from the control after the view reaches the last control of the
    // last delegate that holds any, and Tab goes out again.
    after->forceActiveFocus(Qt::BacktabFocusReason);
    QQuickItem *focus = keyOn(Qt::Key_Backtab, Qt::ShiftModifier);
    const Stop last = focus && within(focus, contentOf(view)) ? stopIn(view, focus) : Stop();
    if (last.position < 0 || last.ordinal != last.ordinals - 1)
        return QStringLiteral("Shift+Tab from %1 went to %2, not to the last control of the view")
                .arg(described(after), last.position < 0 ? described(focus)
                                                         : QStringLiteral("control %1 of %2 of place %3")
                                                                   .arg(last.ordinal + 1).arg(last.ordinals).arg(last.position));
    passed.append({ last.position + 1, size });
    if ((focus = keyOn(Qt::Key_Tab)) != after)
        return QStringLiteral("Tab from the view's last control went to %1, not to %2").arg(described(focus), described(after));
    // Out at the start: Shift+Tab from the first control goes back to the control before.
    before->forceActiveFocus(Qt::TabFocusReason);
    keyOn(Qt::Key_Tab);
    if ((focus = keyOn(Qt::Key_Backtab, Qt::ShiftModifier)) != before)
        return QStringLiteral("Shift+Tab from the view's first control went to %1, not to %2").arg(described(focus), described(before));
    before->forceActiveFocus(Qt::TabFocusReason);
    for (const auto &[from, to] : std::as_const(passed)) {
        if (holdsControls(view, from, qMin(to, from + walked)))
            return QStringLiteral("Tab passed over places %1 to %2, which hold controls").arg(from).arg(to - 1);
    }
    return {};
}

void TestTabOrder::tabGoesThroughEveryViewInItsModelsOrder_data()
{
    QTest::addColumn<bool>("ahead");
    QTest::newRow("rows made as they come into view") << false;
    QTest::newRow("rows made ahead of view") << true;
}

void TestTabOrder::tabGoesThroughEveryViewInItsModelsOrder()
{
    QFETCH(bool, ahead);
    QStringList met;
    QStringList faults;
    const auto walkViewsUnder = [&](const QString &key, QQuickItem *root) {
        QList<QPointer<QQuickItem>> views;
        for (QQuickItem *item : visibleItems(root)) {
            if (isView(item))
                views.append(item);
        }
        for (const QPointer<QQuickItem> &view : std::as_const(views)) {
            QList<QQuickItem *> stops;
            if (view && view->isVisible())
                collectStops(contentOf(view), stops);
            const QString name = view ? viewName(key, view) : QString();
            if (stops.isEmpty() || met.contains(name))
                continue;
            met << name;
            if (TestSupport::showsGivenItems(view) != TestSupport::tabBarViews.contains(name))
                faults << name + QStringLiteral(": it is %1 a tab bar").arg(TestSupport::showsGivenItems(view) ? QString() : QStringLiteral("not"));
            // Made ahead: far more than the view shows, before and after it.
            if (ahead && view->inherits("QQuickItemView"))
                view->setProperty("cacheBuffer", 4000);
            if (const QString fault = walkView(view); !fault.isEmpty())
                faults << name + QStringLiteral(": ") + fault;
        }
    };
    for (const QString &key : pageKeys) {
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        inEveryTab(page, [&] { walkViewsUnder(key, page); });
        // The lists of a table's axis setup, a dialog of its own.
        if (key == QLatin1String("tables")) {
            QQuickItem *loader = nullptr;
            QObject *setup = nullptr;
            WAIT_VERIFY((loader = itemNamed(page, QStringLiteral("axisSetup"))));
            loader->setProperty("active", true);
            WAIT_VERIFY((setup = loader->property("item").value<QObject *>()) && setup->property("opened").toBool());
            walkViewsUnder(key, setup->property("contentItem").value<QQuickItem *>());
            QMetaObject::invokeMethod(setup, "close");
            WAIT_VERIFY(!loader->property("active").toBool());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    met.sort();
    QStringList wanted = TestSupport::delegateViews;
    wanted.sort();
    QCOMPARE(met, wanted);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestTabOrder>(argc, argv);
}

#include "tst_taborder.moc"
