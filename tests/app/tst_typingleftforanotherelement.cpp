#include "colorpickertypes.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "elementlists.h"
#include "focusscroller.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "protobufreflection.h"
#include "queuedinput.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::chooserOf;
using TestSupport::entryOf;
using TestSupport::inEveryTab;
using TestSupport::inView;
using TestSupport::pageKeys;
using TestSupport::stateTimeoutMs;
using TestSupport::viewRowOf;
using TestSupport::visibleItems;
using TestSupport::waitForState;
using TestSupport::WindowFixture;

namespace {

bool takesTyping(const QQuickItem *item)
{
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && item->isEnabled()
            && !item->property("readOnly").toBool() && item->width() > 0 && item->height() > 0;
}

// Whether the path lies in the element at `elementPath` (or is it).
bool within(const QString &path, const QString &elementPath)
{
    return path == elementPath || path.startsWith(elementPath + u'.') || path.startsWith(elementPath + u'[');
}

// A number the text shows, if it shows one: decimal, or hexadecimal after "0x".
bool numberIn(const QString &text, double *number)
{
    bool ok = false;
    const QString plain = text.trimmed();
    if (plain.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const qulonglong value = plain.mid(2).toULongLong(&ok, 16);
        *number = double(value);
        return ok;
    }
    *number = plain.toDouble(&ok);
    return ok;
}

}

/// What the user typed into a field of a list's element editor, and did not confirm, is taken by
/// that element as the user leaves the field for another element of the list: the list's editor
/// then shows the other element, and showed it before with what was typed dropped, or written into
/// it. Every field that takes typed text in the editor of every list of every page whose titles or
/// tabs choose what its editor shows, against the simulator on loopback.
class TestTypingLeftForAnotherElement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    // On every such list, in every field of its element's editor in turn: a click on the field,
    // a value typed over what it holds, and at once (queued with the keys, as a busy window finds
    // them) a click on another element's title or tab. The element the field showed holds the
    // value, the other element none of it, and the field shows it once its element is chosen
    // again; each page's document is then written with F4 and the display holds the values.
    void typingGoesToTheElementItWasTypedFor();
    // The first user channel's units typed over, unconfirmed, and left another way than for
    // another element: each way leaves the typing with that channel, written to the display.
    void otherWaysOfLeavingTakeTheTyping_data();
    void otherWaysOfLeavingTakeTheTyping();

private:
    // A field of an element's editor: its input, and how it is found again once the editor shows
    // the element anew (the path of its control within the element, and the names of the items
    // around it).
    struct Field
    {
        QPointer<QQuickItem> input;
        QString key;
    };

    const google::protobuf::Message &document(int type) const
    {
        return type == ConfigurationPresenter::Device ? *m_graph->config->deviceConfiguration()
                                                      : *m_graph->config->functionConfiguration();
    }
    // Chooses the element with a click on its title as a user does once the window is idle;
    // whether the list's editor then shows it, laid out.
    bool choose(QQuickItem *page, const QString &listPath, int row);
    // The list editors whose titles or tabs the page shows now.
    QSet<QQuickItem *> listEditorsShown(QQuickItem *page) const;
    // The key of a field of the element at `elementPath` in the editor of `editor`.
    QString keyOf(QQuickItem *input, QQuickItem *editor, const QString &elementPath) const;
    // The fields of the element's editor that take typed text, in the page's order, with their
    // keys; the fields of the lists within it that choose elements of their own are theirs.
    QList<Field> fieldsOf(QQuickItem *page, const QString &listPath, const QString &elementPath) const;
    // The texts to type into a field, the first the field takes is typed: each differs from what it
    // holds, a number near the one it shows where it shows one.
    QStringList textsFor(QQuickItem *input);
    // Types into one field of element `from` and leaves it for element `to` as described; empty
    // when the typing went where it was typed, else what went wrong.
    QString typeAndLeave(QQuickItem *page, const QString &listPath, int from, int to, const QString &key,
                         QStringList *written);
    // Every field of the list's element editor walked so; each fault one line.
    QStringList walkList(QQuickItem *page, const QString &listPath, QStringList *written, int *fields);

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    int m_typedCount = 0;
};

void TestTypingLeftForAnotherElement::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    m_sim.setFunctionConfig(TestSupport::documentWithLists());
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    WAIT_VERIFY(m_graph->config->deviceRoot()->hasMessage());
    QVERIFY(QTest::qWaitForWindowActive(m_app.window(), stateTimeoutMs()));
}

