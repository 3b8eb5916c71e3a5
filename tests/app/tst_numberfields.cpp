#include "channelmanager.h"
#include "colorpickertypes.h"
#include "configurationpresenter.h"
#include "defaultdevice.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "focusscroller.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "protofill.h"
#include "sampleconfig.h"
#include "sceneplacement.h"
#include "settingspresenter.h"
#include "statewait.h"
#include "visibleitems.h"
#include "windowfixture.h"
#include "windowpopups.h"

#include <cmath>
#include <limits>
#include <memory>

#include <QMap>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::pageKeys;
using TestSupport::stateTimeoutMs;
using TestSupport::visibleItems;
using TestSupport::waitForState;
using TestSupport::WindowFixture;

namespace {

// Ends of a range a user cannot type past: a double's or a float's limits, a 64-bit integer's.
constexpr double openEnd = 1e15;

// Buttons that show more number fields when pressed: a table's axes dialog, the live plots'
// controls shown while paused, a colour field's swatch that opens the colour dialog.
const QStringList revealing = { QStringLiteral("configureAxesButton"),
                                QStringLiteral("livePauseButton"),
                                QStringLiteral("colourSwatch") };

// A list index in a path stands for every element: a field is met once per page.
QString shapeOf(const QString &path)
{
    static const QRegularExpression index(QStringLiteral("\\[-?[0-9]+\\]"));
    return QString(path).replace(index, QStringLiteral("[]"));
}

QString numberText(double number)
{
    return QString::number(number, 'g', 15);
}

// A number as a field shows it: the locale's grouping of thousands taken out.
double shownNumber(const QString &text)
{
    QString plain = text.trimmed();
    plain.remove(u',').remove(u' ').remove(QChar(0x202f)).remove(QChar(0xa0));
    bool ok = false;
    const double number = plain.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

bool sameNumber(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

/// A field a number is typed into, with the range it keeps the number in.
struct NumberField
{
    enum Kind { Config, Hex, Spin, Page };
    Kind kind = Config;
    QPointer<QQuickItem> input; // takes the keys
    QPointer<QQuickItem> owner; // whose note speaks of the field
    QString key;
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
    int decimals = 0;
    // A number outside the range is refused, the field keeping its value (typed in hexadecimal,
    // the colour dialog's components), where the others take the bound.
    bool refuses = false;
    // The minus key steps the value (a field with a key step that takes no number below 0), so
    // that no number below its least can be typed.
    bool minusSteps = false;
};

QQuickItem *enclosingSpinBox(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickSpinBox"))
            return up;
    }
    return nullptr;
}

// What the nearest item from the field up calls its number ("Decimal Places", "R"): fields of
// the same context tell one another apart by it.
QString labelOf(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        const QVariant label = up->property("label");
        if (label.typeId() == QMetaType::QString && !label.toString().isEmpty())
            return label.toString();
    }
    return QString();
}

// The context a page's own field stands in: the path of the nearest item that names one.
QString contextOf(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        for (const char *name : { "path", "listPath", "busPath", "valuesPath", "fieldPath" }) {
            const QString value = up->property(name).toString();
            if (!value.isEmpty())
                return shapeOf(value);
        }
    }
    return QString();
}

/// The note a field's owner shows: a child of its own named "configNote", or one beside it where
/// the owner clips what it holds (a table's cell).
QQuickItem *noteOf(QQuickItem *owner)
{
    for (QQuickItem *holder : { owner, owner->clip() ? owner->parentItem() : nullptr }) {
        for (QQuickItem *child : holder ? holder->childItems() : QList<QQuickItem *>()) {
            if (child->objectName() == QLatin1String("configNote"))
                return child;
        }
    }
    return nullptr;
}

// The range the field keeps a number in now: it may follow another field, or a count just
// changed (a stepper's least).
void readRange(NumberField &field)
{
    if (!field.input || !field.owner)
        return;
    switch (field.kind) {
    case NumberField::Hex:
        // Eight digits at most: a number past the largest of eight cannot be typed.
        field.minimum = field.owner->property("minimum").toDouble();
        field.maximum = field.owner->property("maximum").toDouble();
        if (field.maximum >= double(0xFFFFFFFFu))
            field.maximum = std::numeric_limits<double>::infinity();
        break;
    case NumberField::Spin: {
        const double from = field.owner->property("from").toDouble();
        const double to = field.owner->property("to").toDouble();
        field.minimum = std::min(from, to);
        field.maximum = std::max(from, to);
        break;
    }
    case NumberField::Config:
    case NumberField::Page:
        if (auto *validator = field.input->property("validator").value<QObject *>()) {
            field.minimum = validator->property("bottom").toDouble();
            field.maximum = validator->property("top").toDouble();
            field.decimals = validator->inherits("QIntValidator")
                    ? 0 : validator->property("decimals").toInt();
        }
        break;
    }
}

