#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "focusscroller.h"
#include "messages_dash.pb.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "queuedinput.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "tableeditors.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <algorithm>
#include <cmath>

#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::centreOf;
using TestSupport::inEveryTab;
using TestSupport::itemNamed;
using TestSupport::itemsNamed;
using TestSupport::pageKeys;
using TestSupport::standsStill;
using TestSupport::stateTimeoutMs;
using TestSupport::typeInto;
using TestSupport::visibleItems;
using TestSupport::waitForState;
using TestSupport::WindowFixture;

namespace {

const QSize windowSize(1250, 720);

// The table whose axes the setup dialog shows, and the breakpoints each axis starts with: 0 to 10.
const QString table = QStringLiteral("tableChannels.tableChannels[0].table");
const int breakpoints = 11;

// Every calibration table the pages show (points as columns, the inputs a row above the outputs),
// by the page that shows it and its path.
struct CalibrationShown
{
    const char *page;
    const char *path;
};
const CalibrationShown calibrationsShown[] = {
    { "frequencyInputs", "analog.frequencyConfigs[0].calTable" },
    { "analogInputs", "analog.voltageConfigs[0].calTable" },
    { "virtualInputs", "virtualInputs.groups[0].inputs[0].calibrationTable" },
};
const int points = 12;

QString named(const CalibrationShown &shown)
{
    return QLatin1String(shown.page) + QStringLiteral(" › ") + QLatin1String(shown.path);
}

QString listText(const QList<double> &values)
{
    QStringList texts;
    for (const double value : values)
        texts << QString::number(value);
    return texts.join(u',');
}

bool sameValues(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::abs(a.at(i) - b.at(i)) > 1e-4)
            return false;
    }
    return true;
}

// The text field the user types into within a control (itself where it is one).
QQuickItem *textInputOf(QQuickItem *control)
{
    if (control && control->inherits("QQuickTextInput"))
        return control;
    for (QQuickItem *item : visibleItems(control)) {
        if (item->inherits("QQuickTextInput"))
            return item;
    }
    return nullptr;
}

// Whether the item shows whole in the window, where a click on it lands.
bool shownWhole(QQuickWindow *window, QQuickItem *item)
{
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(QPointF(0, 0), window->size()).contains(rect);
}

// A click on the field, and what it holds selected as it takes the keys, as a cell does.
bool clickInto(QQuickWindow *window, QQuickItem *field)
{
    if (!waitForState([&] { return standsStill(field); }))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(field));
    return waitForState([&] {
        return field->hasActiveFocus() && field->property("selectedText") == field->property("text");
    });
}

// Values typed one after another, Tab (or Shift+Tab) after each, at a user's pace or queued
// together behind a click on the first field.
void typeAlong(QQuickWindow *window, QQuickItem *first, const QList<double> &values, bool backward, bool queued)
{
    const auto key = backward ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::KeyboardModifiers modifiers = backward ? Qt::ShiftModifier : Qt::NoModifier;
    if (queued) {
        TestSupport::QueuedInput input(window);
        input.click(centreOf(first));
        for (const double value : values)
            input.type(QString::number(value)).key(key, modifiers);
        return;
    }
    QVERIFY(clickInto(window, first));
    for (const double value : values) {
        typeInto(window, QString::number(value));
        QTest::keyClick(window, key, modifiers);
        QVERIFY(QQuickTest::qWaitForPolish(window, stateTimeoutMs()));
    }
}

// The values of a list with those typed from `start` on, one place further (or back) each.
QList<double> placed(QList<double> values, int start, const QList<double> &typed, bool backward)
{
    for (qsizetype i = 0; i < typed.size(); ++i)
        values[start + (backward ? -i : i)] = typed.at(i);
    return values;
}

}

