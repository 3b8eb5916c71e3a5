#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "delegateviews.h"
#include "focusscroller.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "tableeditors.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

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
using TestSupport::itemNamed;
using TestSupport::pageKeys;
using TestSupport::standsStill;
using TestSupport::stateTimeoutMs;
using TestSupport::viewName;
using TestSupport::visibleItems;
using TestSupport::waitForState;
using TestSupport::WindowFixture;

namespace {

// The window's default width, and low enough that every list scrolls.
const QSize windowSize(1250, 450);
// The tables' axes: 11 breakpoints each, 0, 10, 20 and on, so that a breakpoint typed between
// two stays in its row once the axis is sorted.
const int side = 11;
// What is typed into each field: a number every field takes, which no field holds before.
const QString typed = QStringLiteral("5");

const char *const tablePaths[] = {
    "shiftPattern.brightnessScaleTable",
    "pidControllers.controllers[0].feedForwardTable",
    "pidControllers.controllers[0].pGainTable",
    "pidControllers.controllers[0].iGainTable",
    "pidControllers.controllers[0].dGainTable",
    "pidControllers.controllers[0].awGainTable",
    "tableChannels.tableChannels[0].table",
};

bool isTable(const QQuickItem *view)
{
    return view->inherits("QQuickTableView");
}

// The view's model in the order a spreadsheet reads it: a list's rows, a table's cells row by row.
int modelSize(const QQuickItem *view)
{
    return isTable(view) ? view->property("rows").toInt() * view->property("columns").toInt()
                         : view->property("count").toInt();
}

QPoint cellOf(const QQuickItem *table, int place)
{
    const int columns = table->property("columns").toInt();
    return QPoint(place % columns, place / columns);
}

// The delegate the view holds made for a place, through its own lookup; null where it made none.
QQuickItem *delegateAt(QQuickItem *view, int place)
{
    QQuickItem *delegate = nullptr;
    if (isTable(view))
        QMetaObject::invokeMethod(view, "itemAtCell", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(QPoint, cellOf(view, place)));
    else
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, place));
    return delegate;
}

// The view moved to show the place, as little as it must.
void showPlace(QQuickItem *view, int place)
{
    if (isTable(view)) {
        // TableView.Contain
        const int contain = 0x02000;
        QMetaObject::invokeMethod(view, "positionViewAtCell", Q_ARG(QPoint, cellOf(view, place)),
                                  QGenericArgument("PositionMode", &contain));
    } else {
        // ListView.Contain
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, place), Q_ARG(int, 4));
    }
    QMetaObject::invokeMethod(view, "forceLayout");
}

// The view's scroll bar that moves it that way, where it has one and has room to move.
QQuickItem *scrollBarOf(QQuickItem *view, Qt::Orientation orientation)
{
    const bool room = orientation == Qt::Vertical ? view->property("contentHeight").toReal() > view->height() + 1
                                                  : view->property("contentWidth").toReal() > view->width() + 1;
    for (QQuickItem *child : view->childItems()) {
        if (room && child->inherits("QQuickScrollBar") && child->isVisible()
            && child->property("orientation").toInt() == orientation)
            return child;
    }
    return nullptr;
}

// The first field of the item that takes typed text: shown, enabled and not read only.
QQuickItem *fieldIn(QQuickItem *item)
{
    for (QQuickItem *found : visibleItems(item)) {
        if (found->inherits("QQuickTextInput") && found->isEnabled() && !found->property("readOnly").toBool()
            && found->width() > 0 && found->height() > 0)
            return found;
    }
    return nullptr;
}

// A field as the views below name it: the object name of the outermost item of its delegate
// around it (itself included) that has one.
QString fieldName(const QQuickItem *field, const QQuickItem *delegate)
{
    QString name;
    for (const QQuickItem *up = field; up && up != delegate; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            name = up->objectName();
    }
    return name;
}

// The view's delegate that holds the item.
QQuickItem *delegateHolding(QQuickItem *view, QQuickItem *item)
{
    while (item && item->parentItem() != contentOf(view))
        item = item->parentItem();
    return item;
}

// The views of the pages whose delegates hold fields that take typed text, with the field typed
// into: each commits what was typed as the user leaves it.
const QStringList fieldViews = {
    QStringLiteral("details › detailsList › configDetailValue"),
    QStringLiteral("pidControlConfig › tableCells › tableCellInput"),
    QStringLiteral("preferences › channelPreferencesList › decimalPlacesField"),
    QStringLiteral("shiftLightView › tableCells › tableCellInput"),
    QStringLiteral("tables › dialog › breakpointList › axisBreakpoint"),
    QStringLiteral("tables › tableCells › tableCellInput"),
};

}

/// What the user typed into a field of a view's delegate, and did not yet confirm, is taken as
/// when the user leaves the field before the view drops that delegate: a view that makes its
/// delegates as they come into view drops one that scrolls out of it.
class TestFieldsScrolledAway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    // In every view whose delegates hold such fields, on every page and in the table's axis
    // setup: a number typed into the field of the first place that has one, the view then
    // scrolled with its scroll bar until it dropped that delegate, and brought back; the delegate
    // the view makes anew there reads the number from the document.
    void typedTextOutlivesTheDelegate();

private:
    QQuickWindow *window() const { return m_graph->view.get(); }
    // Empty where the typed number came back, else what went wrong.
    QString typeAndScrollAway(QQuickItem *view);

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