// Gives every list of `config` that is empty, however deep, the elements of the same list of
// `filled`, and every section it lacks `filled`'s: the pages then show every list's fields.
void fillEmptyLists(google::protobuf::Message &config, const google::protobuf::Message &filled)
{
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Descriptor *type = config.GetDescriptor();
    const google::protobuf::Reflection *to = config.GetReflection();
    const google::protobuf::Reflection *from = filled.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        if (field->is_repeated()) {
            const int have = to->FieldSize(config, field);
            const int offered = from->FieldSize(filled, field);
            if (offered == 0)
                continue;
            if (have == 0) {
                for (int j = 0; j < offered; ++j)
                    to->AddMessage(&config, field)->CopyFrom(from->GetRepeatedMessage(filled, field, j));
                continue;
            }
            for (int j = 0; j < have; ++j)
                fillEmptyLists(*to->MutableRepeatedMessage(&config, field, j),
                               from->GetRepeatedMessage(filled, field, 0));
        } else if (from->HasField(filled, field)) {
            fillEmptyLists(*to->MutableMessage(&config, field), from->GetMessage(filled, field));
        }
    }
}

// The number fields among the visible items under root that a user can type into.
QList<NumberField> numberFieldsUnder(QQuickItem *root)
{
    QList<NumberField> found;
    for (QQuickItem *item : visibleItems(root)) {
        if (!item->isEnabled())
            continue;
        NumberField field;
        field.input = item;
        const QString name = item->objectName();
        if (name == QLatin1String("configNumber") || name == QLatin1String("configHex")) {
            QQuickItem *control = controlHolding(item->parentItem());
            if (!control || item->property("readOnly").toBool())
                continue;
            field.owner = control;
            field.key = QStringLiteral("control %1 of document %2")
                                .arg(shapeOf(control->property("path").toString()))
                                .arg(control->property("configType").toInt());
            if (name == QLatin1String("configHex")) {
                // Typed in hexadecimal, without a sign: no number below 0 can be typed.
                field.kind = NumberField::Hex;
                field.refuses = true;
            } else {
                if (!item->property("validator").value<QObject *>())
                    continue;
                field.minusSteps =
                        control->property("info").toMap().contains(QStringLiteral("keyStep"));
            }
        } else if (item->inherits("QQuickSpinBox")) {
            if (!item->property("editable").toBool())
                continue;
            field.kind = NumberField::Spin;
            field.input = item->property("contentItem").value<QQuickItem *>();
            field.owner = item;
            field.key = QStringLiteral("spin box %1 %2").arg(name, contextOf(item));
        } else if (item->inherits("QQuickTextInput") && !item->property("readOnly").toBool()
                   && !enclosingSpinBox(item) && !controlHolding(item)) {
            auto *validator = item->property("validator").value<QObject *>();
            if (!validator
                || (!validator->inherits("QDoubleValidator") && !validator->inherits("QIntValidator")))
                continue;
            field.kind = NumberField::Page;
            field.owner = item;
            field.key = QStringLiteral("input %1 %2 %3").arg(name.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : name,
                                                             contextOf(item), labelOf(item));
            // The colour dialog's components: a number outside 0 to 1 leaves the colour as it is.
            field.refuses = name == QLatin1String("valueField");
        } else {
            continue;
        }
        if (!field.input || !field.owner)
            continue;
        readRange(field);
        found.append(field);
    }
    return found;
}

// An item a user operates with the mouse or the keys, as the drawing walk names them. The parts of
// a control (the text of a spin box, a combo box's field) are not controls of their own.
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