void TestTypingLeftForAnotherElement::init()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.activate());
}

void TestTypingLeftForAnotherElement::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

bool TestTypingLeftForAnotherElement::choose(QQuickItem *page, const QString &listPath, int row)
{
    QQuickItem *chooser = chooserOf(page, listPath);
    QPointer<QQuickItem> editor = chooser ? listEditorOf(chooser) : nullptr;
    QQuickItem *entry = editor ? entryOf(chooser, viewRowOf(editor, row)) : nullptr;
    if (!editor || !entry)
        return false;
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(entry));
    return waitForState([&] { return editor && editor->property("currentIndex").toInt() == row; })
            && m_app.settle();
}

QSet<QQuickItem *> TestTypingLeftForAnotherElement::listEditorsShown(QQuickItem *page) const
{
    QSet<QQuickItem *> editors;
    for (QQuickItem *item : visibleItems(page)) {
        if (choosesElements(item) && listEditorOf(item))
            editors.insert(listEditorOf(item));
    }
    return editors;
}

QString TestTypingLeftForAnotherElement::keyOf(QQuickItem *input, QQuickItem *editor,
                                               const QString &elementPath) const
{
    QStringList names;
    QString place;
    for (QQuickItem *up = input; up && up != editor; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
        const QString path = up->property("path").toString();
        if (place.isEmpty() && within(path, elementPath))
            place = path.mid(elementPath.size());
    }
    // A field of what the page shows beside the element (a search, a preview's test value) is
    // none of its own.
    if (place.isEmpty())
        return {};
    return place + QStringLiteral(" ") + names.join(u'/');
}

QList<TestTypingLeftForAnotherElement::Field>
TestTypingLeftForAnotherElement::fieldsOf(QQuickItem *page, const QString &listPath,
                                          const QString &elementPath) const
{
    QList<Field> fields;
    QQuickItem *chooser = chooserOf(page, listPath);
    QQuickItem *editor = chooser ? listEditorOf(chooser) : nullptr;
    if (!editor)
        return fields;
    const QSet<QQuickItem *> editors = listEditorsShown(page);
    for (QQuickItem *item : visibleItems(editor)) {
        if (!takesTyping(item))
            continue;
        // The nearest list around it that chooses elements is this one.
        QQuickItem *owner = item->parentItem();
        while (owner && !editors.contains(owner))
            owner = owner->parentItem();
        if (owner != editor)
            continue;
        if (const QString key = keyOf(item, editor, elementPath); !key.isEmpty())
            fields.append({ item, key });
    }
    return fields;
}

QStringList TestTypingLeftForAnotherElement::textsFor(QQuickItem *input)
{
    const QString now = input->property("text").toString();
    QQuickItem *control = controlHolding(input);
    const double lowest = control && control->property("minimum").isValid()
            ? control->property("minimum").toDouble() : -1e12;
    const double highest = control && control->property("maximum").isValid()
            ? control->property("maximum").toDouble() : 1e12;
    QStringList texts;
    double number = 0;
    if (QRegularExpression(QStringLiteral("^#[0-9a-fA-F]{6,8}$")).match(now).hasMatch()) {
        texts << QStringLiteral("#123456") << QStringLiteral("#654321");
    } else if (numberIn(now, &number)) {
        const bool hex = now.trimmed().startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
        for (const double near : { std::floor(number) + 1, std::floor(number) - 1, std::floor(number) + 2 }) {
            if (near < lowest || near > highest || near == number || (hex && near < 0))
                continue;
            texts << (hex ? QStringLiteral("0x") + QString::number(qulonglong(near), 16).toUpper()
                          : QString::number(near, 'f', 0));
        }
    }
    ++m_typedCount;
    texts << QStringLiteral("Typed%1").arg(m_typedCount) << QString::number(m_typedCount % 7 + 1)
          << QStringLiteral("T%1").arg(m_typedCount % 10) << QStringLiteral("#123456");
    texts.removeAll(now);
    return texts;
}