void TestFieldsScrolledAway::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    m_graph->view->resize(windowSize);
    WAIT_COMPARE(m_graph->view->size(), windowSize);
    // Every table editor shown, each at 11 by 11.
    QVERIFY(TestSupport::mountEveryTableEditor(m_app));
    ConfigurationPresenter *config = m_graph->config.get();
    for (const char *table : tablePaths) {
        const QString path = QLatin1String(table);
        config->modify(ConfigurationCommand::TableResize, path, QSize(side, side));
        for (const char *headers : { "columnHeaders", "rowHeaders" }) {
            for (int i = 0; i < side; ++i)
                config->modify(ConfigurationCommand::Edit, path + QStringLiteral(".%1[%2]").arg(QLatin1String(headers)).arg(i), i * 10.0);
        }
    }
}

void TestFieldsScrolledAway::init()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.activate());
}

void TestFieldsScrolledAway::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QString TestFieldsScrolledAway::typeAndScrollAway(QQuickItem *view)
{
    // Dropped as soon as it leaves the view, rather than once it lies past the rows made ahead,
    // so that a short list drops it too.
    if (!isTable(view))
        view->setProperty("cacheBuffer", 0);
    for (const char *start : { "contentX", "contentY" })
        view->setProperty(start, 0.0);
    showPlace(view, 0);
    if (!QQuickTest::qWaitForPolish(window(), stateTimeoutMs()))
        return QStringLiteral("the view was never laid out");
    // The first place whose delegate holds a field that takes typed text.
    int place = -1;
    QPointer<QQuickItem> field;
    for (int at = 0, size = modelSize(view); at < size && !field; ++at) {
        QQuickItem *delegate = delegateAt(view, at);
        if (!delegate)
            break;
        if ((field = fieldIn(delegate)))
            place = at;
    }
    if (!field)
        return QStringLiteral("no delegate it shows at its start holds a field");
    const QPointer<QQuickItem> delegate = delegateAt(view, place);
    const QString name = fieldName(field, delegate);
    if (field->property("text").toString() == typed)
        return QStringLiteral("the field of place %1 holds %2 already").arg(place).arg(typed);

    // In sight, as the user scrolls the page to it.
    FocusScroller::bringIntoView(field);
    if (!waitForState([&] { return field && standsStill(field); }))
        return QStringLiteral("the field of place %1 never stood still in sight").arg(place);
    QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(field));
    if (!waitForState([&] { return field && field->hasActiveFocus(); }))
        return QStringLiteral("a click on the field of place %1 did not give it the keys").arg(place);
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    TestSupport::typeInto(window(), typed);
    if (!field || field->property("text").toString() != typed)
        return QStringLiteral("the field of place %1 shows %2 once %3 was typed")
                .arg(place).arg(field ? field->property("text").toString() : QStringLiteral("nothing"), typed);

    // Scrolled with its scroll bar, a step at a time, down or to the right as the view scrolls,
    // until it drops the delegate.
    const bool down = view->property("contentHeight").toReal() > view->height() + 1;
    QQuickItem *bar = scrollBarOf(view, down ? Qt::Vertical : Qt::Horizontal);
    if (!bar)
        return QStringLiteral("the view has no scroll bar that moves it");
    const bool dropped = waitForState([&] {
        if (!delegate || delegateAt(view, place) != delegate)
            return true;
        QMetaObject::invokeMethod(bar, "increase");
        return false;
    });
    if (!dropped)
        return QStringLiteral("its scroll bar never scrolled place %1 out of the view (at %2, %3)")
                .arg(place).arg(view->property("contentX").toReal()).arg(view->property("contentY").toReal());

    // Brought back, the view makes the delegate anew, its field as the document has it.
    QQuickItem *again = nullptr;
    QQuickItem *shown = nullptr;
    const bool back = waitForState([&] {
        if (!(again = delegateAt(view, place)))
            showPlace(view, place);
        shown = again ? itemNamed(again, name) : nullptr;
        return shown && standsStill(view);
    });
    if (!back)
        return QStringLiteral("place %1 never came back into view").arg(place);
    QQuickItem *input = shown->inherits("QQuickTextInput") ? shown : fieldIn(shown);
    const QString text = input ? input->property("text").toString() : QString();
    bool number = false;
    if (text.toDouble(&number) != typed.toDouble() || !number)
        return QStringLiteral("the field of place %1 reads \"%2\" once its delegate was made anew, not the %3 typed there")
                .arg(place).arg(text, typed);
    return {};
}

void TestFieldsScrolledAway::typedTextOutlivesTheDelegate()
{
    QStringList met;
    QStringList faults;
    const auto walkViewsUnder = [&](const QString &key, QQuickItem *root) {
        QList<QPointer<QQuickItem>> views;
        for (QQuickItem *item : visibleItems(root)) {
            if (isView(item))
                views.append(item);
        }
        for (const QPointer<QQuickItem> &view : std::as_const(views)) {
            if (!view || !view->isVisible() || TestSupport::showsGivenItems(view))
                continue;
            QQuickItem *field = nullptr;
            for (QQuickItem *item : visibleItems(contentOf(view))) {
                if ((field = fieldIn(item)))
                    break;
            }
            const QString name = field ? viewName(key, view) + QStringLiteral(" › ") + fieldName(field, delegateHolding(view, field))
                                       : QString();
            if (!field || met.contains(name))
                continue;
            met << name;
            if (const QString fault = typeAndScrollAway(view); !fault.isEmpty())
                faults << name + QStringLiteral(": ") + fault;
        }
    };
    for (const QString &key : pageKeys) {
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        TestSupport::inEveryTab(page, [&] { walkViewsUnder(key, page); });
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
    QStringList wanted = fieldViews;
    wanted.sort();
    QCOMPARE(met, wanted);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestFieldsScrolledAway>(argc, argv);
}

#include "tst_fieldsscrolledaway.moc"