/// Typing along a list or a table with Tab (or Shift+Tab) after each value puts each value where
/// the keys went, and no value typed moves another or is lost: the breakpoints of a table's axis,
/// which are kept in ascending order, are put in order once the keys leave them, not as each is
/// typed; and the calibration tables, drawn with the points as columns, take Tab along the row
/// as drawn, then on to the next row.
class TestTypingAlong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    // Breakpoints typed with Tab or Shift+Tab after each stay where they were typed while the
    // keys are in the axis's list, typed or queued; the axis is in ascending order once the keys
    // leave the list (Tab past its end, the dialog closed), and nothing is put in order in a
    // configuration that took the dialog's one's place.
    void breakpointsTypedAlongStayWhereTyped_data();
    void breakpointsTypedAlongStayWhereTyped();
    // Values typed with Tab or Shift+Tab after each in a calibration table go along the row as
    // drawn, the inputs' or the outputs', and on into the next (or back into the previous), typed
    // or queued: every calibration table of every page, read back from the document.
    void calibrationTablesTakeTabAlongTheirRows_data();
    void calibrationTablesTakeTabAlongTheirRows();
    // The tables above are every calibration table the pages show, in every tab.
    void everyCalibrationTableIsWalked();

private:
    QQuickWindow *window() const { return m_graph->view.get(); }
    // The configuration with every calibration table shown, each of 12 points.
    void mountCalibrations() const;
    // The axis setup dialog of the table on the Tables page, opened with a click; null with the
    // reason in `fault`.
    QObject *openAxisSetup(QString *fault);
    QList<double> axis(bool columns) const;
    // A calibration table's row of inputs or outputs, as stored.
    QList<double> calibrationRow(const QString &path, bool outputs) const;

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

void TestTypingAlong::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    m_graph->view->resize(windowSize);
    WAIT_COMPARE(m_graph->view->size(), windowSize);
}

void TestTypingAlong::init()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.activate());
}

void TestTypingAlong::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QList<double> TestTypingAlong::axis(bool columns) const
{
    QList<double> values;
    const QString headers = table + (columns ? QStringLiteral(".columnHeaders") : QStringLiteral(".rowHeaders"));
    const int count = m_graph->config->size(headers);
    for (int i = 0; i < count; ++i)
        values << m_graph->config->read(headers + QStringLiteral("[%1]").arg(i)).toDouble();
    return values;
}

QObject *TestTypingAlong::openAxisSetup(QString *fault)
{
    QQuickItem *page = m_app.showPage(QStringLiteral("tables"));
    QQuickItem *button = nullptr;
    if (!page || !waitForState([&] { return (button = itemNamed(page, QStringLiteral("configureAxesButton"))); })) {
        *fault = QStringLiteral("the Tables page shows no Configure Axes button");
        return nullptr;
    }
    FocusScroller::bringIntoView(button);
    if (!waitForState([&] { return standsStill(button); })) {
        *fault = QStringLiteral("the Configure Axes button never stood still");
        return nullptr;
    }
    QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(button));
    QQuickItem *loader = itemNamed(page, QStringLiteral("axisSetup"));
    QObject *setup = nullptr;
    if (!loader || !waitForState([&] {
            setup = loader->property("item").value<QObject *>();
            return setup && setup->property("opened").toBool();
        })) {
        *fault = QStringLiteral("the axis setup never opened");
        return nullptr;
    }
    return setup;
}

void TestTypingAlong::breakpointsTypedAlongStayWhereTyped_data()
{
    QTest::addColumn<bool>("columns");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QList<double>>("typed");
    // How the keys leave the list after the last value: "tab" (the last Tab took them past its
    // end), "close" (the dialog's Close button) or "replace" (another configuration opened).
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<bool>("queued");
    const QList<double> tens { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 };
    for (const bool columns : { true, false }) {
        for (const bool queued : { false, true }) {
            const char *name = columns ? "column axis" : "row axis";
            const char *how = queued ? "queued" : "typed";
            QTest::addRow("%s, 10 to 100 from breakpoint 2 with Tab, %s", name, how)
                    << columns << 1 << false << tens << "tab" << queued;
            QTest::addRow("%s, out of order from breakpoint 9 with Tab, %s", name, how)
                    << columns << 8 << false << QList<double> { 50, 5, 7 } << "tab" << queued;
            QTest::addRow("%s, out of order from breakpoint 11 with Shift+Tab, dialog closed, %s", name, how)
                    << columns << 10 << true << QList<double> { 5, 50, 3 } << "close" << queued;
            QTest::addRow("%s, out of order with Tab, configuration replaced, %s", name, how)
                    << columns << 2 << false << QList<double> { 9, 1, 8 } << "replace" << queued;
        }
    }
}