QString TestTypingLeftForAnotherElement::typeAndLeave(QQuickItem *page, const QString &listPath, int from,
                                                      int to, const QString &key, QStringList *written)
{
    const QString elementPath = listPath + QStringLiteral("[%1]").arg(from);
    const QString otherPath = listPath + QStringLiteral("[%1]").arg(to);
    QPointer<QQuickItem> input;
    for (const Field &field : fieldsOf(page, listPath, elementPath)) {
        if (field.key == key)
            input = field.input;
    }
    if (!input)
        return QStringLiteral("the field no longer shows");
    FocusScroller::bringIntoView(input);
    if (!waitForState([&] { return input && inView(input) && standsStill(input); }))
        return QStringLiteral("the field never stood still in view");
    QQuickItem *chooser = chooserOf(page, listPath);
    QPointer<QQuickItem> editor = listEditorOf(chooser);
    const int type = editor->property("configType").toInt();
    std::unique_ptr<google::protobuf::Message> before(document(type).New());
    before->CopyFrom(document(type));

    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(input));
    if (!waitForState([&] { return input && input->hasActiveFocus(); }))
        return QStringLiteral("a click on it did not give it the keys");
    // The first text the field takes as typed; the field is put back as it was after each other.
    const QString was = input->property("text").toString();
    QString typed;
    for (const QString &text : textsFor(input)) {
        QTest::keyClick(m_app.window(), Qt::Key_A, Qt::ControlModifier);
        TestSupport::typeInto(m_app.window(), text);
        const QVariant acceptable = input ? input->property("acceptableInput") : QVariant();
        if (input && input->property("text").toString() == text && (!acceptable.isValid() || acceptable.toBool())) {
            typed = text;
            break;
        }
    }
    if (typed.isEmpty()) {
        QTest::keyClick(m_app.window(), Qt::Key_A, Qt::ControlModifier);
        TestSupport::typeInto(m_app.window(), was);
        return QStringLiteral("it takes none of the texts typed into it");
    }

    // The keys again, and the click on the other element's title or tab with them, as a busy
    // window finds them.
    QQuickItem *other = entryOf(chooser, viewRowOf(editor, to));
    if (!other)
        return QStringLiteral("the title of element %1 never showed").arg(to + 1);
    if (!input || !input->hasActiveFocus())
        return QStringLiteral("it lost the keys as element %1's title came into view").arg(to + 1);
    TestSupport::QueuedInput burst(m_app.window());
    burst.key(Qt::Key_A, Qt::ControlModifier).type(typed).click(centreOf(other));
    if (!waitForState([&] { return editor && editor->property("currentIndex").toInt() == to; })
        || !m_app.settle())
        return QStringLiteral("\"%1\" typed, a click on element %2 did not show it").arg(typed).arg(to + 1);

    QStringList faults;
    QStringList changed;
    changedPaths(*before, document(type), QString(), &changed);
    QStringList landed;
    QStringList taken;
    for (const QString &path : std::as_const(changed)) {
        if (within(path, otherPath))
            landed << path;
        else if (within(path, elementPath))
            taken << path;
    }
    if (!landed.isEmpty())
        faults << QStringLiteral("element %1 took it (%2)").arg(to + 1).arg(landed.join(QStringLiteral(", ")));
    if (taken.isEmpty())
        faults << QStringLiteral("element %1 did not take it").arg(from + 1);
    written->append(taken);

    // Chosen again, the element shows what was typed in the field.
    if (!choose(page, listPath, from)) {
        faults << QStringLiteral("a click on element %1 did not show it again").arg(from + 1);
    } else {
        QPointer<QQuickItem> again;
        for (const Field &field : fieldsOf(page, listPath, elementPath)) {
            if (field.key == key)
                again = field.input;
        }
        const QString shown = again ? again->property("text").toString() : QString();
        double typedNumber = 0;
        double shownNumber = 0;
        const bool same = shown == typed
                || (numberIn(typed, &typedNumber) && numberIn(shown, &shownNumber) && typedNumber == shownNumber);
        if (!again)
            faults << QStringLiteral("the field no longer shows with element %1 chosen again").arg(from + 1);
        else if (!same)
            faults << QStringLiteral("it shows \"%1\" with element %2 chosen again").arg(shown).arg(from + 1);
    }
    if (faults.isEmpty())
        return {};
    return QStringLiteral("\"%1\" typed: %2").arg(typed, faults.join(QStringLiteral("; ")));
}