bool isUnder(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control for the messages: its object name or type, and the name of what holds it.
QString described(QQuickItem *control)
{
    QString name = control->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(control->metaObject()->className()).section(u'_', 0, 0);
    QString holder;
    for (QQuickItem *up = control->parentItem(); up && holder.isEmpty(); up = up->parentItem())
        holder = up->objectName();
    return holder.isEmpty() ? name : name + QStringLiteral(" in ") + holder;
}

// What a note shown for the field covers: the controls of the window (of the dialog, for a field
// of one) other than the field's own, where they show; and what cuts the note off.
QStringList whatTheNoteCovers(QQuickItem *note, QQuickItem *owner)
{
    QStringList faults;
    const QRectF drawn = sceneRect(note);
    QQuickItem *root = note->window()->contentItem();
    for (QQuickItem *up = owner; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem")) {
            root = up;
            break;
        }
        // Cut off by a view that holds the field, where no view scrolls it into sight.
        if (up->clip()) {
            QRectF room = sceneRect(up).adjusted(-0.5, -0.5, 0.5, 0.5);
            for (QQuickItem *view = owner; view; view = view->parentItem()) {
                if (TestSupport::scrolls(view, Qt::Vertical))
                    room.setTop(-1e9), room.setBottom(1e9);
                if (TestSupport::scrolls(view, Qt::Horizontal))
                    room.setLeft(-1e9), room.setRight(1e9);
                if (view == up)
                    break;
            }
            if (!room.contains(drawn))
                faults += QStringLiteral("the note at %1 is cut off by %2 at %3")
                                  .arg(rectText(drawn), described(up), rectText(sceneRect(up)));
        }
    }
    struct Pending
    {
        QQuickItem *item;
        QRectF room;
    };
    QList<Pending> pending { { root, QRectF(-1e9, -1e9, 2e9, 2e9) } };
    while (!pending.isEmpty()) {
        const Pending next = pending.takeFirst();
        QQuickItem *item = next.item;
        if (item == owner || !item->isVisible() || item->opacity() == 0
            || (item != root && item->inherits("QQuickOverlay")))
            continue;
        QRectF room = next.room;
        if (item->clip())
            room = room.intersected(sceneRect(item));
        if (item != root && item->width() > 0 && item->height() > 0 && isControl(item)
            && !isUnder(owner, item)) {
            const QRectF shown = sceneRect(item).intersected(room);
            const QRectF covered = shown.intersected(drawn);
            if (covered.width() > 0.5 && covered.height() > 0.5)
                faults += QStringLiteral("the note at %1 covers %2 at %3%4")
                                  .arg(rectText(drawn), described(item), rectText(shown),
                                       item->property("text").toString().isEmpty()
                                               ? QString()
                                               : QStringLiteral(" (its text \"%1\")")
                                                         .arg(item->property("text").toString()));
            continue;
        }
        for (QQuickItem *child : item->childItems())
            pending.append({ child, room });
    }
    return faults;
}

}

/// Every number field of every page and of the dialogs its buttons and colour swatches open,
/// walked through its tabs (the dialogs' as well) and the elements of its lists, in the whole
/// application against the simulator: a number typed above its maximum or below its minimum is
/// brought into the range (or, typed in hexadecimal or into a colour's component, refused) and the
/// field's note says so in the same words on every page and in every dialog; and a click anywhere
/// on the text of a field with + and - buttons gives it the keys.
class TestNumberFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void outOfRangeSaysSo_data();
    void outOfRangeSaysSo();
    void clickOnTheTextGivesTheKeys_data();
    void clickOnTheTextGivesTheKeys();
    void numbersTakeEveryWrittenForm_data();
    void numbersTakeEveryWrittenForm();
    void notesCoverNothing_data();
    void notesCoverNothing();
    // Last: what the walks met, so that a walk that found nothing cannot pass unseen.
    void theWalksMetEveryKindOfField();

private:
    QQuickWindow *window() const { return m_app.window(); }
    /// Shows the page on the sample configuration as it was first read; the page once laid out.
    QQuickItem *openPage(const QString &key);
    /// Visits the page, then each tab and each element of its lists in turn, and what the
    /// revealing buttons show, calling `visit` with the number fields not met before on the page.
    void walk(QQuickItem *page, const std::function<void(const NumberField &)> &visit);
    bool selectNext(QQuickItem *page);
    /// Closes the dialogs open over the page.
    void closePopups();
    /// Types the text into the field and leaves it with Tab.
    bool typeAndLeave(const NumberField &field, const QString &text);
    /// What the field did with a number typed outside its range; empty when it said so.
    QString outOfRange(const NumberField &field, double typed, double bound);
    /// What the field did with the text typed, which names `number` at its places; empty when
    /// it took that number.
    QString takes(const NumberField &field, const QString &text, double number);
    /// What the field did with a key it cannot take typed over its whole text; empty when its
    /// note said so as the key came, the text left as it was.
    QString refusesKey(const NumberField &field, const QString &key);
    /// The window at a size, with the live data drawer open and dragged by its handle to a width
    /// (its strip included) as a user does.
    bool sizeWindow(const QSize &size, qreal drawer);

    WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    std::shared_ptr<google::protobuf::Message> m_document;
    QSet<QString> m_selected;
    QSet<QString> m_met;
    QStringList m_faults;
    // What the walks tested, by kind of field, over all pages.
    QSet<QString> m_rangesTested;
    QSet<QString> m_spinsClicked;
    QSet<QString> m_formsTested;
    // The notes checked by where they were shown ("1250 x 720, drawer 526"), and the fields whose
    // notes were.
    QMap<QString, int> m_notesChecked;
    QSet<QString> m_notedFields;
};