void TestTypingAlong::breakpointsTypedAlongStayWhereTyped()
{
    QFETCH(bool, columns);
    QFETCH(int, start);
    QFETCH(bool, backward);
    QFETCH(QList<double>, typed);
    QFETCH(QString, leaving);
    QFETCH(bool, queued);

    QVERIFY(TestSupport::mountEveryTableEditor(m_app));
    ConfigurationPresenter *config = m_graph->config.get();
    config->modify(ConfigurationCommand::TableResize, table, QSize(breakpoints, breakpoints));
    QList<double> generated;
    for (int i = 0; i < breakpoints; ++i) {
        generated << i;
        config->modify(ConfigurationCommand::Edit, table + QStringLiteral(".columnHeaders[%1]").arg(i), double(i));
        config->modify(ConfigurationCommand::Edit, table + QStringLiteral(".rowHeaders[%1]").arg(i), double(i));
    }
    QCOMPARE(axis(columns), generated);

    QString fault;
    QPointer<QObject> setup = openAxisSetup(&fault);
    QVERIFY2(setup, qPrintable(fault));
    QQuickItem *content = setup->property("contentItem").value<QQuickItem *>();
    const QList<QQuickItem *> lists = itemsNamed(content, QStringLiteral("breakpointList"));
    QCOMPARE(lists.size(), 2);
    QQuickItem *list = lists.at(columns ? 0 : 1);
    // ListView.Contain
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, start), Q_ARG(int, 4));
    QQuickItem *row = nullptr;
    WAIT_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, start)) && row);
    QQuickItem *first = textInputOf(itemNamed(row, QStringLiteral("axisBreakpoint")));
    QVERIFY(first);

    typeAlong(window(), first, typed, backward, queued);
    if (QTest::currentTestFailed())
        return;
    const QList<double> typedIn = placed(generated, start, typed, backward);
    QList<double> wanted = typedIn;
    std::sort(wanted.begin(), wanted.end());
    if (leaving == QLatin1String("tab")) {
        // The last Tab took the keys past the list's last breakpoint.
        WAIT_VERIFY2(sameValues(axis(columns), wanted),
                     qPrintable(QStringLiteral("the axis reads %1, not %2").arg(listText(axis(columns)), listText(wanted))));
        QVERIFY(setup->property("visible").toBool());
        QMetaObject::invokeMethod(setup, "close");
        WAIT_VERIFY(!setup);
        return;
    }

    // The keys are still in the list, on the breakpoint after the last one typed: nothing has
    // moved under them.
    const int next = start + int(backward ? -typed.size() : typed.size());
    WAIT_VERIFY2(sameValues(axis(columns), typedIn),
                 qPrintable(QStringLiteral("the axis reads %1, not %2").arg(listText(axis(columns)), listText(typedIn))));
    QQuickItem *at = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, at), Q_ARG(int, next));
    QVERIFY(at);
    WAIT_VERIFY2(window()->activeFocusItem() == textInputOf(itemNamed(at, QStringLiteral("axisBreakpoint"))),
                 qPrintable(QStringLiteral("the keys are not in breakpoint %1").arg(next + 1)));

    if (leaving == QLatin1String("close")) {
        // The footer's one button.
        QQuickItem *close = nullptr;
        for (QQuickItem *item : visibleItems(setup->property("footer").value<QQuickItem *>())) {
            if (item->inherits("QQuickAbstractButton"))
                close = item;
        }
        QVERIFY(close);
        WAIT_VERIFY(standsStill(close));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(close));
    } else {
        // Another configuration opened, whose axes are out of order as a file may hold them: the
        // dialog closes and that configuration stays as it came.
        auto other = TestSupport::dashConfig(R"({ "tableChannels": { "tableChannels": [ { "name": "Boost",
            "table": { "columnCount": 3, "rowCount": 3, "columnHeaders": [ 30, 10, 20 ], "rowHeaders": [ 30, 10, 20 ],
                       "rows": [ { "columns": [ 1, 2, 3 ] }, { "columns": [ 4, 5, 6 ] }, { "columns": [ 7, 8, 9 ] } ] } } ] } })");
        TestSupport::addLackingSections(*other, *TestSupport::sampleFunctionConfig());
        m_app.mount(other);
        wanted = { 30, 10, 20 };
    }
    WAIT_VERIFY(!setup);
    QVERIFY2(sameValues(axis(columns), wanted),
             qPrintable(QStringLiteral("the axis reads %1, not %2").arg(listText(axis(columns)), listText(wanted))));
}

