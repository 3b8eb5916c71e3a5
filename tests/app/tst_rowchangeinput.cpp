#include "colorpickertypes.h"
#include "configrules.h"
#include "configurationpresenter.h"
#include "defaultdevice.h"
#include "devicesimulator.h"
#include "elementlists.h"
#include "fieldkinds.h"
#include "focusscroller.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "protobufreflection.h"
#include "queuedinput.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "tvquickview.h"
#include "visibleitems.h"
#include "windowfixture.h"

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::chooserOf;
using TestSupport::entryOf;
using TestSupport::inEveryTab;
using TestSupport::inView;
using TestSupport::itemNamed;
using TestSupport::pageKeys;
using TestSupport::stateTimeoutMs;
using TestSupport::viewRowOf;
using TestSupport::visibleItems;
using TestSupport::waitForState;
using TestSupport::WindowFixture;

/// A busy window handles the clicks and keys that came while it worked as they come, one after
/// the other: a click that follows one that chose another element of a list lands on what the
/// page shows for that element, and the keys after it go there. Every list of every page whose
/// titles or tabs choose the element an editor shows, against the simulator on loopback.
class TestRowChangeInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    // On every such list: a click on another element's title, a click on a field of that
    // element's editor where it shows once the editor is laid out, and for a field that takes
    // typed text Ctrl+A, a value typed and Return, all queued together. The aimed field of the
    // chosen element takes the value (a box its other state; a list of choices opens); no other
    // field changes but what the rules tie to it, and no other dialog opens.
    void clickAfterARowChangeLandsWhereAimed();

private:
    // A field of a list's element: its input's name and where it shows, the path it writes, the
    // text to type into it (none for a box, which a click changes) and the value it then holds;
    // or a list of choices, which a click opens.
    struct Aim
    {
        QString input;
        QString path;
        QPoint at;
        QString typed;
        QVariant stored;
        bool opens = false;
    };

    const google::protobuf::Message &document(int type) const
    {
        return type == ConfigurationPresenter::Device ? *m_graph->config->deviceConfiguration()
                                                      : *m_graph->config->functionConfiguration();
    }
    // Chooses the element with a click on its title as a user does once the window is idle;
    // whether the list's editor then shows it, laid out.
    bool choose(QQuickItem *chooser, int row);
    // The field of the element at `elementPath` to aim at, among those that show whole: one that
    // takes typed text if any, else a box, else a list of choices; the lowest on the page.
    Aim aimIn(QQuickItem *page, const QString &elementPath);
    // The whole gesture on one list: empty when it went where aimed, else what went wrong.
    QString queueOn(QQuickItem *page, const QString &listPath);
    void closeDialogs();

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    int m_typedCount = 0;
};

void TestRowChangeInput::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    m_sim.setFunctionConfig(TestSupport::documentWithLists());
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    WAIT_VERIFY(m_graph->config->deviceRoot()->hasMessage());
    QVERIFY(QTest::qWaitForWindowActive(m_app.window(), stateTimeoutMs()));
}

void TestRowChangeInput::init()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.activate());
}

void TestRowChangeInput::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

bool TestRowChangeInput::choose(QQuickItem *chooser, int row)
{
    QPointer<QQuickItem> editor = listEditorOf(chooser);
    QQuickItem *entry = editor ? entryOf(chooser, viewRowOf(editor, row)) : nullptr;
    if (!editor || !entry)
        return false;
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centreOf(entry));
    return waitForState([&] { return editor && editor->property("currentIndex").toInt() == row; })
            && QQuickTest::qWaitForPolish(m_app.window(), stateTimeoutMs());
}

