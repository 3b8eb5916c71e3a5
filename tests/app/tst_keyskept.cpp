#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "delegateviews.h"
#include "devicepresenter.h"
#include "focusscroller.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "queuedinput.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <algorithm>

#include <QMap>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QSize>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::itemNamed;
using TestSupport::visibleItems;

namespace {

// An item's own rectangle: a text input's bounding rectangle is its text's.
QRectF extent(const QQuickItem *item)
{
    return QRectF(0, 0, item->width(), item->height());
}

using TestSupport::contentOf;
using TestSupport::isView;

// The innermost view around an item.
QQuickItem *viewAround(const QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (isView(up))
            return up;
    }
    return nullptr;
}

// The item Tab stops at that holds `item`.
QQuickItem *tabStopAround(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->activeFocusOnTab())
            return up;
    }
    return nullptr;
}

bool within(const QQuickItem *item, const QQuickItem *around)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up == around)
            return true;
    }
    return false;
}

// The controls Tab stops at that the view's delegates hold, in tree order, shown in the window.
QList<QQuickItem *> delegateStops(QQuickItem *view, const QRectF &window)
{
    QList<QQuickItem *> stops;
    for (QQuickItem *item : visibleItems(contentOf(view))) {
        if (item->activeFocusOnTab() && item->isEnabled() && item->width() > 0 && item->height() > 0
            && viewAround(item) == view && window.contains(item->mapRectToScene(extent(item))))
            stops.append(item);
    }
    return stops;
}

// The delegate the view made for a place of its model (a list's row, a table's cell row by row),
// through the view's own lookup; null where it has made none.
QQuickItem *delegateAt(QQuickItem *view, int place)
{
    QQuickItem *delegate = nullptr;
    if (view->inherits("QQuickTableView")) {
        const int columns = view->property("columns").toInt();
        if (columns > 0)
            QMetaObject::invokeMethod(view, "itemAtCell", Q_RETURN_ARG(QQuickItem *, delegate),
                                      Q_ARG(QPoint, QPoint(place % columns, place / columns)));
    } else {
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, place));
    }
    return delegate;
}

int modelSize(QQuickItem *view)
{
    return view->inherits("QQuickTableView") ? view->property("rows").toInt() * view->property("columns").toInt()
                                             : view->property("count").toInt();
}

// The view's delegate that holds the item, null for none.
QQuickItem *delegateHolding(QQuickItem *view, QQuickItem *item)
{
    QQuickItem *delegate = item;
    while (delegate && delegate->parentItem() != contentOf(view))
        delegate = delegate->parentItem();
    return delegate;
}

// The place of the view's delegate in its model, -1 for one it does not hold made.
int placeOf(QQuickItem *view, QQuickItem *delegate)
{
    for (int place = 0, size = modelSize(view); delegate && place < size; ++place) {
        if (delegateAt(view, place) == delegate)
            return place;
    }
    return -1;
}

// The controls Tab stops at within a delegate, in tree order.
QList<QQuickItem *> stopsIn(QQuickItem *delegate)
{
    QList<QQuickItem *> stops;
    for (QQuickItem *item : delegate ? visibleItems(delegate) : QList<QQuickItem *>()) {
        if (item->activeFocusOnTab() && item->isEnabled())
            stops.append(item);
    }
    return stops;
}

// The control Tab reaches after everything the item holds, in the window's own order.
QQuickItem *stopAfter(QQuickItem *item)
{
    QQuickItem *next = item->nextItemInFocusChain(true);
    for (int i = 0; next && within(next, item) && i < 100000; ++i)
        next = next->nextItemInFocusChain(true);
    return next && !within(next, item) ? next : nullptr;
}

// The items under root in the order Tab visits them: depth first, in the order of their children.
QList<QQuickItem *> inTabOrder(QQuickItem *root)
{
    QList<QQuickItem *> order { root };
    for (QQuickItem *child : root->childItems())
        order += inTabOrder(child);
    return order;
}

// The fields of the diagnostic channels a PID controller reports to.
QList<QQuickItem *> diagnosticFields(QQuickItem *page)
{
    QList<QQuickItem *> fields;
    for (QQuickItem *item : visibleItems(page)) {
        if (item->objectName().startsWith(QLatin1String("field_diagnostic")))
            fields.append(item);
    }
    return fields;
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

}