void TestNumberFields::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    // The display's configuration with every section of the sample that it lacks, so that the
    // pages show their lists' fields.
    api::DashFunctionConfig config = DefaultDevice::functionConfig();
    TestSupport::addLackingSections(config, *TestSupport::sampleFunctionConfig());
    // Every list the sample leaves empty (an OBD-II service and its PIDs, say) with elements of
    // its own, so that their fields show as well.
    api::DashFunctionConfig filled;
    TestSupport::fillMessage(&filled, 6);
    fillEmptyLists(config, filled);
    m_app.sim.setFunctionConfig(config);
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    WAIT_VERIFY(m_graph->config->deviceRoot()->hasMessage());
    WAIT_VERIFY(m_graph->channelManager->ready());
    m_document.reset(m_graph->config->functionConfiguration()->New());
    m_document->CopyFrom(*m_graph->config->functionConfiguration());
}

void TestNumberFields::init()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.activate());
}

void TestNumberFields::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QQuickItem *TestNumberFields::openPage(const QString &key)
{
    // Each page starts from the same configuration: a count typed past its most on one page
    // (256 axis cells) would slow every page after it.
    closePopups();
    m_graph->pagePresenter->setPage(QStringLiteral("home"));
    m_app.mount(m_document);
    return m_app.showPage(key);
}

void TestNumberFields::closePopups()
{
    // As Escape closes them, topmost first.
    for (int i = 0; i < 3 && !TestSupport::openPopups(window()).isEmpty(); ++i) {
        QPointer<QQuickItem> popup = TestSupport::openPopups(window()).constLast();
        QObject *owner = popup->parent();
        if (owner)
            QMetaObject::invokeMethod(owner, "close");
        (void)waitForState([popup] { return !popup || !popup->isVisible(); });
    }
}

bool TestNumberFields::selectNext(QQuickItem *page)
{
    // Tabs and the elements of lists, innermost first, those of a dialog open over the page
    // (the colour dialog's RGB and HSV) before the page's: each one is shown once.
    QList<QQuickItem *> items = visibleItems(page);
    for (QQuickItem *popup : TestSupport::openPopups(window()))
        items.append(visibleItems(popup));
    std::reverse(items.begin(), items.end());
    for (QQuickItem *item : items) {
        QQuickItem *choice = nullptr;
        if (item->inherits("QQuickTabBar")) {
            const QString id = QStringLiteral("tabs %1 %2").arg(item->objectName(), contextOf(item));
            const int count = item->property("count").toInt();
            m_selected.insert(id + u'#' + QString::number(item->property("currentIndex").toInt()));
            for (int i = 0; i < count && !choice; ++i) {
                if (m_selected.contains(id + u'#' + QString::number(i)))
                    continue;
                m_selected.insert(id + u'#' + QString::number(i));
                QMetaObject::invokeMethod(item, "itemAt", Q_RETURN_ARG(QQuickItem *, choice),
                                          Q_ARG(int, i));
                if (choice && (!choice->isVisible() || !choice->isEnabled()))
                    choice = nullptr;
            }
        } else if (choosesElements(item)) {
            QString listPath;
            for (QQuickItem *up = item->parentItem(); up && listPath.isEmpty(); up = up->parentItem())
                listPath = up->property("listPath").toString();
            const QString id = QStringLiteral("elements ") + listPath;
            const int count = item->property("count").toInt();
            m_selected.insert(id + u'#' + QString::number(item->property("currentIndex").toInt()));
            for (int i = 0; i < count && !choice; ++i) {
                if (m_selected.contains(id + u'#' + QString::number(i)))
                    continue;
                m_selected.insert(id + u'#' + QString::number(i));
                QMetaObject::invokeMethod(item, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4));
                (void)waitForState([&] {
                    QMetaObject::invokeMethod(item, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, choice),
                                              Q_ARG(int, i));
                    return choice != nullptr;
                });
            }
        }
        if (!choice)
            continue;
        FocusScroller::bringIntoView(choice);
        (void)waitForState([choice] { return standsStill(choice); });
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(choice));
        return true;
    }
    // Then what the revealing buttons show, each pressed once, a dialog the last one opened
    // closed first.
    QPointer<QQuickItem> reveals;
    for (QQuickItem *item : visibleItems(window()->contentItem())) {
        if (revealing.contains(item->objectName()) && item->isEnabled()
            && !m_selected.contains(item->objectName())) {
            reveals = item;
            break;
        }
    }
    if (!reveals)
        return false;
    m_selected.insert(reveals->objectName());
    closePopups();
    if (!reveals || !reveals->isVisible())
        return true;
    if (reveals->metaObject()->indexOfMethod("clicked()") >= 0) {
        QMetaObject::invokeMethod(reveals, "clicked");
    } else {
        // A swatch is no button: it opens its dialog on a click.
        FocusScroller::bringIntoView(reveals);
        (void)waitForState([reveals] { return reveals && standsStill(reveals); });
        if (reveals)
            QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(reveals));
    }
    return true;
}