void TestTypingAlong::mountCalibrations() const
{
    m_app.mount(TestSupport::sampleFunctionConfig());
    ConfigurationPresenter *config = m_graph->config.get();
    // A frequency input with a channel, and a virtual input in a group.
    if (config->size(QStringLiteral("analog.frequencyConfigs")) == 0)
        config->modify(ConfigurationCommand::Append, QStringLiteral("analog.frequencyConfigs"), QVariantMap {});
    config->modify(ConfigurationCommand::Edit, QStringLiteral("analog.frequencyConfigs[0].channelId"), 16777316u);
    if (config->size(QStringLiteral("virtualInputs.groups")) == 0)
        config->modify(ConfigurationCommand::Append, QStringLiteral("virtualInputs.groups"), QVariantMap { { "name", "Group" } });
    if (config->size(QStringLiteral("virtualInputs.groups[0].inputs")) == 0)
        config->modify(ConfigurationCommand::Append, QStringLiteral("virtualInputs.groups[0].inputs"),
                       QVariantMap { { "name", "Input" } });
    // Points whose inputs and outputs differ from each other and from every value typed.
    for (const CalibrationShown &shown : calibrationsShown) {
        const QString values = QLatin1String(shown.path) + QStringLiteral(".values");
        config->modify(ConfigurationCommand::Resize, values, points);
        for (int i = 0; i < points; ++i) {
            config->modify(ConfigurationCommand::Edit, values + QStringLiteral("[%1].input").arg(i), 0.5 * i);
            config->modify(ConfigurationCommand::Edit, values + QStringLiteral("[%1].output").arg(i), 100.0 + i);
        }
    }
}

QList<double> TestTypingAlong::calibrationRow(const QString &path, bool outputs) const
{
    QList<double> row;
    const QString values = path + QStringLiteral(".values");
    for (int i = 0, count = m_graph->config->size(values); i < count; ++i)
        row << m_graph->config->read(values + (outputs ? QStringLiteral("[%1].output") : QStringLiteral("[%1].input")).arg(i)).toDouble();
    return row;
}

void TestTypingAlong::calibrationTablesTakeTabAlongTheirRows_data()
{
    QTest::addColumn<int>("table");
    // Where the keys start: the drawn row (0 the inputs, 1 the outputs) and the point.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("queued");
    for (int table = 0; table < int(std::size(calibrationsShown)); ++table) {
        for (const bool queued : { false, true }) {
            const QString name = named(calibrationsShown[table]);
            const char *how = queued ? "queued" : "typed";
            QTest::addRow("%s, outputs from point 3 to the end with Tab, %s", qPrintable(name), how)
                    << table << 1 << 2 << false << points - 2 << queued;
            QTest::addRow("%s, inputs from point 11 on into the outputs with Tab, %s", qPrintable(name), how)
                    << table << 0 << 10 << false << 4 << queued;
            QTest::addRow("%s, outputs from point 2 back into the inputs with Shift+Tab, %s", qPrintable(name), how)
                    << table << 1 << 1 << true << 4 << queued;
        }
    }
}