TestRowChangeInput::Aim TestRowChangeInput::aimIn(QQuickItem *page, const QString &elementPath)
{
    Aim aim;
    qreal best = -1;
    for (QQuickItem *item : visibleItems(page)) {
        const QString path = item->property("path").toString();
        if (!path.startsWith(elementPath + u'.') || item->metaObject()->indexOfMethod("write(QVariant)") < 0
            || !item->isEnabled() || item->property("readOnly").toBool())
            continue;
        const QVariantMap info = item->property("info").toMap();
        const QString kind = info.value(QStringLiteral("kind")).toString();
        QQuickItem *input = nullptr;
        QString typed;
        QVariant stored;
        // A text, or else a number, is typed; a box is only clicked, and a list of choices only
        // opened. The lower on the page the better: there a half-made editor differs most.
        int preference = 0;
        if (kind == QLatin1String("text")) {
            input = itemNamed(item, QStringLiteral("configText"));
            typed = QStringLiteral("Aimed%1").arg(m_typedCount + 1);
            const QString pattern = info.value(QStringLiteral("pattern")).toString();
            if (!pattern.isEmpty() && !QRegularExpression(pattern).match(typed).hasMatch())
                continue;
            stored = typed;
            preference = 2;
        } else if ((kind == QLatin1String("integer") || kind == QLatin1String("real"))
                   && !info.contains(QStringLiteral("unitOf"))
                   && !info.contains(QStringLiteral("transform"))) {
            input = itemNamed(item, QStringLiteral("configNumber"));
            const qint64 now = qint64(item->property("value").toDouble());
            const qint64 wanted = now + 1 <= item->property("maximum").toDouble() ? now + 1 : now - 1;
            if (wanted < item->property("minimum").toDouble())
                continue;
            typed = QString::number(wanted);
            stored = double(wanted);
            preference = 1;
        } else if (kind == QLatin1String("hex")) {
            input = itemNamed(item, QStringLiteral("configHex"));
            const quint32 now = item->property("value").toUInt();
            const quint32 wanted = now + 1 <= item->property("maximum").toDouble() ? now + 1 : now - 1;
            typed = QStringLiteral("0x") + QString::number(wanted, 16).toUpper();
            stored = wanted;
            preference = 1;
        } else if (kind == QLatin1String("switch")) {
            input = itemNamed(item, QStringLiteral("configSwitch"));
            stored = !item->property("value").toBool();
            preference = 0;
        } else if (const FieldKind *row = fieldKind(kind); row && row->input) {
            input = itemNamed(item, QLatin1String(row->input));
            if (!input || !input->inherits("QQuickComboBox"))
                continue;
            stored = item->property("value");
            preference = -1;
        }
        if (!input || !input->isEnabled() || !inView(input) || !standsStill(input))
            continue;
        const qreal rank = (preference + 1) * 100000 + input->mapToScene(QPointF(0, 0)).y();
        if (rank > best) {
            best = rank;
            aim = { input->objectName(), path, centreOf(input), typed, stored, preference < 0 };
        }
    }
    if (!aim.typed.isEmpty())
        ++m_typedCount;
    return aim;
}

QString TestRowChangeInput::queueOn(QQuickItem *page, const QString &listPath)
{
    QQuickItem *chooser = chooserOf(page, listPath);
    QQuickItem *editor = chooser ? listEditorOf(chooser) : nullptr;
    if (!editor)
        return QStringLiteral("%1: the list no longer shows").arg(listPath);
    const int type = editor->property("configType").toInt();
    const auto configType = ConfigurationPresenter::ConfigType(type);
    // Two elements to choose between: one added as the list's Add adds it, and a copy.
    if (m_graph->config->size(listPath, configType) == 0)
        QMetaObject::invokeMethod(editor, "add");
    if (m_graph->config->size(listPath, configType) == 1)
        m_graph->config->modify(ConfigurationCommand::Duplicate, listPath + QStringLiteral("[0]"), {},
                                configType);
    const int count = m_graph->config->size(listPath, configType);
    if (count < 2)
        return QStringLiteral("%1: the list holds %2 elements and takes no more").arg(listPath).arg(count);
    const int from = qMax(0, editor->property("currentIndex").toInt());
    const int to = from + 1 < count ? from + 1 : from - 1;
    const QString elementPath = listPath + QStringLiteral("[%1]").arg(to);

    // The list as the user brings it into view to work in it, from its top where the page is too
    // short for all of it, whatever the steps before left in view: its titles with its editor's
    // first fields beside or under them.
    FocusScroller::bringIntoView(editor);
    if (!QQuickTest::qWaitForPolish(m_app.window(), stateTimeoutMs()))
        return QStringLiteral("%1: the page was never laid out once scrolled to the list").arg(listPath);

    // Where the field shows on the chosen element's editor, laid out: where the user aims. The
    // page may scroll to show a title; the user aims on the page as it then stands.
    Aim aim;
    QQuickItem *entry = nullptr;
    for (int tries = 0; tries < 3; ++tries) {
        chooser = chooserOf(page, listPath);
        if (!chooser || !choose(chooser, to))
            return QStringLiteral("%1: a click on element %2 did not show it").arg(listPath).arg(to + 1);
        aim = aimIn(page, elementPath);
        if (aim.input.isEmpty())
            return QStringLiteral("%1: element %2 shows no field to aim at").arg(listPath).arg(to + 1);
        QQuickItem *chosen = entryOf(chooser, viewRowOf(listEditorOf(chooser), to));
        if (!chosen)
            return QStringLiteral("%1: element %2 is not in view").arg(listPath).arg(to + 1);
        const QPoint title = centreOf(chosen);
        chooser = chooserOf(page, listPath);
        if (!chooser || !choose(chooser, from))
            return QStringLiteral("%1: a click on element %2 did not show it").arg(listPath).arg(from + 1);
        entry = entryOf(chooser, viewRowOf(listEditorOf(chooser), to));
        if (!entry)
            return QStringLiteral("%1: element %2 is not in view again").arg(listPath).arg(to + 1);
        if (centreOf(entry) == title)
            break;
        entry = nullptr;
    }
    if (!entry)
        return QStringLiteral("%1: the page scrolls on with each element chosen").arg(listPath);
    const QString field = aim.path.mid(elementPath.size() + 1);
    std::unique_ptr<google::protobuf::Message> before(document(type).New());
    before->CopyFrom(document(type));

    // What the rules tie to the aimed field's new value changes with it.
    QStringList tied { aim.path };
    for (const ConfigRules::Write &write : ConfigRules::ties(*before, aim.path, aim.stored, {}))
        tied << write.path;

    TestSupport::QueuedInput input(m_app.window());
    input.click(centreOf(entry)).click(aim.at);
    if (!aim.typed.isEmpty())
        input.key(Qt::Key_A, Qt::ControlModifier).type(aim.typed).key(Qt::Key_Return);

    QStringList faults;
    if (!QQuickTest::qWaitForPolish(m_app.window(), stateTimeoutMs()))
        faults << QStringLiteral("the window was never laid out after it");
    QStringList changed;
    changedPaths(*before, document(type), QString(), &changed);
    const QVariant value = ProtobufReflection::readValue(document(type), aim.path);
    const bool took = aim.stored.typeId() == QMetaType::QString ? value.toString() == aim.stored.toString()
            : aim.stored.typeId() == QMetaType::Bool ? value.toBool() == aim.stored.toBool()
                                                     : value.toDouble() == aim.stored.toDouble();
    if (!took)
        faults << QStringLiteral("%1 of element %2 holds %3, not %4")
                          .arg(field).arg(to + 1).arg(value.toString(), aim.stored.toString());
    for (const QString &path : tied)
        changed.removeAll(path);
    if (!changed.isEmpty())
        faults << QStringLiteral("what else changed: ") + changed.join(QStringLiteral(", "));
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QFileDialog *>(widget))
            faults << QStringLiteral("a file dialog opened (%1)").arg(widget->windowTitle());
    }
    // The element's editor was made again for the click on its title: its input is another item.
    QQuickItem *control = aim.opens ? controlOf(page, aim.path) : nullptr;
    QQuickItem *box = control ? itemNamed(control, aim.input) : nullptr;
    QObject *choices = box ? box->property("popup").value<QObject *>() : nullptr;
    if (aim.opens && !(choices && choices->property("visible").toBool()))
        faults << QStringLiteral("its list of choices did not open");
    for (QObject *object : m_app.window()->contentItem()->findChildren<QObject *>()) {
        if (object != choices && object->inherits("QQuickPopup") && object->property("visible").toBool())
            faults << QStringLiteral("a popup opened (%1)").arg(QString::fromLatin1(object->metaObject()->className()));
    }
    if (choices)
        QMetaObject::invokeMethod(choices, "close");
    if (faults.isEmpty()) {
        std::printf("%s\n", qPrintable(QStringLiteral("  %1: element %2 › element %3, %4 %5")
                                               .arg(listPath).arg(from + 1).arg(to + 1)
                                               .arg(field, aim.opens ? QStringLiteral("opened")
                                                                     : QStringLiteral("took ") + aim.stored.toString())));
        // The field as it was, and the list on the element it showed, for the lists inside it.
        m_graph->config->modify(ConfigurationCommand::Edit, aim.path, ProtobufReflection::readValue(*before, aim.path),
                                configType);
        chooser = chooserOf(page, listPath);
        if (!chooser || !choose(chooser, from))
            return QStringLiteral("%1: a click on element %2 did not show it again").arg(listPath).arg(from + 1);
        return {};
    }
    return QStringLiteral("%1: with element %2 shown, a click on element %3 and on its %4%5: %6")
            .arg(listPath).arg(from + 1).arg(to + 1)
            .arg(field, aim.typed.isEmpty() ? QString() : QStringLiteral(" and the keys"),
                 faults.join(QStringLiteral("; ")));
}