QStringList TestTypingLeftForAnotherElement::walkList(QQuickItem *page, const QString &listPath,
                                                      QStringList *written, int *fields)
{
    QQuickItem *chooser = chooserOf(page, listPath);
    QQuickItem *editor = chooser ? listEditorOf(chooser) : nullptr;
    if (!editor)
        return { QStringLiteral("the list no longer shows") };
    const auto configType = ConfigurationPresenter::ConfigType(editor->property("configType").toInt());
    // Two elements to choose between: one added as the list's Add adds it, and a copy.
    if (m_graph->config->size(listPath, configType) == 0)
        QMetaObject::invokeMethod(editor, "add");
    if (m_graph->config->size(listPath, configType) == 1)
        m_graph->config->modify(ConfigurationCommand::Duplicate, listPath + QStringLiteral("[0]"), {},
                                configType);
    const int count = m_graph->config->size(listPath, configType);
    if (count < 2)
        return { QStringLiteral("the list holds %1 elements and takes no more").arg(count) };
    const int from = qMax(0, editor->property("currentIndex").toInt());
    const int to = from + 1 < count ? from + 1 : from - 1;
    if (!choose(page, listPath, from))
        return { QStringLiteral("a click on element %1 did not show it").arg(from + 1) };
    const QString elementPath = listPath + QStringLiteral("[%1]").arg(from);

    // Each field once, found anew after each: what was typed may change what the editor shows.
    QStringList faults;
    QStringList done;
    for (;;) {
        QString next;
        for (const Field &field : fieldsOf(page, listPath, elementPath)) {
            if (!done.contains(field.key)) {
                next = field.key;
                break;
            }
        }
        if (next.isEmpty())
            break;
        done << next;
        ++*fields;
        const QString fault = typeAndLeave(page, listPath, from, to, next, written);
        std::printf("  %s › %s%s\n", qPrintable(listPath), qPrintable(next),
                    fault.isEmpty() ? "" : qPrintable(QStringLiteral(": ") + fault));
        if (!fault.isEmpty())
            faults << next + QStringLiteral(": ") + fault;
        if (chooserOf(page, listPath) && listEditorOf(chooserOf(page, listPath))->property("currentIndex").toInt() != from
            && !choose(page, listPath, from))
            return faults << QStringLiteral("a click on element %1 did not show it again").arg(from + 1);
    }
    if (done.isEmpty())
        faults << QStringLiteral("element %1's editor shows no field that takes typed text").arg(from + 1);
    return faults;
}

void TestTypingLeftForAnotherElement::typingGoesToTheElementItWasTypedFor()
{
    const auto sample = std::make_shared<api::DashFunctionConfig>(TestSupport::documentWithLists());
    QStringList faults;
    QStringList met;
    QStringList fieldless;
    int fields = 0;
    for (const QString &key : pageKeys) {
        m_app.mount(sample);
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        QStringList done;
        QStringList written;
        inEveryTab(page, [&] {
            QStringList lists;
            for (QQuickItem *item : visibleItems(page)) {
                if (choosesElements(item) && listEditorOf(item))
                    lists << listEditorOf(item)->property("listPath").toString();
            }
            for (const QString &listPath : lists) {
                if (done.contains(listPath))
                    continue;
                done << listPath;
                met << key + QStringLiteral(" › ") + listPath;
                for (const QString &fault : walkList(page, listPath, &written, &fields)) {
                    if (fault.endsWith(QLatin1String("shows no field that takes typed text")))
                        fieldless << key + QStringLiteral(" › ") + listPath;
                    else
                        faults << key + QStringLiteral(" › ") + listPath + QStringLiteral(" › ") + fault;
                }
            }
        });
        if (written.isEmpty())
            continue;
        // Written to the display as the user does, and read back from it.
        if (!m_app.writeWithF4()) {
            faults << key + QStringLiteral(": F4 did not write the document to the display");
            continue;
        }
        const api::DashFunctionConfig sent = m_sim.functionConfig();
        const google::protobuf::Message &held = *m_graph->config->functionConfiguration();
        for (const QString &path : std::as_const(written)) {
            const QVariant there = ProtobufReflection::readValue(sent, path);
            const QVariant here = ProtobufReflection::readValue(held, path);
            if (there != here)
                faults << key + QStringLiteral(": the display holds %1 at %2, not %3")
                                  .arg(there.toString(), path, here.toString());
        }
    }
    std::printf("%s\n", qPrintable(QStringLiteral("Fields walked: %1; lists without typed fields: %2")
                                           .arg(fields).arg(fieldless.join(QStringLiteral(", ")))));
    QStringList missed;
    for (const QString &list : TestSupport::elementListsToMeet) {
        if (!met.contains(list))
            missed << list;
    }
    QStringList unnamed;
    for (const QString &list : std::as_const(met)) {
        if (!TestSupport::elementListsToMeet.contains(list))
            unnamed << list;
    }
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("Lists the walk did not meet: ") + missed.join(QStringLiteral(", "))));
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("Lists met that the test does not name: ")
                                           + unnamed.join(QStringLiteral(", "))));
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
}