/// The keys stay where the user put them when a view makes the delegate that held them anew (a
/// table of another table's cells, a list of rows made again for its model): the control that
/// stands in the lost one's place takes them and shows their mark, and Tab goes on from there,
/// however busy the window, instead of starting again from the window's first control.
class TestKeysKept : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tableOfAnotherTabKeepsTheKeys();
    void everyViewKeepsTheKeys_data();
    void everyViewKeepsTheKeys();

private:
    QImage frame() { return m_graph->view->grabWindow(); }
    QQuickWindow *window() const { return m_graph->view.get(); }

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::WindowFixture;

void TestKeysKept::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    QVERIFY(m_app.activate());
    // A configuration as a user's would look, with something in every section shown, and a PID
    // controller whose tables have cells.
    m_app.mount(TestSupport::sampleFunctionConfig());
    ConfigurationPresenter *config = m_graph->config.get();
    const QString controllers = QStringLiteral("pidControllers.controllers");
    config->modify(ConfigurationCommand::Append, controllers, QVariantMap { { "name", "Boost" } });
    // The feed forward table larger than the P gains'.
    config->modify(ConfigurationCommand::TableResize, controllers + QStringLiteral("[0].feedForwardTable"), QSize(3, 3));
    config->modify(ConfigurationCommand::TableResize, controllers + QStringLiteral("[0].pGainTable"), QSize(2, 2));
    QCOMPARE(config->size(controllers), 1);
    // The shift lights' brightness by a table with cells, which shows it.
    config->modify(ConfigurationCommand::Edit, QStringLiteral("shiftPattern.brightnessMode"), 1);
    config->modify(ConfigurationCommand::TableResize, QStringLiteral("shiftPattern.brightnessScaleTable"), QSize(3, 3));
}

void TestKeysKept::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

// The keys on the tab of the P gains; Space shows that table and Tab goes on into the cells at
// once, as a busy window finds them, while the larger table shown until then gives way to it: the
// keys are never left on a cell the P gains do not have, undrawn, but on a control the window
// shows, with its mark, and Tab goes on to the controls below the table (the diagnostic channels)
// rather than back to the page's first control.
void TestKeysKept::tableOfAnotherTabKeepsTheKeys()
{
    QQuickItem *page = m_app.showPage(QStringLiteral("pidControlConfig"));
    QVERIFY(page);
    QQuickItem *tabs = nullptr;
    QQuickItem *cells = nullptr;
    WAIT_VERIFY((tabs = itemNamed(page, QStringLiteral("pidTableTabs"))));
    WAIT_VERIFY((cells = itemNamed(page, QStringLiteral("tableCells"))) && itemNamed(cells, QStringLiteral("tableCellInput")));
    QQuickItem *gains = nullptr;
    QMetaObject::invokeMethod(tabs, "itemAt", Q_RETURN_ARG(QQuickItem *, gains), Q_ARG(int, 1));
    QVERIFY(gains);
    gains->forceActiveFocus(Qt::TabFocusReason);
    frame();
    QCOMPARE(window()->activeFocusItem(), gains);

    // Space, then Tab past the other tabs and the table's buttons into its sixth cell.
    int presses = 6;
    for (QQuickItem *next = gains->nextItemInFocusChain(true); next && !within(next, cells);
         next = next->nextItemInFocusChain(true))
        ++presses;
    TestSupport::QueuedInput input(window());
    input.key(Qt::Key_Space);
    for (int i = 0; i < presses; ++i)
        input.key(Qt::Key_Tab);
    QCOMPARE(tabs->property("currentIndex").toInt(), 1);
    frame();
    QQuickItem *focus = window()->activeFocusItem();
    QQuickItem *stop = focus ? tabStopAround(focus) : nullptr;
    QVERIFY2(stop && stop->isVisible() && within(stop, page),
             qPrintable(QStringLiteral("The keys are on %1").arg(described(focus))));
    const QList<QQuickItem *> order = inTabOrder(window()->contentItem());
    if (within(stop, cells)) {
        // A cell the table shows, with the keys' mark: its frame in the style's focus colour.
        QQuickItem *cell = focus->parentItem();
        const int row = cell->property("row").toInt();
        const int column = cell->property("column").toInt();
        QVERIFY2(row < cells->property("rows").toInt() && column < cells->property("columns").toInt(),
                 qPrintable(QStringLiteral("The keys are on the cell of row %1, column %2 of a table of %3 by %4")
                                    .arg(row).arg(column).arg(cells->property("rows").toInt())
                                    .arg(cells->property("columns").toInt())));
        QVERIFY(cell->property("border").value<QObject *>()->property("width").toReal() >= 2);
    } else {
        QVERIFY2(order.indexOf(stop) > order.indexOf(cells),
                 qPrintable(QStringLiteral("Tab went back to %1").arg(described(focus))));
    }

    // Tab reaches a diagnostic channel below the table, before any control above it.
    QList<QQuickItem *> diagnostics;
    WAIT_VERIFY(!(diagnostics = diagnosticFields(page)).isEmpty());
    const auto onDiagnostic = [&diagnostics](QQuickItem *item) {
        return item && std::any_of(diagnostics.cbegin(), diagnostics.cend(),
                                   [item](QQuickItem *field) { return within(item, field); });
    };
    QStringList path { described(focus) };
    for (int i = 0; i < 40 && !onDiagnostic(focus); ++i) {
        QTest::keyClick(window(), Qt::Key_Tab);
        focus = window()->activeFocusItem();
        path += described(focus);
        QVERIFY2(focus && inTabOrder(window()->contentItem()).indexOf(focus) > order.indexOf(cells),
                 qPrintable(QStringLiteral("Tab went back: ") + path.join(QLatin1String(", "))));
    }
    if (onDiagnostic(focus))
        return;
    QFAIL(qPrintable(QStringLiteral("Tab never reached the diagnostic channels: ") + path.join(QLatin1String(", "))));
}