void TestNumberFields::walk(QQuickItem *page, const std::function<void(const NumberField &)> &visit)
{
    m_selected.clear();
    m_met.clear();
    for (int steps = 0; steps < 1000; ++steps) {
        (void)QQuickTest::qWaitForPolish(window(), stateTimeoutMs());
        // The page's fields, and those of a dialog it opened.
        bool visited = false;
        for (const NumberField &field : numberFieldsUnder(window()->contentItem())) {
            if (m_met.contains(field.key))
                continue;
            bool onPage = false;
            for (QQuickItem *up = field.input; up && !onPage; up = up->parentItem())
                onPage = up == page || up->inherits("QQuickOverlay");
            if (!onPage)
                continue;
            m_met.insert(field.key);
            visit(field);
            visited = true;
            break;
        }
        if (visited)
            continue;
        if (!selectNext(page))
            return;
    }
    m_faults.append(QStringLiteral("(page): the walk did not come to an end"));
}

bool TestNumberFields::typeAndLeave(const NumberField &field, const QString &text)
{
    FocusScroller::bringIntoView(field.input);
    field.input->forceActiveFocus(Qt::MouseFocusReason);
    if (!waitForState([&field] { return field.input && field.input->hasActiveFocus(); }))
        return false;
    QMetaObject::invokeMethod(field.input, "selectAll");
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
    QTest::keyClick(window(), Qt::Key_Tab);
    return true;
}

QString TestNumberFields::outOfRange(const NumberField &field, double typed, double bound)
{
    const QString text = field.kind == NumberField::Hex
            ? QStringLiteral("0x") + QString::number(qulonglong(typed), 16).toUpper()
            : numberText(typed);
    const QString before = field.input->property("text").toString();
    if (!typeAndLeave(field, text))
        return QStringLiteral("typing %1: the field did not take the keys").arg(text);
    QQuickItem *note = noteOf(field.owner);
    const auto said = [&] {
        if (!field.input || !note || !note->isVisible() || field.input->hasActiveFocus())
            return false;
        const QString shown = field.input->property("text").toString();
        const QString words = note->property("text").toString();
        if (field.refuses)
            return shown == before
                    && words.startsWith(QStringLiteral("Refused %1, kept %2: ").arg(text, before))
                    && words.contains(QLatin1String(" must be "));
        return sameNumber(shownNumber(shown), bound)
                && words.startsWith(QStringLiteral("Changed %1 to ").arg(text))
                && words.contains(QLatin1String(" must be "));
    };
    if (waitForState(said))
        return QString();
    return QStringLiteral("typed %1 (the range %2 to %3): the field shows \"%4\", its note says \"%5\"")
            .arg(text, numberText(field.minimum), numberText(field.maximum),
                 field.input ? field.input->property("text").toString() : QStringLiteral("(gone)"),
                 note && note->isVisible() ? note->property("text").toString() : QString());
}

void TestNumberFields::outOfRangeSaysSo_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : pageKeys)
        QTest::newRow(qPrintable(key)) << key;
}

void TestNumberFields::outOfRangeSaysSo()
{
    QFETCH(QString, key);
    QQuickItem *page = openPage(key);
    QVERIFY(page);
    m_faults.clear();
    walk(page, [this](NumberField field) {
        const bool high = std::abs(field.maximum) < openEnd;
        const bool low = std::abs(field.minimum) < openEnd
                && (field.kind != NumberField::Hex || field.minimum > 0)
                && !(field.minusSteps && field.minimum >= 0);
        if (high) {
            if (const QString fault = outOfRange(field, field.maximum + 1, field.maximum); !fault.isEmpty())
                m_faults.append(field.key + QStringLiteral(", above its most: ") + fault);
        }
        readRange(field);
        if (low && field.input) {
            if (const QString fault = outOfRange(field, field.minimum - 1, field.minimum); !fault.isEmpty())
                m_faults.append(field.key + QStringLiteral(", below its least: ") + fault);
        }
        if (high || low)
            m_rangesTested.insert(QStringLiteral("%1 %2").arg(int(field.kind)).arg(field.key));
    });
    QVERIFY2(m_faults.isEmpty(), qPrintable(u'\n' + m_faults.join(u'\n')));
}

void TestNumberFields::clickOnTheTextGivesTheKeys_data()
{
    outOfRangeSaysSo_data();
}