void TestTypingLeftForAnotherElement::otherWaysOfLeavingTakeTheTyping_data()
{
    QTest::addColumn<QString>("way");
    // F4 writes the document with the typing to the display.
    QTest::newRow("F4") << QStringLiteral("F4");
    // Alt+Left goes back to the page shown before, as the back button does.
    QTest::newRow("back to the page before") << QStringLiteral("back");
    // Another page chosen from the menu bar.
    QTest::newRow("another page from the menu") << QStringLiteral("menu");
    // File › Write to Display.
    QTest::newRow("Write to Display") << QStringLiteral("write");
}

void TestTypingLeftForAnotherElement::otherWaysOfLeavingTakeTheTyping()
{
    QFETCH(QString, way);
    m_app.mount(std::make_shared<api::DashFunctionConfig>(TestSupport::documentWithLists()));
    QVERIFY(m_app.showPage(QStringLiteral("home")));
    QQuickItem *page = m_app.showPage(QStringLiteral("userChannels"));
    QVERIFY(page);
    QVERIFY(choose(page, QStringLiteral("userChannels.channels"), 0));
    const QString path = QStringLiteral("userChannels.channels[0].units");
    QQuickItem *control = nullptr;
    WAIT_VERIFY((control = controlOf(page, path)));
    QPointer<QQuickItem> input = TestSupport::itemNamed(control, QStringLiteral("configText"));
    QVERIFY(input);
    const QString typed = m_graph->config->read(path).toString() + QStringLiteral("Q");
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(input));
    WAIT_VERIFY(input && input->hasActiveFocus());
    TestSupport::QueuedInput(m_app.window()).key(Qt::Key_A, Qt::ControlModifier).type(typed);
    const int writes = m_app.putConfigs();
    if (way == QLatin1String("F4")) {
        QVERIFY(m_app.writeWithF4());
    } else if (way == QLatin1String("back")) {
        QTest::keyClick(m_app.window(), Qt::Key_Left, Qt::AltModifier);
        WAIT_COMPARE(m_graph->pagePresenter->currentPage(), QStringLiteral("home"));
    } else if (way == QLatin1String("menu")) {
        QVERIFY(m_app.chooseMenuItem(QStringLiteral("setupMenu"), QStringLiteral("userEventsItem")));
        WAIT_COMPARE(m_graph->pagePresenter->currentPage(), QStringLiteral("userEvents"));
    } else if (way == QLatin1String("write")) {
        QVERIFY(m_app.chooseMenuItem(QStringLiteral("fileMenu"), QStringLiteral("writeItem")));
        QVERIFY(m_sim.waitForRequests(QStringLiteral("PutConfig"), writes + 1, stateTimeoutMs()));
        WAIT_VERIFY(m_graph->device->sync());
    }
    WAIT_COMPARE(m_graph->config->read(path).toString(), typed);
    // The edit is one of the page it was typed on: undone there.
    if (way == QLatin1String("back")) {
        const QString before = QString::fromStdString(TestSupport::documentWithLists().userchannels().channels(0).units());
        QTest::keyClick(m_app.window(), Qt::Key_Right, Qt::AltModifier);
        WAIT_COMPARE(m_graph->pagePresenter->currentPage(), QStringLiteral("userChannels"));
        QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier);
        WAIT_COMPARE(m_graph->config->read(path).toString(), before);
        QTest::keyClick(m_app.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        WAIT_COMPARE(m_graph->config->read(path).toString(), typed);
    }
    if (m_app.putConfigs() == writes)
        QVERIFY(m_app.writeWithF4());
    QCOMPARE(QString::fromStdString(m_sim.functionConfig().userchannels().channels(0).units()), typed);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestTypingLeftForAnotherElement>(argc, argv);
}

#include "tst_typingleftforanotherelement.moc"