void TestTypingAlong::calibrationTablesTakeTabAlongTheirRows()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, point);
    QFETCH(bool, backward);
    QFETCH(int, count);
    QFETCH(bool, queued);
    const CalibrationShown &shown = calibrationsShown[table];
    const QString path = QLatin1String(shown.path);
    // The page made anew for the configuration, as when the user comes to it.
    QVERIFY(m_app.showPage(QStringLiteral("home")));
    mountCalibrations();
    QQuickItem *page = m_app.showPage(QLatin1String(shown.page));
    QVERIFY(page);
    QQuickItem *calibration = nullptr;
    WAIT_VERIFY2(([&] {
                     for (QQuickItem *item : itemsNamed(page, QStringLiteral("calibrationTable"))) {
                         if (item->property("path").toString() == path)
                             calibration = item;
                     }
                     return calibration && itemsNamed(calibration, QStringLiteral("calibrationOutput")).size() == points;
                 }()),
                 "the page shows no calibration table of 12 points at that path");

    // The fields as drawn: by their drawn row, then left to right.
    QList<QQuickItem *> fields;
    for (const char *name : { "calibrationInput", "calibrationOutput" }) {
        for (QQuickItem *control : itemsNamed(calibration, QLatin1String(name)))
            fields << textInputOf(control);
    }
    QVERIFY(!fields.contains(nullptr));
    const auto drawnBefore = [calibration](QQuickItem *a, QQuickItem *b) {
        const QPointF at = a->mapToItem(calibration, QPointF(0, 0));
        const QPointF bt = b->mapToItem(calibration, QPointF(0, 0));
        return std::abs(at.y() - bt.y()) >= 1 ? at.y() < bt.y() : at.x() < bt.x();
    };
    std::sort(fields.begin(), fields.end(), drawnBefore);
    const QList<double> inputs = calibrationRow(path, false);
    const QList<double> outputs = calibrationRow(path, true);
    QCOMPARE(inputs.size(), points);
    QCOMPARE(outputs.size(), points);
    // The rows as drawn hold the inputs, then the outputs, each point's under its input.
    for (int i = 0; i < points; ++i) {
        const qreal inputX = fields.at(i)->mapToItem(calibration, QPointF(0, 0)).x();
        const qreal outputX = fields.at(points + i)->mapToItem(calibration, QPointF(0, 0)).x();
        QVERIFY2(std::abs(inputX - outputX) < 1 && fields.at(i)->property("text").toDouble() == inputs.at(i),
                 qPrintable(QStringLiteral("point %1 is not drawn as the column of its input and output").arg(i + 1)));
    }

    QList<double> typed;
    for (int i = 0; i < count; ++i)
        typed << 11 + i;
    const int start = row * points + point;
    QQuickItem *first = fields.at(start);
    // Scrolled to again while the page still lays out what the configuration brought.
    WAIT_VERIFY(([&] {
        FocusScroller::bringIntoView(first);
        return QQuickTest::qWaitForPolish(window(), stateTimeoutMs()) && standsStill(first)
                && shownWhole(window(), first);
    }()));
    typeAlong(window(), first, typed, backward, queued);
    if (QTest::currentTestFailed())
        return;
    const QList<double> wanted = placed(inputs + outputs, start, typed, backward);
    const auto read = [&] { return calibrationRow(path, false) + calibrationRow(path, true); };
    const bool filled = waitForState([&] { return sameValues(read(), wanted); });
    QVERIFY2(filled, qPrintable(QStringLiteral("the points read %1, not %2").arg(listText(read()), listText(wanted))));
}

void TestTypingAlong::everyCalibrationTableIsWalked()
{
    mountCalibrations();
    QStringList wanted;
    for (const CalibrationShown &shown : calibrationsShown)
        wanted << named(shown);
    QStringList met;
    for (const QString &key : pageKeys) {
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        inEveryTab(page, [&] {
            for (QQuickItem *item : itemsNamed(page, QStringLiteral("calibrationTable"))) {
                const QString shown = key + QStringLiteral(" › ") + item->property("path").toString();
                if (!met.contains(shown))
                    met << shown;
            }
        });
    }
    met.sort();
    wanted.sort();
    QCOMPARE(met, wanted);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestTypingAlong>(argc, argv);
}

#include "tst_typingalong.moc"