// A click 3 px left of the + button, on the text's part of the box, then digits: they reach the
// field.
void TestNumberFields::clickOnTheTextGivesTheKeys()
{
    QFETCH(QString, key);
    QQuickItem *page = openPage(key);
    QVERIFY(page);
    m_faults.clear();
    walk(page, [this, page](const NumberField &field) {
        if (field.kind != NumberField::Spin)
            return;
        QQuickItem *box = field.owner;
        auto *up = box->property("up").value<QObject *>();
        auto *plus = up ? up->property("indicator").value<QQuickItem *>() : nullptr;
        if (!plus)
            return;
        m_spinsClicked.insert(field.key);
        // Away from the keys first, so that the click is what gives them.
        page->forceActiveFocus();
        FocusScroller::bringIntoView(box);
        if (!waitForState([box] { return standsStill(box); }))
            return m_faults.append(field.key + QStringLiteral(": it never stood still"));
        const QPointF at = box->mapToScene(QPointF(plus->x() - 3, box->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, at.toPoint());
        const bool keys = waitForState([&field] { return field.input && field.input->hasActiveFocus(); });
        QMetaObject::invokeMethod(field.input, "selectAll");
        QTest::keyClick(window(), Qt::Key_1);
        QTest::keyClick(window(), Qt::Key_2);
        const QString shown = field.input ? field.input->property("text").toString() : QString();
        if (!keys || !shown.contains(QLatin1String("12"))) {
            QQuickItem *focus = window()->activeFocusItem();
            m_faults.append(QStringLiteral("%1: a click 3 px left of its + button gave the keys to %2 %3, "
                                           "and the digits typed after it left \"%4\"")
                                    .arg(field.key,
                                         focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("nothing"),
                                         focus ? focus->objectName() : QString(), shown));
        }
        // The typing is taken back.
        if (field.input && field.input->hasActiveFocus())
            QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
        page->forceActiveFocus();
    });
    QVERIFY2(m_faults.isEmpty(), qPrintable(u'\n' + m_faults.join(u'\n')));
}

QString TestNumberFields::takes(const NumberField &field, const QString &text, double number)
{
    FocusScroller::bringIntoView(field.input);
    field.input->forceActiveFocus(Qt::MouseFocusReason);
    if (!waitForState([&field] { return field.input && field.input->hasActiveFocus(); }))
        return QStringLiteral("typing %1: the field did not take the keys").arg(text);
    QMetaObject::invokeMethod(field.input, "selectAll");
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
    // Every key is in the text.
    const QString typed = field.input ? field.input->property("text").toString() : QString();
    QTest::keyClick(window(), Qt::Key_Tab);
    // A cell whose table made it anew as the keys came (the PID gain tables, which select the
    // cell given the keys) cannot be read.
    if (field.input && typed != text)
        return QStringLiteral("typed %1: the field held \"%2\"").arg(text, typed);
    // Then the number it took, where a view did not make the field anew with it (a table's
    // cell, which the keys typed in whole show taken).
    const auto took = [&] {
        return !field.input
                || (!field.input->hasActiveFocus()
                    && sameNumber(shownNumber(field.input->property("text").toString()), number));
    };
    if (waitForState(took))
        return QString();
    QQuickItem *note = field.owner ? noteOf(field.owner) : nullptr;
    return QStringLiteral("typed %1: the field shows \"%2\", where it names %3; its note says \"%4\"")
            .arg(text, field.input ? field.input->property("text").toString() : QStringLiteral("(gone)"),
                 numberText(number), note && note->isVisible() ? note->property("text").toString() : QString());
}

QString TestNumberFields::refusesKey(const NumberField &field, const QString &key)
{
    FocusScroller::bringIntoView(field.input);
    field.input->forceActiveFocus(Qt::MouseFocusReason);
    if (!waitForState([&field] { return field.input && field.input->hasActiveFocus(); }))
        return QStringLiteral("the field did not take the keys");
    QMetaObject::invokeMethod(field.input, "selectAll");
    const QString before = field.input->property("text").toString();
    QTest::keyClick(window(), key.at(0).toLatin1());
    QQuickItem *note = noteOf(field.owner);
    const QString said = note && note->isVisible() ? note->property("text").toString() : QString();
    const QString shown = field.input->property("text").toString();
    // The keys go on, nothing typed.
    QTest::keyClick(window(), Qt::Key_Tab);
    if (shown == before && said.startsWith(QStringLiteral("Refused %1, kept %2: ").arg(key, before)))
        return QString();
    return QStringLiteral("typed %1 over \"%2\": the field shows \"%3\", its note says \"%4\"")
            .arg(key, before, shown, said);
}

void TestNumberFields::numbersTakeEveryWrittenForm_data()
{
    outOfRangeSaysSo_data();
}

// A number with an exponent, and one with the decimal separator of the window's language (a
// comma in German) as well as a point, is taken where the field's range and places allow it; a key
// no number holds is refused with a note as it is typed, never dropped unseen.
void TestNumberFields::numbersTakeEveryWrittenForm()
{
    QFETCH(QString, key);
    QQuickItem *page = openPage(key);
    QVERIFY(page);
    m_faults.clear();
    // The window's language, whose decimal separator the fields take; its texts stay English.
    QQmlEngine *engine = m_graph->view->engine();
    const QString language = engine->uiLanguage();
    const auto restore = qScopeGuard([engine, language] { engine->setUiLanguage(language); });
    walk(page, [&](NumberField field) {
        // The spin boxes count whole steps, and a hexadecimal number has "e" among its digits.
        if (field.kind == NumberField::Spin || field.kind == NumberField::Hex)
            return;
        const auto within = [&field](double number) {
            return number >= field.minimum && number <= field.maximum;
        };
        const auto fault = [&](const QString &what) {
            if (!what.isEmpty())
                m_faults.append(field.key + QStringLiteral(": ") + what);
        };
        // The exponent: the number the field holds, written with one ("1.88e-1" for 0.188,
        // "20e-1" for 2), so that whatever else limits it, it may be taken; a field that dropped
        // the "e" would show another. A number held outside the range, or too long to read back
        // whole, gives way to a short one within it.
        double target = shownNumber(field.input->property("text").toString());
        for (const double other : { 10.0, 1.0, 0.0, -10.0 }) {
            if (std::isfinite(target) && within(target) && std::abs(target) < 1e6)
                break;
            target = other;
        }
        if (within(target))
            fault(takes(field, QString::number(target * 10, 'g', 15) + QStringLiteral("e-1"), target));
        readRange(field);
        // The decimal separator, where the field has places: the window's language's, and the
        // point in any language.
        if (field.decimals >= 1 && field.input) {
            for (const double number : { 0.5, 1.5, -0.5, 10.5 }) {
                if (!within(number))
                    continue;
                engine->setUiLanguage(QStringLiteral("de"));
                fault(takes(field, numberText(number).replace(u'.', u','), number));
                engine->setUiLanguage(language);
                readRange(field);
                if (field.input)
                    fault(takes(field, numberText(number), number));
                break;
            }
        }
        // A key no number holds.
        if (field.input && field.owner)
            fault(refusesKey(field, QStringLiteral("x")));
        m_formsTested.insert(QStringLiteral("%1 %2").arg(int(field.kind)).arg(field.key));
    });
    QVERIFY2(m_faults.isEmpty(), qPrintable(u'\n' + m_faults.join(u'\n')));
}

bool TestNumberFields::sizeWindow(const QSize &size, qreal drawer)
{
    // A screen that small takes a window that small.
    window()->setMinimumSize(size.boundedTo(window()->minimumSize()));
    window()->resize(size);
    if (!waitForState([&] { return window()->size() == size; }))
        return false;
    m_graph->settings->set_liveDrawerClosed(false);
    auto *handle = qobject_cast<QQuickItem *>(m_app.find("liveDrawer"));
    if (!handle || !waitForState([handle] { return handle->isVisible() && !handle->property("closed").toBool(); }))
        return false;
    (void)m_app.settle();
    if (std::abs(handle->width() - drawer) < 0.5)
        return true;
    // The handle lies between the page area and the drawer.
    const QRectF drawn = sceneRect(handle);
    const QPoint grip(qRound(drawn.left()) - 2, qRound(drawn.center().y()));
    const QPoint to(grip.x() + qRound(handle->width() - drawer), grip.y());
    QTest::mousePress(window(), Qt::LeftButton, {}, grip);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(window(), grip + (to - grip) * i / 8);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
    const bool there = waitForState([&] { return std::abs(handle->width() - drawer) < 0.5; });
    (void)m_app.settle();
    return there;
}

void TestNumberFields::notesCoverNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSize>("size");
    // The drawer's width, its strip included.
    QTest::addColumn<qreal>("drawer");
    auto *handle = qobject_cast<QQuickItem *>(m_app.find("liveDrawer"));
    QVERIFY(handle);
    const qreal strip = handle->property("stripWidth").toReal();
    const qreal widest = strip + handle->property("maximumContentWidth").toReal();
    const qreal narrowest = strip + handle->property("minimumContentWidth").toReal();
    // At the default size with the drawer at its widest, narrowest and between, and on a small
    // screen (1024 x 600) with the drawer at its narrowest.
    const QList<QPair<QSize, qreal>> places { { QSize(1250, 720), widest },
                                              { QSize(1250, 720), qreal(486) },
                                              { QSize(1250, 720), narrowest },
                                              { QSize(1024, 600), narrowest } };
    for (const auto &[size, drawer] : places) {
        for (const QString &key : pageKeys)
            QTest::addRow("%s, %d x %d, drawer %g px", qPrintable(key), size.width(), size.height(), drawer)
                    << key << size << drawer;
    }
}