void TestKeysKept::everyViewKeepsTheKeys_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : TestSupport::pagesShowing(TestSupport::delegateViewsMadeAnew))
        QTest::newRow(qPrintable(key)) << key;
}

// On every page that shows a view whose delegates hold controls, in every tab, each such view
// keeps the keys in place when it makes its delegates anew, as a new model has it do: the same
// control of its new delegate for the same place of the model takes them, once the view is laid
// out, and before a key that came first: Tab goes from there to the next control in the model's
// order. The views checked, each both ways, are exactly those the list of views names for the page
// (the axis setup's list of the tables page in its dialog): one that could not be checked fails,
// with the reason, and so does one the list does not name.
void TestKeysKept::everyViewKeepsTheKeys()
{
    QFETCH(QString, key);
    QQuickItem *page = m_app.showPage(key);
    QVERIFY2(page, qPrintable(key));
    auto *pages = qobject_cast<QQuickItem *>(m_app.find("pageLoader"));
    QVERIFY(pages);
    QStringList faults;
    // The views checked, by name, with the orders checked: the view laid out before Tab, and Tab
    // queued at once. Why a view met was not checked, where it was not.
    QMap<QString, QSet<bool>> checked;
    QMap<QString, QString> notChecked;
    const auto checkView = [&](QQuickItem *root, const QPointer<QQuickItem> &view, const QRectF &area) {
        const QString name = view ? TestSupport::viewName(key, view) : QString();
        for (const bool keyFirst : { false, true }) {
            // Scrolled into the page's view, where its controls show.
            if (view)
                FocusScroller::bringIntoView(view);
            frame();
            if (!view || !view->isVisible() || !within(view, root)) {
                notChecked.insert(name, QStringLiteral("it went from the page"));
                return;
            }
            const QList<QQuickItem *> stops = delegateStops(view, area);
            // The last control of the delegate shown at the latest place of the model: a
            // control of another place, or another of the same place, is none of its own. The
            // cells a table made for another table, which wait undrawn to be deleted, are none.
            QQuickItem *holder = nullptr;
            int place = -1;
            for (QQuickItem *stop : stops) {
                const int at = placeOf(view, delegateHolding(view, stop));
                if (at >= 0 && at >= place) {
                    holder = stop;
                    place = at;
                }
            }
            if (!holder) {
                notChecked.insert(name, stops.isEmpty() ? QStringLiteral("it showed no control in the window")
                                                        : QStringLiteral("no control it showed was of a place of its model"));
                return;
            }
            const int ordinal = int(stopsIn(delegateHolding(view, holder)).indexOf(holder));
            holder->forceActiveFocus(Qt::TabFocusReason);
            frame();
            if (tabStopAround(window()->activeFocusItem()) != holder) {
                faults += QStringLiteral("%1: %2 did not take the keys").arg(name, described(holder));
                return;
            }
            const QVariant model = view->property("model");
            view->setProperty("model", QVariant());
            view->setProperty("model", model);
            if (keyFirst)
                TestSupport::QueuedInput(window()).key(Qt::Key_Tab);
            frame();
            // The same control of the new delegate for that place; with Tab, the next control
            // of that delegate, of the next place's, or the control after the view.
            const QList<QQuickItem *> inPlace = stopsIn(delegateAt(view, place));
            QQuickItem *wanted = nullptr;
            if (!keyFirst)
                wanted = inPlace.value(ordinal);
            else if (ordinal + 1 < inPlace.size())
                wanted = inPlace.value(ordinal + 1);
            else if (place + 1 < modelSize(view))
                wanted = stopsIn(delegateAt(view, place + 1)).value(0);
            else
                wanted = stopAfter(view);
            QQuickItem *focus = window()->activeFocusItem();
            QQuickItem *got = focus ? tabStopAround(focus) : nullptr;
            checked[name].insert(keyFirst);
            if (!wanted || got != wanted) {
                faults += QStringLiteral("%1, its view made anew%2, the keys on control %3 of place %4: they went to "
                                         "%5, not %6")
                                  .arg(name, keyFirst ? QStringLiteral(" and Tab pressed at once") : QString())
                                  .arg(ordinal + 1).arg(place).arg(described(focus), described(wanted));
            }
        }
    };
    const auto checkViewsUnder = [&](QQuickItem *root, const QRectF &area) {
        frame();
        QList<QPointer<QQuickItem>> views;
        // A tab bar holds its buttons whole, and never makes them anew.
        for (QQuickItem *item : visibleItems(root)) {
            if (isView(item) && !TestSupport::showsGivenItems(item))
                views.append(item);
        }
        for (const QPointer<QQuickItem> &view : std::as_const(views))
            checkView(root, view, area);
    };
    TestSupport::inEveryTab(page, [&] { checkViewsUnder(page, pages->mapRectToScene(extent(pages))); });
    // The lists of a table's axis setup, a dialog of its own.
    if (key == QLatin1String("tables")) {
        QQuickItem *loader = nullptr;
        QObject *setup = nullptr;
        WAIT_VERIFY((loader = itemNamed(page, QStringLiteral("axisSetup"))));
        loader->setProperty("active", true);
        WAIT_VERIFY((setup = loader->property("item").value<QObject *>()) && setup->property("opened").toBool());
        QQuickItem *content = setup->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        checkViewsUnder(content, extent(window()->contentItem()));
        QMetaObject::invokeMethod(setup, "close");
        WAIT_VERIFY(!loader->property("active").toBool());
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(key + QStringLiteral(":\n") + faults.join(u'\n')));

    QStringList wanted;
    for (const QString &view : TestSupport::delegateViewsMadeAnew) {
        if (view.startsWith(key + QStringLiteral(" › ")))
            wanted << view;
    }
    QStringList unchecked;
    for (const QString &view : std::as_const(wanted)) {
        if (checked.value(view).size() != 2)
            unchecked << QStringLiteral("%1: checked %2 of the two ways, %3")
                                 .arg(view).arg(checked.value(view).size())
                                 .arg(notChecked.value(view, QStringLiteral("it never showed")));
    }
    QVERIFY2(unchecked.isEmpty(), qPrintable(unchecked.join(u'\n')));
    QStringList met = checked.keys();
    met.sort();
    wanted.sort();
    QCOMPARE(met, wanted);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestKeysKept>(argc, argv);
}

#include "tst_keyskept.moc"