void TestRowChangeInput::closeDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    for (QObject *object : m_app.window()->contentItem()->findChildren<QObject *>()) {
        if (object->inherits("QQuickPopup") && object->property("visible").toBool())
            QMetaObject::invokeMethod(object, "close");
    }
    (void)m_app.activate();
}

void TestRowChangeInput::clickAfterARowChangeLandsWhereAimed()
{
    const auto sample = std::make_shared<api::DashFunctionConfig>(TestSupport::documentWithLists());
    QStringList faults;
    QStringList met;
    for (const QString &key : pageKeys) {
        m_app.mount(sample);
        QQuickItem *page = m_app.showPage(key);
        QVERIFY2(page, qPrintable(key));
        bool failed = false;
        QStringList done;
        inEveryTab(page, [&] {
            if (failed)
                return;
            QStringList lists;
            for (QQuickItem *item : visibleItems(page)) {
                if (choosesElements(item) && listEditorOf(item))
                    lists << listEditorOf(item)->property("listPath").toString();
            }
            for (const QString &listPath : lists) {
                if (done.contains(listPath) || failed)
                    continue;
                done << listPath;
                const QString fault = queueOn(page, listPath);
                met << key + QStringLiteral(" › ") + listPath;
                if (fault.isEmpty())
                    continue;
                faults << key + QStringLiteral(" › ") + fault;
                // What landed elsewhere is put back with the page; the next page goes on.
                failed = true;
                closeDialogs();
            }
        });
    }
    std::printf("%s\n", qPrintable(QStringLiteral("Lists met: ") + met.join(QStringLiteral(", "))));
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
    for (const QString &fault : faults)
        std::printf("FAULT %s\n", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestRowChangeInput>(argc, argv);
}

#include "tst_rowchangeinput.moc"