// Every number field of every page and of its dialogs, a number typed past its range and its note
// shown: the note covers no other control the window shows (and so nothing typed into one) and
// no view that holds the field cuts it off, at every width of the drawer and on a small screen.
void TestNumberFields::notesCoverNothing()
{
    QFETCH(QString, key);
    QFETCH(QSize, size);
    QFETCH(qreal, drawer);
    QVERIFY2(sizeWindow(size, drawer), qPrintable(QStringLiteral("the window is %1 x %2")
                                                          .arg(window()->width()).arg(window()->height())));
    QQuickItem *page = openPage(key);
    QVERIFY(page);
    m_faults.clear();
    const QString where = QStringLiteral("%1 x %2, drawer %3").arg(size.width()).arg(size.height()).arg(drawer);
    int met = 0;
    int checked = 0;
    walk(page, [&](NumberField field) {
        const bool high = std::abs(field.maximum) < openEnd;
        const bool low = std::abs(field.minimum) < openEnd && !field.minusSteps
                && (field.kind != NumberField::Hex || field.minimum > 0);
        if (!high && !low)
            return;
        ++met;
        const double typed = high ? field.maximum + 1 : field.minimum - 1;
        if (const QString fault = outOfRange(field, typed, high ? field.maximum : field.minimum); !fault.isEmpty())
            return m_faults.append(field.key + QStringLiteral(": no note: ") + fault);
        // As drawn: what the note changed laid out, the rows the views make ahead made.
        (void)QQuickTest::qWaitForPolish(window(), stateTimeoutMs());
        (void)m_app.settle();
        (void)QQuickTest::qWaitForPolish(window(), stateTimeoutMs());
        QQuickItem *note = field.owner ? noteOf(field.owner) : nullptr;
        if (!note || !note->isVisible())
            return m_faults.append(field.key + QStringLiteral(": its note went before it was seen"));
        ++checked;
        m_notedFields.insert(field.key);
        for (const QString &fault : whatTheNoteCovers(note, field.owner))
            m_faults.append(QStringLiteral("%1 (\"%2\"): %3").arg(field.key, note->property("text").toString(), fault));
    });
    m_notesChecked[where] += checked;
    QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("%1, %2:\n").arg(key, where) + m_faults.join(u'\n')));
    QCOMPARE(checked, met);
}

void TestNumberFields::theWalksMetEveryKindOfField()
{
    // The walks reached fields of every kind, and the two the issues name.
    QStringList tested = m_rangesTested.values();
    tested.sort();
    const QString all = tested.join(u'\n');
    qInfo().noquote() << tested.size() << "fields tested:\n" << all;
    for (const int kind : { NumberField::Config, NumberField::Hex, NumberField::Spin, NumberField::Page })
        QVERIFY2(all.contains(QRegularExpression(QStringLiteral("^%1 ").arg(kind),
                                                 QRegularExpression::MultilineOption)),
                 qPrintable(QString::number(kind)));
    QVERIFY2(all.contains(QLatin1String("decimalPlacesField")), qPrintable(all));
    QVERIFY2(all.contains(QLatin1String("patternSize")), qPrintable(all));
    // The dialogs' fields: a table's axes, the colour dialog's both tabs.
    for (const char *field : { "axisCells", "valueField  R", "valueField  H" })
        QVERIFY2(all.contains(QLatin1String(field)), field);
    // The written forms, in the fields of the pages and of the colour dialog.
    QStringList forms = m_formsTested.values();
    forms.sort();
    const QString formed = forms.join(u'\n');
    qInfo().noquote() << forms.size() << "fields given every written form:\n" << formed;
    for (const int kind : { NumberField::Config, NumberField::Page })
        QVERIFY2(formed.contains(QRegularExpression(QStringLiteral("^%1 ").arg(kind),
                                                    QRegularExpression::MultilineOption)),
                 qPrintable(QString::number(kind)));
    for (const char *field : { "valueField  G", "valueField  S", "decimalPlacesField" })
        QVERIFY2(formed.contains(QLatin1String(field)), field);
    // The notes were shown and checked at every size, those of the channel preferences' fields
    // among them.
    qInfo().noquote() << "notes checked:" << m_notesChecked;
    QCOMPARE(m_notesChecked.size(), 4);
    for (auto at = m_notesChecked.cbegin(); at != m_notesChecked.cend(); ++at)
        QVERIFY2(at.value() > 0, qPrintable(at.key()));
    const QString noted = QStringList(m_notedFields.values()).join(u'\n');
    for (const char *field : { "decimalPlacesField", "lowpassField", "patternSize", "gearCount", "axisCells" })
        QVERIFY2(noted.contains(QLatin1String(field)), field);
    for (const char *box : { "gearCount", "patternSize", "calibrationPoints", "odometerKilometres", "axisCells" }) {
        bool clicked = false;
        for (const QString &key : std::as_const(m_spinsClicked))
            clicked = clicked || key.contains(QLatin1String(box));
        QVERIFY2(clicked, box);
    }
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestNumberFields>(argc, argv);
}

#include "tst_numberfields.moc"
