#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "configrules.h"
#include "configschema.h"
#include "configurationpresenter.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "defaultdevice.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "filepermissions.h"
#include "fieldkinds.h"
#include "filespresenter.h"
#include "heldfile.h"
#include "httphold.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "objectgraph.h"
#include "pagecontrols.h"
#include "pagekeys.h"
#include "pagepresenter.h"
#include "pagerows.h"
#include "protobufreflection.h"
#include "queuedbarrier.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "tavrelid.h"
#include "tvquickview.h"
#include "undorecord.h"
#include "visibleitems.h"
#include "webbrowser.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QDirIterator>
#include <QImage>
#include <QImageWriter>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::itemNamed;
using TestSupport::pageKeys;
using TestSupport::stateTimeoutMs;
using TestSupport::visibleItems;
using TestSupport::waitForState;

namespace {

// The pages in groups, one ctest run each (LUMARET_WALK_GROUP), so that the walk runs in
// parallel: each page in the group its row of the table of pages names (pagerows.h), in the
// table's order.
const QList<QPair<QString, QStringList>> pageGroups = [] {
    QList<QPair<QString, QStringList>> groups;
    for (const PageRow &row : pageRows) {
        const QString group = QLatin1String(row.walkGroup);
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&group](const auto &pages) { return pages.first == group; });
        if (found == groups.end())
            found = groups.insert(groups.end(), { group, {} });
        found->second.append(QLatin1String(row.key));
    }
    return groups;
}();

// The pages that show values in a channel's unit, walked again in a run of their own with the
// user's units set: what reaches the display is in each channel's base unit.
const QPair<QString, QStringList> unitsGroup = [] {
    QPair<QString, QStringList> units { QStringLiteral("units"), {} };
    for (const PageRow &row : pageRows) {
        if (row.units)
            units.second.append(QLatin1String(row.key));
    }
    return units;
}();

// The units the user prefers in the run with units: every channel shown in the first unit is
// shown in the second.
const QList<QPair<QString, QString>> unitOverrides = {
    { "kPa", "psi" }, { "L", "gal" }, { "°C", "°F" }, { "km/h", "mph" }, { "km", "mi" } };

QString walkGroup()
{
    return qEnvironmentVariable("LUMARET_WALK_GROUP", QStringLiteral("all"));
}

bool unitsRun()
{
    return walkGroup() == unitsGroup.first;
}

QString reportFile(const QString &group)
{
    return QDir::current().filePath(QStringLiteral("controlwalk-%1.json").arg(group));
}

// The kinds the section editors' field editor has a control for: every kind of the schema but
// the fields it never shows.
QStringList fieldEditorKinds()
{
    QStringList kinds = ConfigSchema::kinds();
    kinds.removeAll(QStringLiteral("hidden"));
    return kinds;
}

// A list index in a path stands for every element: a field is walked once per page, on the
// first element that shows it.
QString shapeOf(const QString &path)
{
    static const QRegularExpression index(QStringLiteral("\\[-?[0-9]+\\]"));
    return QString(path).replace(index, QStringLiteral("[]"));
}

// Waits for a state that a later check looks at itself.
template<typename F>
void awaitState(F condition)
{
    (void)waitForState(condition);
}

bool hasMethod(const QObject *object, const char *signature)
{
    return object && object->metaObject()->indexOfMethod(signature) >= 0;
}

// One of the section editors' controls: it writes the field at its path.
bool isControl(const QQuickItem *item)
{
    return hasMethod(item, "write(QVariant)") && !item->property("path").toString().isEmpty();
}

// The field editor of the section editors: the loader that chose a control by the field's kind.
bool isFieldEditor(const QQuickItem *item)
{
    return item->property("fieldInfo").isValid() && item->property("wanted").isValid()
            && item->property("block").isValid();
}

QQuickItem *enclosingControl(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (isControl(up))
            return up;
    }
    return nullptr;
}

// The kinds of the field editors around an item, and of a control's own field.
QStringList kindsAround(QQuickItem *item)
{
    QStringList kinds;
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (isFieldEditor(up))
            kinds.append(up->property("kind").toString());
    }
    if (isControl(item)) {
        const QVariantMap info = item->property("info").toMap();
        kinds.append(info.contains(QStringLiteral("options")) ? QStringLiteral("options")
                                                               : info.value(QStringLiteral("kind")).toString());
    }
    return kinds;
}

// What the page asked of a field: the settings its field editor was given (the page's own beside
// the schema's); the control's own for a control that a page placed itself.
QVariantMap settingsOf(QQuickItem *control)
{
    QQuickItem *loader = control->parentItem();
    if (loader && isFieldEditor(loader)
        && loader->property("item").value<QQuickItem *>() == control)
        return loader->property("fieldInfo").toMap();
    return control->property("info").toMap();
}

// A point inside an item, a different one for each ordinal: a user clicks anywhere in a control,
// not only at its middle or its first line.
QPoint pointIn(QQuickItem *item, int ordinal)
{
    static const QPointF spots[] = { { 0.5, 0.5 }, { 0.85, 0.8 }, { 0.15, 0.25 },
                                     { 0.7, 0.2 }, { 0.3, 0.85 }, { 0.93, 0.5 } };
    const QPointF spot = spots[ordinal % int(std::size(spots))];
    // The item's own area: a text input's bounding rectangle is its text's.
    const QRectF inner = QRectF(0, 0, item->width(), item->height()).adjusted(3, 3, -3, -3);
    return item->mapToScene(QPointF(inner.left() + spot.x() * inner.width(),
                                    inner.top() + spot.y() * inner.height()))
            .toPoint();
}

// The item a press at a point of the scene reaches first: the topmost one there that takes
// presses, searched as the window delivers them.
QQuickItem *itemAt(QQuickItem *root, const QPointF &scenePoint)
{
    QList<QQuickItem *> children = root->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem *a, QQuickItem *b) { return a->z() > b->z(); });
    for (QQuickItem *child : children) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        const QPointF inChild = child->mapFromScene(scenePoint);
        if (child->clip() && !child->contains(inChild))
            continue;
        if (QQuickItem *found = itemAt(child, scenePoint))
            return found;
        if (child->contains(inChild) && child->acceptedMouseButtons() != Qt::NoButton)
            return child;
    }
    return nullptr;
}

bool within(QQuickItem *item, QQuickItem *ancestor)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// Whether the whole item shows inside every clipping item around it and the window.
bool inView(QQuickItem *item)
{
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (rect.width() < 6 || rect.height() < 6)
        return false;
    if (QQuickWindow *window = item->window()) {
        if (!QRectF(QPointF(0, 0), window->size()).contains(rect.adjusted(1, 1, -1, -1)))
            return false;
    }
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip() && !up->mapRectToScene(up->boundingRect()).contains(rect.adjusted(1, 1, -1, -1)))
            return false;
    }
    return true;
}

// Whether some of the item shows inside every clipping item around it.
bool partlyInView(QQuickItem *item)
{
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip() && !up->mapRectToScene(up->boundingRect()).intersects(rect))
            return false;
    }
    return !rect.isEmpty();
}

// Scrolls every flickable around the item so that the item shows, as a user scrolls to it.
void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const auto bring = [up](const char *position, const char *origin, const char *extent,
                                      qreal start, qreal size, qreal viewSize) {
            const qreal now = up->property(position).toReal();
            if (start >= now && start + size <= now + viewSize)
                return;
            const qreal low = up->property(origin).toReal();
            const qreal high = low + qMax<qreal>(0, up->property(extent).toReal() - viewSize);
            const qreal wanted = start - qMax<qreal>(0, (viewSize - size) / 3);
            up->setProperty(position, qBound(low, wanted, high));
        };
        bring("contentY", "originY", "contentHeight", rect.top(), rect.height(), up->height());
        bring("contentX", "originX", "contentWidth", rect.left(), rect.width(), up->width());
    }
}

// The rows of a list of channels that show whole while the list stands still, in tree order: a
// row read while the list is being laid out may not be the one a press at it reaches.
QList<QQuickItem *> channelRowsShown(QQuickItem *list)
{
    QList<QQuickItem *> rows;
    if (!list || !standsStill(list))
        return rows;
    for (QQuickItem *candidate : visibleItems(list)) {
        if (candidate->property("channelId").isValid() && candidate->height() > 0
            && inView(candidate) && standsStill(candidate))
            rows.append(candidate);
    }
    return rows;
}

// Scrolls to the item until it shows whole and stands still, as the layouts settle; whether it
// does.
bool showInView(QQuickItem *item)
{
    return waitForState([item] {
        scrollIntoView(item);
        return inView(item) && standsStill(item);
    });
}

// Whether a signal of an object is handled, by a connection or by a handler in QML: a click
// area whose click does something.
class SignalHandlers : public QObject
{
public:
    static bool handled(const QObject *object, const QByteArray &name)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == name)
                return (object->*(&SignalHandlers::isSignalConnected))(method);
        }
        return false;
    }
};

// What the keys do with an item a user operates.
enum class KeyKind {
    None,
    Button, // pressed with Space or Return
    Tab, // shows its page with Space or Return
    Toggle, // a box or a choice of a few, switched with Space
    Choice, // a list of choices, a stepper or a slider, moved with the arrows
    Input, // typed into
    List, // a list whose rows the arrows choose
    Custom, // an item of the pages' own that takes the keys (a channel picker)
    Area, // an area that takes only clicks
};

// Whether an item does something on a click without being a control: a mouse area or tap
// handler with a handler of its click.
bool takesClicks(QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea"))
        return SignalHandlers::handled(item, "clicked") || SignalHandlers::handled(item, "doubleClicked");
    // Tap handlers of the pages' own: one on a view's content (a table's or its header's
    // selection) is the view's part.
    QQuickItem *view = item->parentItem();
    if (view && view->inherits("QQuickFlickable") && view->property("contentItem").value<QQuickItem *>() == item)
        return false;
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()
            && SignalHandlers::handled(child, "tapped"))
            return true;
    }
    return false;
}

KeyKind keyKind(QQuickItem *item)
{
    if (item->inherits("QQuickTabButton"))
        return KeyKind::Tab;
    if (item->inherits("QQuickCheckBox") || item->inherits("QQuickRadioButton") || item->inherits("QQuickSwitch"))
        return KeyKind::Toggle;
    if (item->inherits("QQuickAbstractButton"))
        return KeyKind::Button;
    if (item->inherits("QQuickComboBox") || item->inherits("QQuickSpinBox") || item->inherits("QQuickSlider")
        || item->inherits("QQuickRangeSlider") || item->inherits("QQuickDial"))
        return KeyKind::Choice;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return item->property("readOnly").toBool() ? KeyKind::None : KeyKind::Input;
    if (item->activeFocusOnTab())
        return item->inherits("QQuickItemView") ? KeyKind::List : KeyKind::Custom;
    return takesClicks(item) ? KeyKind::Area : KeyKind::None;
}

// The items under root that a user operates, in tree order: the parts of a control (the text of
// a spin box, a picker's face) are not controls of their own, nor the rows of a list the keys
// move through; what lies in an area that takes clicks (a row with its own fields) is.
void collectKeyControls(QQuickItem *item, bool inControl, bool inList, QList<QQuickItem *> *found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const bool operable = item->isEnabled() && item->width() > 0 && item->height() > 0;
    const KeyKind kind = operable ? keyKind(item) : KeyKind::None;
    const bool row = inList && (kind == KeyKind::Area || item->inherits("QQuickItemDelegate"));
    if (kind != KeyKind::None && !inControl && !row)
        found->append(item);
    const bool whole = kind != KeyKind::None && kind != KeyKind::Area && kind != KeyKind::List;
    for (QQuickItem *child : item->childItems())
        collectKeyControls(child, inControl || whole, inList || kind == KeyKind::List, found);
}

// The control the keys are in, as keyControls() counts controls: the outermost around the item
// (a spin box around its text), or the list whose row it is.
QQuickItem *keyControlOf(QQuickItem *focus, QQuickItem *root)
{
    QQuickItem *control = nullptr;
    for (QQuickItem *up = focus; up && up != root; up = up->parentItem()) {
        const KeyKind kind = keyKind(up);
        if (kind == KeyKind::None || kind == KeyKind::Area)
            continue;
        if (kind != KeyKind::List || !control || control->inherits("QQuickItemDelegate"))
            control = up;
    }
    return control;
}

QList<QQuickItem *> keyControls(QQuickItem *root)
{
    QList<QQuickItem *> found;
    collectKeyControls(root, false, false, &found);
    return found;
}

// Whether a rectangle is outlined or filled in the colour of the keys' mark.
bool drawsMark(QQuickItem *item, const QColor &mark)
{
    if (!item->inherits("QQuickRectangle") || !item->isVisible() || item->width() <= 0
        || item->height() <= 0 || item->opacity() <= 0)
        return false;
    if (item->property("color").value<QColor>() == mark)
        return true;
    const auto *border = item->property("border").value<QObject *>();
    return border && border->property("width").toReal() > 0
            && border->property("color").value<QColor>() == mark;
}

// Whether the item shows the keys' mark, in the style's focus colour: on a rectangle of its own
// (its background, its indicator, the row the keys are on) or on the frame it fills (a list's
// pane).
bool showsFocusMark(QQuickItem *control, const QColor &mark)
{
    const QList<QQuickItem *> own = visibleItems(control);
    if (std::any_of(own.cbegin(), own.cend(), [&mark](QQuickItem *item) { return drawsMark(item, mark); }))
        return true;
    const QRectF shown = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
    for (QQuickItem *up = control->parentItem(); up; up = up->parentItem()) {
        const QRectF frame = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        if (!frame.adjusted(-1, -1, 1, 1).contains(shown) || frame.width() > shown.width() + 12
            || frame.height() > shown.height() + 12)
            return false;
        if (drawsMark(up, mark))
            return true;
    }
    return false;
}

// Whether the whole item shows in what the window and every clipping item around it leave in
// view; an item larger than that fills it.
bool shownWhole(QQuickItem *item)
{
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QRectF area = item->window() ? QRectF(QPointF(0, 0), item->window()->size()) : rect;
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            area &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    // Within a pixel.
    const auto along = [](qreal start, qreal size, qreal areaStart, qreal areaSize) {
        return size > areaSize ? start <= areaStart + 1 && start + size >= areaStart + areaSize - 1
                               : start >= areaStart - 1 && start + size <= areaStart + areaSize + 1;
    };
    return !area.isEmpty() && along(rect.left(), rect.width(), area.left(), area.width())
            && along(rect.top(), rect.height(), area.top(), area.height());
}

std::shared_ptr<google::protobuf::Message> normalised(const google::protobuf::Message &message)
{
    std::shared_ptr<google::protobuf::Message> copy(message.New());
    copy->CopyFrom(message);
    dropEmptyMessages(copy.get());
    return copy;
}

// The first differences between two documents, as the differencer words them.
QString differences(const google::protobuf::Message &expected, const google::protobuf::Message &actual)
{
    const auto a = normalised(expected);
    const auto b = normalised(actual);
    std::string text;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&text);
    if (differencer.Compare(*a, *b))
        return {};
    QStringList lines = QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() > 3)
        lines = lines.mid(0, 3) << QStringLiteral("…");
    return lines.join(QLatin1String("; "));
}

// How two documents differ byte for byte: in values, or else in messages that hold nothing
// (a read that made a sub-message where there was none).
QString changedBytes(const google::protobuf::Message &before, const google::protobuf::Message &after)
{
    const QString values = differences(before, after);
    if (!values.isEmpty())
        return values;
    std::string text;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&text);
    differencer.Compare(before, after);
    QStringList lines = QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() > 3)
        lines = lines.mid(0, 3) << QStringLiteral("…");
    return QStringLiteral("empty messages made: ") + lines.join(QLatin1String("; "));
}

bool sameValue(const QVariant &actual, const QVariant &expected)
{
    if (!actual.isValid() || !expected.isValid())
        return actual.isValid() == expected.isValid();
    const int type = expected.typeId();
    if (type == QMetaType::Bool)
        return actual.toBool() == expected.toBool();
    if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int
        || type == QMetaType::UInt || type == QMetaType::LongLong || type == QMetaType::ULongLong) {
        bool ok = false;
        const double value = actual.toDouble(&ok);
        const double wanted = expected.toDouble();
        // Single-precision fields hold about seven significant digits.
        return ok && qAbs(value - wanted) <= 1e-5 * qMax(1.0, qAbs(wanted));
    }
    if (type == QMetaType::QVariantList || type == QMetaType::QVariantMap)
        return actual == expected;
    return actual.toString() == expected.toString();
}

QString shown(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("nothing");
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QVariantMap)
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact)).left(160);
    return QLatin1Char('"') + value.toString() + QLatin1Char('"');
}

// The simulator's configuration with every section of the sample configuration that it lacks: a
// display's screens, buses and files, and the user's alarms, channels, inputs and tables.
api::DashFunctionConfig walkSample()
{
    api::DashFunctionConfig config = DefaultDevice::functionConfig();
    const auto sample = TestSupport::sampleFunctionConfig();
    TestSupport::addLackingSections(config, *sample);
    // Fields shown only in some states, in those states: the starting track file and location
    // chosen by the user, and a gauge that shows one of the layers at a time.
    // Data sets on two buses and expressions in two maths groups, each with its identifier, so
    // that a copy pasted from one list into another has one to keep or not.
    if (config.canbuses_size() >= 2) {
        api::CanBus *body = config.mutable_canbuses(1);
        api::CanRxMessageGroup *doors = body->add_receivegroups();
        doors->set_name("Doors");
        doors->set_uniqueidentifier("body-doors");
        doors->add_configs()->set_canid(0x200);
        for (int bus = 0; bus < 2; ++bus) {
            api::CanTxMessageGroup *out = config.mutable_canbuses(bus)->add_transmitgroups();
            out->set_name(bus == 0 ? "Dash out" : "Lights");
            out->set_uniqueidentifier(bus == 0 ? "dash-out" : "body-lights");
            api::CanTxConfig *frame = out->add_configs();
            frame->set_canid(0x300 + bus);
            frame->set_length(8);
        }
    }
    // A quick message of the text chat with its event, which its Send Now broadcasts.
    if (config.textcommunication().quickmessages_size() == 0) {
        api::TextCommunicationQuickMessage *quick = config.mutable_textcommunication()->add_quickmessages();
        quick->set_message("Box this lap");
        quick->set_eventid(0x30000001);
    }
    if (config.math().groups_size() == 0) {
        for (int group = 0; group < 2; ++group) {
            api::MathExpressionGroup *maths = config.mutable_math()->add_groups();
            maths->set_name(group == 0 ? "Fuel" : "Boost");
            api::MathExpression *expression = maths->add_expressions();
            expression->set_name(group == 0 ? "Fuel rate" : "Boost error");
            expression->set_expression("1 + 1");
            expression->set_errorchannelindex(uint32_t(group + 1));
        }
    }
    config.mutable_laptimingconfig()->set_startupmethod(api::UseSpecificFile);
    config.mutable_location()->set_startupmethod(api::UseDefaultLocation);
    const auto *sampleConfig = static_cast<const api::DashFunctionConfig *>(sample.get());
    if (config.screens().layers_size() == 0)
        *config.mutable_screens()->mutable_layers() = sampleConfig->screens().layers();
    api::GaugeConfig *group = config.mutable_screens()->mutable_screenconfigs(0)->add_gaugeconfigs();
    group->set_type(api::LayerGroup);
    group->set_xpos(600);
    group->set_ypos(300);
    group->set_w(180);
    group->set_h(120);
    group->mutable_layergroupconfig()->add_layerconfigs()->set_layerid(
            config.screens().layers(0).layerid());
    return config;
}

// The walked sample with its values in a channel's unit on channels whose unit the user changes:
// its conditions on the coolant temperature and oil pressure as they are, its switches on the oil
// pressure, and a counter of the fuel used clamped both ways, so that every such field shows.
api::DashFunctionConfig unitWalkSample()
{
    api::DashFunctionConfig config = walkSample();
    const TavrelId::Raw oilPressure = TavrelId::make(1201, 0, true).raw();
    const TavrelId::Raw fuelUsed = TavrelId::make(1023, 0, true).raw();
    if (config.switches_size() == 0)
        config.add_switches();
    for (api::SwitchInput &input : *config.mutable_switches()) {
        input.set_inputchannel(oilPressure);
        input.set_type(api::ActiveInsideRange);
        input.set_thresholdlow(150);
        input.set_thresholdhigh(400);
        input.set_rangehysteresis(10);
    }
    api::ChannelIncrement *counter = config.add_channelincrements();
    counter->set_outputchannel(fuelUsed);
    counter->set_incrementamount(5);
    counter->set_decrementamount(5);
    counter->set_clampminimum(true);
    counter->set_clampmaximum(true);
    counter->set_maximumvalue(60);
    counter->set_initialvalue(10);
    counter->set_resettovalue(20);
    counter->set_forcedvalue(30);
    return config;
}

// Every field of the display configuration whose value is in the unit of a channel beside it, as
// "Message.field": those the hint table ties to a channel, a detail channel's value and a
// calibration table's output.
QSet<QString> unitFieldsOfTheSchema()
{
    QSet<QString> fields { QStringLiteral("SignalValue.value"),
                           QStringLiteral("AnalogCalibrationValues.output") };
    QSet<const google::protobuf::Descriptor *> seen;
    std::function<void(const google::protobuf::Descriptor *)> visit = [&](const google::protobuf::Descriptor *type) {
        if (!type || seen.contains(type))
            return;
        seen.insert(type);
        for (int i = 0; i < type->field_count(); ++i) {
            const google::protobuf::FieldDescriptor *field = type->field(i);
            if (ConfigSchema::hints(field).contains(QStringLiteral("unitOf")))
                fields.insert(QString::fromStdString(type->name() + '.' + field->name()));
            visit(field->message_type());
        }
    };
    visit(api::DashFunctionConfig::descriptor());
    return fields;
}

// "Message.field" of the field at a path of a document.
QString fieldNameAt(const google::protobuf::Descriptor *root, const QString &path)
{
    const ConfigSchema::Location location = ConfigSchema::locate(root, path);
    if (!location.valid || !location.field)
        return {};
    return QString::fromStdString(location.field->containing_type()->name() + '.'
                                  + location.field->name());
}

// Whether a difference text of two documents names a new value within single precision of the
// number.
bool namesNumberNear(const QString &changed, double number)
{
    static const QRegularExpression newValue(QStringLiteral("(?:-> |: )\"?(-?[0-9.]+(?:[eE][-+]?[0-9]+)?)"));
    for (auto it = newValue.globalMatch(changed); it.hasNext();) {
        const double value = it.next().captured(1).toDouble();
        if (qAbs(value - number) <= 1e-5 * qMax(1.0, qAbs(number)))
            return true;
    }
    return false;
}

// The kind of the field at a path of a document, as the section editors choose its control.
QString kindOf(const google::protobuf::Descriptor *root, const QString &path)
{
    const ConfigSchema::Location location = ConfigSchema::locate(root, path);
    if (!location.valid || !location.field)
        return {};
    if (ConfigSchema::hints(location.field).contains(QStringLiteral("options")))
        return QStringLiteral("options");
    return ConfigSchema::kind(location.field);
}

// Every kind that some field reachable from the roots has, as the field editor meets them: the
// fields of a table or a calibration table are the editing of the control of that kind.
QSet<QString> kindsInUse(const QList<const google::protobuf::Descriptor *> &roots)
{
    QSet<QString> kinds;
    QSet<const google::protobuf::Descriptor *> seen;
    std::function<void(const google::protobuf::Descriptor *)> visit = [&](const google::protobuf::Descriptor *type) {
        if (!type || seen.contains(type))
            return;
        seen.insert(type);
        for (int i = 0; i < type->field_count(); ++i) {
            const google::protobuf::FieldDescriptor *field = type->field(i);
            const QString kind = ConfigSchema::hints(field).contains(QStringLiteral("options"))
                    ? QStringLiteral("options") : ConfigSchema::kind(field);
            if (kind == QLatin1String("hidden"))
                continue;
            kinds.insert(kind);
            if (kind != QLatin1String("table") && kind != QLatin1String("calibration"))
                visit(field->message_type());
        }
    };
    for (const google::protobuf::Descriptor *root : roots)
        visit(root);
    return kinds;
}

// What the walk drove, for one group of pages or all of them.
struct WalkReport
{
    QStringList pages;
    int controls = 0;
    // Each list operation as "page › list (verb)".
    QStringList listOperations;
    QSet<QString> kinds;
    QStringList faults;
    // The fields in a channel's unit that took a typed number converted to the base unit, as
    // "Message.field"; and each paste across lists as "page › list (Paste from list)".
    QSet<QString> unitFields;
    QStringList pastes;
    // Each call failed on purpose as "page › call".
    QStringList failedCalls;
    // Each call to the display a page made, as "page › call"; each button pressed, as
    // "page › button" ("page › button › button" inside the dialog the first opened); each button
    // pressed after the user's input, as "page › command (succeeded|failed)".
    QStringList pageCalls;
    QStringList buttons;
    QStringList typedCommands;
    // The keyboard pass: the pages it Tabbed through, how many controls the keys reached there
    // and each button pressed from the keyboard, as "page › button".
    QStringList keyPages;
    int keyControls = 0;
    QStringList keyButtons;
    // The kinds whose shown value was entered again in another form and left the document as it
    // was; each such entry, as "page › field › how".
    QSet<QString> reenteredKinds;
    QStringList reentered;
    // The kinds driven through a page's own check box, which has one form of each value.
    QSet<QString> boxKinds;

    QJsonObject toJson() const
    {
        return { { "pages", QJsonArray::fromStringList(pages) },
                 { "unitFields", QJsonArray::fromStringList(QStringList(unitFields.begin(), unitFields.end())) },
                 { "pastes", QJsonArray::fromStringList(pastes) },
                 { "controls", controls },
                 { "listOperations", QJsonArray::fromStringList(listOperations) },
                 { "kinds", QJsonArray::fromStringList(QStringList(kinds.begin(), kinds.end())) },
                 { "faults", QJsonArray::fromStringList(faults) },
                 { "failedCalls", QJsonArray::fromStringList(failedCalls) },
                 { "pageCalls", QJsonArray::fromStringList(pageCalls) },
                 { "buttons", QJsonArray::fromStringList(buttons) },
                 { "typedCommands", QJsonArray::fromStringList(typedCommands) },
                 { "keyPages", QJsonArray::fromStringList(keyPages) },
                 { "keyControls", keyControls },
                 { "keyButtons", QJsonArray::fromStringList(keyButtons) },
                 { "reenteredKinds", QJsonArray::fromStringList(QStringList(reenteredKinds.begin(), reenteredKinds.end())) },
                 { "reentered", QJsonArray::fromStringList(reentered) },
                 { "boxKinds", QJsonArray::fromStringList(QStringList(boxKinds.begin(), boxKinds.end())) } };
    }
    void add(const QJsonObject &json)
    {
        for (const QJsonValue &page : json.value(QLatin1String("pages")).toArray())
            pages.append(page.toString());
        controls += json.value(QLatin1String("controls")).toInt();
        for (const QJsonValue &operation : json.value(QLatin1String("listOperations")).toArray())
            listOperations.append(operation.toString());
        for (const QJsonValue &kind : json.value(QLatin1String("kinds")).toArray())
            kinds.insert(kind.toString());
        for (const QJsonValue &fault : json.value(QLatin1String("faults")).toArray())
            faults.append(fault.toString());
        for (const QJsonValue &field : json.value(QLatin1String("unitFields")).toArray())
            unitFields.insert(field.toString());
        for (const QJsonValue &paste : json.value(QLatin1String("pastes")).toArray())
            pastes.append(paste.toString());
        for (const QJsonValue &call : json.value(QLatin1String("failedCalls")).toArray())
            failedCalls.append(call.toString());
        for (const QJsonValue &call : json.value(QLatin1String("pageCalls")).toArray())
            pageCalls.append(call.toString());
        for (const QJsonValue &button : json.value(QLatin1String("buttons")).toArray())
            buttons.append(button.toString());
        for (const QJsonValue &command : json.value(QLatin1String("typedCommands")).toArray())
            typedCommands.append(command.toString());
        for (const QJsonValue &page : json.value(QLatin1String("keyPages")).toArray())
            keyPages.append(page.toString());
        keyControls += json.value(QLatin1String("keyControls")).toInt();
        for (const QJsonValue &button : json.value(QLatin1String("keyButtons")).toArray())
            keyButtons.append(button.toString());
        for (const QJsonValue &kind : json.value(QLatin1String("reenteredKinds")).toArray())
            reenteredKinds.insert(kind.toString());
        for (const QJsonValue &entry : json.value(QLatin1String("reentered")).toArray())
            reentered.append(entry.toString());
        for (const QJsonValue &kind : json.value(QLatin1String("boxKinds")).toArray())
            boxKinds.insert(kind.toString());
    }
};

} // namespace

/// Every control of every page of the whole application, driven as a user drives it against the
/// display simulator on loopback: a click anywhere in it, a value typed or picked, Tab or a click
/// elsewhere, F4, and the configuration read back from the display; then undo and redo with the
/// keys, each read back again. Every list of a page is added to, duplicated, moved and removed
/// from, and every count changed, each undone and redone the same way.
class TestControlWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walkPage_data();
    // The calls a page makes count with the page that made them, however late they reach the
    // display: the home page's read of the display's logs, held back until the walk has gone on
    // to the next page, is not counted there.
    void lateCallsStayWithTheirPage();
    // Every button of every page, and of a dialog one opens, pressed as a user presses it while
    // the display's calls are watched; each call a press made is then failed on a press of its
    // own, and the user must be told. Before the walk of the controls, which may hide some (push
    // to talk shows only while no condition speaks).
    void failedButtonCalls_data();
    void failedButtonCalls();
    // The buttons that send what the user typed or picked, filled in with a valid value and
    // pressed: with the call going through the display holds what was typed; with it failed the
    // user is told.
    void typedCommands_data();
    void typedCommands();
    void walkPage();
    void pasteAcrossLists();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    // Each call of a page's write fails once, on purpose: the user is told, the display keeps
    // what it had, and the next write brings it all.
    void failedCallsPerPage_data();
    void failedCallsPerPage();
    // Each button of a page that sends a command to the display, pressed once with its call
    // failed: the user is told and the display keeps what it had.
    void failedPageCommands_data();
    void failedPageCommands();
    // Every file the window writes, through each save dialog a button of a page (or of a dialog
    // it opens, or the window's Save As) shows, chosen in a folder that cannot be written: the
    // user must be told which file was not written and why.
    void savesIntoReadOnlyFolders_data();
    void savesIntoReadOnlyFolders();
    void everyKindDriven();
    void everyUnitFieldWalked();
    // Each piece of work a page starts that ends after the call that started it (a file read
    // off the window's thread), with the document it was started for changed under it while it
    // runs: nothing of it lands, the document open then stays as it was, and the user is told.
    void lateWorkMeetsAnotherDocument_data();
    void lateWorkMeetsAnotherDocument();
    void everyLateWorkMet();
    // Each dialog a page opens (a file dialog or a popup, from a button, a channel picker or a
    // colour swatch), with the configuration read again from the display while it shows: one
    // opened for the configuration closes and says why, one of other files stays.
    void dialogsCloseWithTheirDocument_data();
    void dialogsCloseWithTheirDocument();
    void everyDialogMet();
    // Each dialog of the window's own a page opens (from a button, a channel picker or a colour
    // swatch), with a change made in it: the undo and redo keys take it back and make it again
    // wherever the keys are in the dialog, on its background and on every stop of Tab in it.
    void undoKeysAnywhereInDialogs_data();
    void undoKeysAnywhereInDialogs();
    void everyDialogUndone();
    // Every kind of field a user types or chooses a value of had its shown value entered again in
    // another form somewhere, and that changed nothing.
    void everyKindEnteredAgain();
    // The keyboard alone, on every page and each tab of its tab bars: Tab reaches every control
    // the page shows, each shows the keys' mark and shows whole, and Space or Return presses
    // every button. Last, as it presses what it reaches.
    void keysReachEveryControl_data();
    void keysReachEveryControl();
    void everyPageWalkedByKeys();

private:
    // One thing of a page the walk drives, found anew after each step.
    struct Target
    {
        enum Kind { Control, List, Count, Input } kind = Control;
        QPointer<QQuickItem> item;
        QString key;
        QString path;
        int configType = ConfigurationPresenter::Function;
    };

    // A list of a walked page that keeps identifiers of its elements, which a paste from another
    // list of its element type must not repeat.
    struct KeyedList
    {
        QString page;
        QString path;
        QString elementType;
        // The fields that tell its elements apart.
        QStringList identifiers;
        // Whether the identifiers are unique over every list of the element type (the same lists
        // of the other buses, the expressions of every maths group), not only within the list.
        bool shared = false;
    };

    QQuickWindow *window() const { return m_app.window(); }
    ConfigurationPresenter *config() const { return m_graph->config.get(); }
    QList<Target> discover(QQuickItem *page) const;
    bool selectNext(QQuickItem *page);

    // The document of a type as this side holds it, read without touching it.
    const google::protobuf::Message &local(int type) const;
    QVariant localValue(const QString &path, int type) const;
    // The configuration the display holds, of a type.
    std::shared_ptr<google::protobuf::Message> onDisplay(int type) const;
    QVariant displayValue(const QString &path, int type) const;

    // The kinds of the fields an input of a page's own changed: the field of the message it sits
    // in (the path of the nearest item around it that has one) that changed, or that message's
    // own kind when the change lies deeper; without such an item, the one field it changed.
    QStringList kindsChanged(QQuickItem *input, const google::protobuf::Message &before,
                             const google::protobuf::Message &after) const;
    bool synced(int type) const;
    // What the page says of the values the display cannot use, once it has looked at them.
    QSet<QString> problemReasons() const;
    // Writes to the display as the user does (F4, or the page's save button for the display's
    // settings); false with the reason when nothing arrived.
    bool write(int type, QString *why);
    // Makes the display hold what this side holds.
    bool settle(int type);
    // A press and a release, each taken in before the next: a list in a popup takes a click
    // only so.
    void click(const QPoint &at);
    void leave(int ordinal);
    void closePopups();
    void fault(const QString &where, const QString &what);

    void driveControl(const Target &target);
    void driveInput(const Target &target);
    void driveList(const Target &target);
    void driveCount(const Target &target);
    // The keys' part of a step, once the display holds the edit: Ctrl+Z brings back what the
    // display held before it, `before` at `path` and nothing else changed; Ctrl+Y and then
    // Ctrl+Shift+Z the edit, `after` at `path` (with an empty path the whole document is
    // compared: `documentAfter`). Ends on the state before the edit, unless `keep`.
    void undoAndRedo(const QString &where, const QString &path, int type,
                     const google::protobuf::Message &documentBefore,
                     const google::protobuf::Message &documentAfter, const QVariant &before,
                     const QVariant &after, bool keep = false);
    // Selects element `index` of a list editor as the user does: a click on its title, tab or row.
    bool selectElement(const QString &listPath, int index, QString *why);
    QQuickItem *buttonOf(const QString &listPath,
                         std::initializer_list<const char *> names) const;
    // One verb of a list: `act` makes it with the mouse, `size` is the list's length it leaves.
    void listStep(const QString &verb, const Target &target, int expectedSize,
                  const std::function<bool(QString *)> &act, bool keep = false);

    // Of a value in a channel's unit: whether the user's unit differs from the base unit, the
    // number a field shows for a stored one, and the record of a field that took a typed number.
    bool converts(TavrelId::Raw channel) const;
    double shownNumber(QQuickItem *control, double stored) const;
    void noteUnitField(const QString &field, TavrelId::Raw channel);
    // Removes an element from the middle of the list (a row of its own buttons or the selected
    // one), then undoes and redoes it with the keys.
    void driveRemoveMiddle(const Target &target);
    // Keeps a list with identifiers for the pastes across lists.
    void noteKeyedList(const Target &target);
    // What came into a list at `index` keeps the rules that write values with a change: asked
    // again, they write nothing more.
    void keepsRules(const QString &where, const QString &listPath, int index, int type,
                    ConfigRules::Arrival how);
    QQuickItem *listEditor(const QString &page, const QString &listPath);
    // The other lists of the same place in the document as a list whose identifiers are shared:
    // the lists of every other element around it.
    QStringList siblingLists(const QString &listPath) const;

    // Sets a field through its control as the user does; the value the field must then hold.
    bool enter(QQuickItem *control, const QString &role, int ordinal, QVariant *expected,
               QString *why);
    // The no-op pass: enters the value a control shows again, in another form than it shows it
    // (a number without the decimals it shows or with a leading zero, a hexadecimal number in
    // small letters without "0x", the colour dialog opened and accepted unchanged, the entry a
    // list shows chosen again); `how` says which. False with the reason when it could not be
    // entered; false with `how` empty for a control whose value has no other form to enter.
    bool enterShownAgain(QQuickItem *control, const QString &role, int ordinal, QString *how,
                         QString *why);
    // Of a text input that shows a number: the number in another form, or empty for none.
    static QString otherForm(const QString &shown);
    // Checks that entering a shown value again left the document and its synced state as they
    // were (`before`, `wasSynced`); a fault for `where` otherwise.
    bool unchangedBy(const QString &where, const QString &how, int type,
                     const google::protobuf::Message &before, bool wasSynced);
    bool acceptColourDialog(QQuickItem *swatch, QString *why);
    bool pickChannelAgain(QQuickItem *picker, TavrelId::Raw channel, int ordinal, QString *why);
    bool pick(QQuickItem *box, int index, QString *why);
    // Clicks into `target` and types; `input` must have the keys then (the target itself when
    // null).
    bool typeInto(QQuickItem *target, const QString &text, bool selectFirst, int ordinal,
                  QString *why, QQuickItem *input = nullptr);

    // The failure walk. Makes this side differ from the display for a write of `type`, as a page
    // does: a field changed and, for the configuration, a file added to the device files and the
    // one the last round added taken away, so that the write lists, sends and removes files.
    void changeForWrite(int type, int round);
    // Starts the write a page makes (F4, or the page's save button) without waiting for it.
    bool startWrite(int type, QString *why);
    // Fails `call` once in a write of `type` and checks what the user and the display are left
    // with.
    void failOneCall(const QString &call, int type, int round);

    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;

    WalkReport m_report;
    QList<KeyedList> m_keyedLists;
    // Of the page being walked: what was walked, the selections tried and the faults found.
    QString m_pageKey;
    QPointer<QQuickItem> m_page;
    QSet<QString> m_done;
    QSet<QString> m_selected;
    QStringList m_pageFaults;
    int m_ordinal = 0;
    // The file the failure walk's last round added to the device files.
    QString m_faultWalkFile;

    // The button walk. The buttons under an item that a user presses for what they do (list
    // verbs and tabs are the other walks'), each named by its object name or text.
    QList<QQuickItem *> buttonsIn(QQuickItem *root, bool enabledOnly = true) const;
    QString buttonKey(QQuickItem *root, QQuickItem *button) const;
    QQuickItem *findButton(QQuickItem *root, const QString &key) const;
    QList<QObject *> openPopups() const;
    QQuickItem *popupContent() const;
    // The steps of each undo history that the window's items name (the pages' own and their
    // parts'), as an undo takes them: a group is one step.
    QHash<QString, int> undoSteps() const;
    void closeFileDialogs();
    // Waits until the work handed to the display so far has ended and the window has taken in
    // its answers (WindowFixture::settleWork); a fault of the page when it does not end.
    void awaitComms();
    // Shows a page as the menu does, once what earlier steps handed to the display has ended;
    // the page once it shows and what showing it started (the home page's read of the display's
    // logs) has ended too, so that none of that is taken for a later step's.
    QQuickItem *openPage(const QString &key);
    // The start of a step whose calls to the display are counted, once earlier work has ended,
    // and the calls made since, streams aside, each named as failCall takes it, once the step's
    // own work has ended: a late call is counted with the step that made it.
    qsizetype beginCalls();
    QStringList callsSince(qsizetype first);
    void failCall(const QString &call);
    int callCount(const QString &call) const;
    // Presses each button of `presses` in turn, each after the one before opened its dialog.
    bool pressPath(const QStringList &presses, QString *why);
    // Whether the user was told of a failure: a message, or a refusal or error shown on the page
    // or in its dialog.
    bool toldOfFailure(const TestSupport::LogCapture &log, const QStringList &shownBefore) const;
    QStringList refusalsShown() const;
    void reshowPage();
    // The save dialog a press opened, if one shows; and, through it, a save into `folder`, which
    // cannot be written: what is wrong with what the user was told, empty when it named the
    // file and the reason.
    QFileDialog *saveDialogShown() const;
    QString saveRefused(QFileDialog *dialog, const QString &folder);
    // Whether an input of the page's own, none of the configuration, shows under the item.
    bool hasOwnInput(QQuickItem *root) const;
    // A button that sends what the user typed or picked: the presses that open its dialog, the
    // input filled in there (or on the page), the button pressed then and what follows it; the
    // call it makes, and what the display then holds (empty when it is what was typed).
    struct TypedCommand
    {
        QString name;
        QString page;
        QStringList open;
        std::function<bool(QQuickItem *, QString *)> fill;
        QString submit;
        std::function<bool(QString *)> after;
        QString call;
        std::function<QString()> arrived;
        // How the page tells of the call's failure, where not as every page does.
        std::function<bool()> told;
        // The reads that follow the call once it went through, and what the page shows of
        // what the display holds (empty when it is what the display holds).
        QStringList readsAfter;
        std::function<QString()> shows;
    };
    QList<TypedCommand> typedCommandList();

    // The late-work walk. The file dialog for opening a file that a press showed, if any.
    QFileDialog *openFileDialog() const;
    // A file of the type a dialog offers, which the page takes in whole: empty where the walk
    // makes none.
    QByteArray lateWorkFile(const QString &suffix);
    // What is being read off the window's thread, as "configuration", "archive" or "recording";
    // empty while nothing is.
    QString lateWorkShown() const;
    // Reads the display's configuration into the window, as after a start; false with the reason.
    bool readDisplayAgain(QString *why);
    // Presses the next button of the page not pressed yet (one in `revealed` first, while it
    // shows), going on to the next tab or element when this one has none left; false when the page
    // has none left. `*pressed` names the button pressed, empty when none was this time (a tab
    // chosen, a press passed over or failed, which is a fault).
    bool pressNextButton(QSet<QString> &done, const QStringList &revealed, QString *pressed);
    // Each piece of work changed under, as "page › button (change)", over the process.
    QStringList m_lateWork;
    // A list the runs of the groups gather for the summary run, under its kind ("late",
    // "dialogs"): written by a group after each page; over every group in the summary run (none
    // when a group left none, which `missing` names), the run's own in the run of all groups.
    void reportForSummary(const char *kind, const QStringList &list) const;
    std::optional<QStringList> overAllGroups(const char *kind, const QStringList &own,
                                             QString *missing) const;
    // Each dialog shown while another configuration took the place of its own, as
    // "page › opener: dialog (closed|stayed)", over the process.
    QStringList m_dialogsMet;
    // The dialog showing now, a file dialog or a popup that is no list of a box, and its name.
    QObject *dialogShown(QString *name) const;
    // Reads the display's configuration again under the dialog shown after `opener`, and checks
    // that it closed and said why, or stayed where the page's files are not the configuration's.
    void replaceUnderDialog(const QString &opener);
    // Opens each dialog the page shows, from every button on every tab and element and from its
    // first channel picker and colour swatch, and hands each to `underDialog` with what opened
    // it; the page is shown again after each.
    void walkDialogs(const std::function<void(const QString &opener)> &underDialog);
    // Each dialog of the window's own whose undo keys were pressed, as "page › opener: dialog
    // (n places)", over the process.
    QStringList m_dialogsUndone;
    // Presses the undo and redo keys at every place the keys can be in the dialog shown after
    // `opener`, with a change made in it over one of the page it hides: they take back and make
    // again the dialog's change, and never the page's.
    void undoUnderDialog(const QString &opener);
    // What the user typed or picked last.
    QString m_typed;
    // The buttons the button walk met, enabled or not, as "page › button".
    QSet<QString> m_metButtons;
    mutable QColor m_errorColour;

    // The keyboard pass. A colour of the window's style by its name.
    QColor styleColour(const char *name) const;
    // A control named for the user: its name or text, and the list or field it belongs to.
    QString keyName(QQuickItem *control) const;
    // One round of Tab over the page as it shows, each control reached checked, the controls
    // never reached faults; then each button not pressed yet on the page (`pressed`, by name)
    // Tabbed to and pressed.
    void keyRound(QSet<QString> *pressed);
    // Presses the control that has the keys with Space or Return and puts back what the press
    // changed; false when the keys did not press it.
    bool pressByKeys(QQuickItem *control, KeyKind kind, bool withReturn);
    // Tabs on until the control of the first of `names` has the keys or, once round the window
    // without it, the first of the others that is there; whether one has them.
    bool tabBackTo(const QStringList &names);
    QString tabBarName(QQuickItem *bar) const;
    // Shows the next tab of the page's tab bars that no round has shown, with the keys.
    bool showNextTabByKeys(QSet<QString> *tabsShown);
    int m_keyPresses = 0;
};

using TestSupport::WindowFixture;

void TestControlWalk::initTestCase()
{
    if (walkGroup() == QLatin1String("summary"))
        return;
    QFile::remove(reportFile(walkGroup()));
    QStringList grouped;
    for (const auto &group : pageGroups)
        grouped += group.second;
    for (const QString &key : unitsGroup.second)
        QVERIFY2(grouped.contains(key), qPrintable(key));
    std::sort(grouped.begin(), grouped.end());
    QStringList all = pageKeys;
    std::sort(all.begin(), all.end());
    QCOMPARE(grouped, all);

    WindowFixture::failOnQmlWarnings();
    m_sim.setFunctionConfig(unitsRun() ? unitWalkSample() : walkSample());
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    WAIT_VERIFY(m_graph->config->deviceRoot()->hasMessage());
    if (unitsRun()) {
        WAIT_VERIFY(m_graph->channelManager->ready());
        for (const auto &[from, to] : unitOverrides)
            m_graph->channelPreferences->overrideUnit(from, to);
        QVERIFY(converts(TavrelId::make(1101, 0, true).raw()));
    }
    QVERIFY(QTest::qWaitForWindowActive(window(), stateTimeoutMs()));
    // What mounting repaired (the display's four CAN interfaces, the default groups) goes to the
    // display first, so that the display holds what the pages show.
    QString why;
    QVERIFY2(write(ConfigurationPresenter::Function, &why), qPrintable(why));
}

void TestControlWalk::init()
{
    if (walkGroup() == QLatin1String("summary"))
        return;
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_app.activate());
}

void TestControlWalk::cleanupTestCase()
{
    if (walkGroup() == QLatin1String("summary"))
        return;
    QFile file(reportFile(walkGroup()));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(m_report.toJson()).toJson());
    QVERIFY(m_app.stop());
}

void TestControlWalk::walkPage_data()
{
    QTest::addColumn<QString>("key");
    const QString group = walkGroup();
    if (group == QLatin1String("summary"))
        QSKIP("The summary reads what the groups drove.");
    if (unitsRun()) {
        for (const QString &key : unitsGroup.second)
            QTest::newRow(qPrintable(key)) << key;
        return;
    }
    for (const auto &pages : pageGroups) {
        if (group != QLatin1String("all") && pages.first != group)
            continue;
        for (const QString &key : pages.second)
            QTest::newRow(qPrintable(key)) << key;
    }
}

const google::protobuf::Message &TestControlWalk::local(int type) const
{
    return type == ConfigurationPresenter::Device ? *config()->deviceConfiguration()
                                                  : *config()->functionConfiguration();
}

QVariant TestControlWalk::localValue(const QString &path, int type) const
{
    return ProtobufReflection::readValue(local(type), path);
}

std::shared_ptr<google::protobuf::Message> TestControlWalk::onDisplay(int type) const
{
    if (type == ConfigurationPresenter::Device)
        return std::make_shared<api::DashDeviceConfig>(m_sim.deviceConfig());
    return std::make_shared<api::DashFunctionConfig>(m_sim.functionConfig());
}

QVariant TestControlWalk::displayValue(const QString &path, int type) const
{
    return ProtobufReflection::readValue(*onDisplay(type), path);
}

QStringList TestControlWalk::kindsChanged(QQuickItem *input, const google::protobuf::Message &before,
                                          const google::protobuf::Message &after) const
{
    QStringList changed;
    changedPaths(before, after, QString(), &changed);
    const google::protobuf::Descriptor *root = before.GetDescriptor();
    QString owner;
    for (QQuickItem *up = input->parentItem(); up && owner.isEmpty(); up = up->parentItem())
        owner = up->property("path").toString();
    if (owner.isEmpty())
        return changed.size() == 1 ? QStringList { kindOf(root, changed.first()) } : QStringList();
    QStringList kinds;
    static const QRegularExpression directField(QStringLiteral("^\\.([A-Za-z0-9_]+)(\\[[0-9]+\\])?$"));
    for (const QString &path : changed) {
        if (!path.startsWith(owner))
            continue;
        const auto match = directField.match(path.mid(owner.size()));
        kinds.append(match.hasMatch() ? kindOf(root, owner + u'.' + match.captured(1)) : kindOf(root, owner));
    }
    return kinds;
}

bool TestControlWalk::synced(int type) const
{
    return type == ConfigurationPresenter::Device ? !m_graph->device->deviceSettingsUnsaved()
                                                  : m_graph->device->sync();
}

QSet<QString> TestControlWalk::problemReasons() const
{
    QSet<QString> reasons;
    // The page looks once the burst of changes is over.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const auto *problems = m_page->property("problems").value<QAbstractItemModel *>();
    if (!problems)
        return { QStringLiteral("(the page lists no problems)") };
    const int reason = problems->roleNames().key("reason", -1);
    for (int row = 0; row < problems->rowCount(); ++row)
        reasons.insert(problems->index(row, 0).data(reason).toString());
    return reasons;
}

bool TestControlWalk::write(int type, QString *why)
{
    const bool settings = type == ConfigurationPresenter::Device;
    const QString call = settings ? QStringLiteral("WriteDeviceConfig") : QStringLiteral("PutConfig");
    const int before = m_sim.requestCount(call);
    if (settings) {
        // The display's settings travel with the page's save button only.
        QQuickItem *button = nullptr;
        for (QQuickItem *item : visibleItems(m_page)) {
            if (item->objectName().startsWith(QLatin1String("save"))
                && item->objectName().endsWith(QLatin1String("Button"))) {
                button = item;
                break;
            }
        }
        if (!button) {
            *why = QStringLiteral("the page shows no save button");
            return false;
        }
        (void)showInView(button);
        click(pointIn(button, 0));
    } else {
        QTest::keyClick(window(), Qt::Key_F4);
    }
    if (!waitForState([&] { return m_sim.requestCount(call) > before && synced(type); })) {
        *why = m_sim.requestCount(call) > before
                ? QStringLiteral("the write did not end")
                : settings ? QStringLiteral("the save button wrote nothing")
                           : QStringLiteral("F4 wrote nothing");
        return false;
    }
    return true;
}

bool TestControlWalk::settle(int type)
{
    closePopups();
    // Each step begins once earlier work has ended: its late answer is no change of the step's.
    awaitComms();
    if (synced(type))
        return true;
    QString why;
    if (!write(type, &why)) {
        fault(QStringLiteral("(page)"), QStringLiteral("bringing the display up to date: ") + why);
        return false;
    }
    return true;
}

void TestControlWalk::click(const QPoint &at)
{
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
}

void TestControlWalk::leave(int ordinal)
{
    if (ordinal % 2 == 0) {
        QTest::keyClick(window(), Qt::Key_Tab);
        return;
    }
    // A click elsewhere: on the page's title, which takes nothing.
    QQuickItem *title = itemNamed(m_page, QStringLiteral("pageTitle"));
    if (title)
        click(pointIn(title, 2));
}

void TestControlWalk::closePopups()
{
    bool closed = false;
    for (QObject *object : window()->contentItem()->findChildren<QObject *>()) {
        if (object->inherits("QQuickPopup") && object->property("visible").toBool()) {
            QMetaObject::invokeMethod(object, "close");
            closed = true;
        }
    }
    if (closed)
        awaitState([this] {
            for (QObject *object : window()->contentItem()->findChildren<QObject *>()) {
                if (object->inherits("QQuickPopup") && object->property("visible").toBool())
                    return false;
            }
            return true;
        });
    // The keys go to the window again, as after any popup.
    if (window()->activeFocusItem() == window()->contentItem() || !window()->activeFocusItem())
        QMetaObject::invokeMethod(m_graph->view->rootObject(), "returnFocus");
}

void TestControlWalk::fault(const QString &where, const QString &what)
{
    const QString text = m_pageKey + QStringLiteral(" › ") + where + QStringLiteral(": ") + what;
    m_pageFaults.append(text);
    // A picture of the window as the fault showed, on request.
    const QString pictures = qEnvironmentVariable("LUMARET_WALK_PICTURES");
    if (!pictures.isEmpty())
        window()->grabWindow().save(QDir(pictures).filePath(
                QStringLiteral("walk-fault-%1-%2.png").arg(m_pageKey).arg(m_pageFaults.size())));
}

QList<TestControlWalk::Target> TestControlWalk::discover(QQuickItem *page) const
{
    QList<Target> found;
    const int pageType = page->property("configType").toInt();
    const bool editsSections = !page->property("sections").toStringList().isEmpty();
    for (QQuickItem *item : visibleItems(page)) {
        if (!item->isEnabled())
            continue;
        if (isControl(item)) {
            if (item->property("readOnly").toBool())
                continue;
            Target target;
            target.kind = Target::Control;
            target.item = item;
            target.path = item->property("path").toString();
            target.configType = item->property("configType").toInt();
            target.key = QStringLiteral("control ") + shapeOf(target.path);
            // With the user's units, a field in a channel's unit is walked once more where its
            // channel's unit is another.
            const QString unitOf = settingsOf(item).value(QStringLiteral("unitOf")).toString();
            if (unitsRun() && !unitOf.isEmpty())
                target.key += QStringLiteral(" of channel ")
                        + localValue(target.path.section(u'.', 0, -2) + u'.' + unitOf, target.configType).toString();
            found.append(target);
            continue;
        }
        // The list editors: their elements' own lists among them.
        const QString listPath = item->property("listPath").toString();
        if (!listPath.isEmpty()) {
            Target target;
            target.kind = Target::List;
            target.item = item;
            target.path = listPath;
            target.configType = item->property("configType").toInt();
            target.key = QStringLiteral("list ") + shapeOf(listPath);
            found.append(target);
            continue;
        }
        // A page that edits no section of a document has inputs of its own only (a search, a
        // preference, a command to the display), none of the configuration.
        if (!editsSections || enclosingControl(item))
            continue;
        // The page's own inputs: number boxes that set a count, table cells, and fields a page
        // lays out itself.
        const bool spin = item->inherits("QQuickSpinBox");
        const bool text = (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
                && !item->property("readOnly").toBool();
        const bool box = item->inherits("QQuickComboBox") || item->inherits("QQuickCheckBox");
        if (!spin && !text && !box)
            continue;
        // The text of a spin box or a choice list is part of it.
        bool inside = false;
        for (QQuickItem *up = item->parentItem(); up && !inside; up = up->parentItem())
            inside = up->inherits("QQuickSpinBox") || up->inherits("QQuickComboBox");
        if (inside)
            continue;
        Target target;
        target.kind = spin ? Target::Count : Target::Input;
        target.item = item;
        target.configType = pageType;
        QString context;
        for (QQuickItem *up = item->parentItem(); up && context.isEmpty(); up = up->parentItem()) {
            for (const char *name : { "path", "listPath", "busPath", "valuesPath", "fieldPath" }) {
                const QString value = up->property(name).toString();
                if (!value.isEmpty()) {
                    context = value;
                    break;
                }
            }
        }
        const QString name = item->objectName().isEmpty()
                ? QString::fromLatin1(item->metaObject()->className())
                : item->objectName();
        // Rows of a page's own list of channels are fields each.
        QString channel;
        for (QQuickItem *up = item->parentItem(); up && channel.isEmpty() && up != page; up = up->parentItem()) {
            const QVariant id = up->property("channelId");
            if (id.isValid() && !up->inherits("QQuickComboBox"))
                channel = id.toString();
        }
        target.path = context;
        target.key = QStringLiteral("input ") + name + u' ' + shapeOf(context) + u' ' + channel;
        found.append(target);
    }
    return found;
}

void TestControlWalk::walkPage()
{
    QFETCH(QString, key);
    m_pageKey = key;
    // The same walk of a page in whichever run it is made: the values and clicks follow the key.
    m_ordinal = 0;
    for (const QChar c : key)
        m_ordinal += c.unicode();
    m_done.clear();
    m_selected.clear();
    m_pageFaults.clear();
    const int controlsBefore = m_report.controls;
    const int listsBefore = int(m_report.listOperations.size());

    QVERIFY(settle(ConfigurationPresenter::Function));
    const qsizetype callsFrom = beginCalls();
    std::shared_ptr<google::protobuf::Message> documentBefore(local(ConfigurationPresenter::Function).New());
    documentBefore->CopyFrom(local(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    if (local(ConfigurationPresenter::Function).SerializeAsString() != documentBefore->SerializeAsString())
        fault(QStringLiteral("(page)"), QStringLiteral("showing the page changed the document: ")
                      + changedBytes(*documentBefore, local(ConfigurationPresenter::Function)));

    int steps = 0;
    while (steps++ < 2000) {
        // Laid out as the window shows it after the last step: the rows a list takes back (a
        // search cleared) are made as the window lays it out.
        (void)QQuickTest::qWaitForPolish(window(), stateTimeoutMs());
        QList<Target> targets = discover(m_page);
        const auto next = std::find_if(targets.begin(), targets.end(),
                                       [this](const Target &t) { return !m_done.contains(t.key); });
        if (next == targets.end()) {
            if (selectNext(m_page))
                continue;
            break;
        }
        const Target target = *next;
        m_done.insert(target.key);
        const int type = target.configType;
        if (!settle(type))
            break;
        if (!target.item)
            continue;
        switch (target.kind) {
        case Target::Control:
            driveControl(target);
            break;
        case Target::List:
            driveList(target);
            break;
        case Target::Count:
            driveCount(target);
            break;
        case Target::Input:
            driveInput(target);
            break;
        }
        closePopups();
        if (!m_page)
            break;
    }
    if (steps >= 2000)
        fault(QStringLiteral("(page)"), QStringLiteral("the walk did not come to an end"));
    settle(m_page ? m_page->property("configType").toInt() : ConfigurationPresenter::Function);

    m_report.pages.append(key);
    for (const QString &call : callsSince(callsFrom))
        m_report.pageCalls.append(key + QStringLiteral(" › ") + call);
    m_report.faults += m_pageFaults;
    // Beside the test's own log, which the application's messages may fill beyond its limit.
    std::printf("%s\n", qPrintable(QStringLiteral("%1: %2 controls, %3 list operations, %4 faults")
                                           .arg(key)
                                           .arg(m_report.controls - controlsBefore)
                                           .arg(m_report.listOperations.size() - listsBefore)
                                           .arg(m_pageFaults.size())));
    std::fflush(stdout);

    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

void TestControlWalk::failedCallsPerPage_data()
{
    walkPage_data();
}

void TestControlWalk::failedCallsPerPage()
{
    QFETCH(QString, key);
    m_pageKey = key;
    m_pageFaults.clear();
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    const int type = m_page->property("configType").toInt();
    QVERIFY(settle(type));

    // The calls the page's write makes, from one that goes through; the streams run whatever
    // the page does.
    const qsizetype first = beginCalls();
    changeForWrite(type, 0);
    QString why;
    QVERIFY2(write(type, &why), qPrintable(why));
    const QStringList calls = callsSince(first);
    QVERIFY2(!calls.isEmpty(), "the write made no call");

    int round = 1;
    for (const QString &call : std::as_const(calls)) {
        failOneCall(call, type, round++);
        m_report.failedCalls.append(QStringLiteral("%1 › %2").arg(key, call));
    }
    m_report.faults += m_pageFaults;
    std::printf("%s\n", qPrintable(QStringLiteral("%1: failed %2 (%3 faults)")
                                           .arg(key, calls.join(QStringLiteral(", ")))
                                           .arg(m_pageFaults.size())));
    std::fflush(stdout);
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

void TestControlWalk::failedPageCommands_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("call");
    const QString group = walkGroup();
    if (group == QLatin1String("summary") || unitsRun())
        QSKIP("The commands are pressed in the groups of their pages.");
    // The page, its button, and the call the button makes.
    static const char *const commands[][3] = {
        { "bluetoothSettings", "startPairingButton", "BroadcastEvent" },
        { "cameraInputSelector", "selectCameraInput1", "BroadcastEvent" },
        { "preferences", "writePreferencesButton", "UploadPreferences" },
        { "preferences", "readPreferencesButton", "DownloadPreferences" },
    };
    QStringList pages;
    for (const auto &groupPages : pageGroups) {
        if (group == QLatin1String("all") || groupPages.first == group)
            pages += groupPages.second;
    }
    if (std::none_of(std::begin(commands), std::end(commands), [&pages](const auto &command) {
            return pages.contains(QLatin1String(command[0]));
        }))
        QSKIP("No page of this group sends a command from a button.");
    for (const auto &command : commands) {
        if (pages.contains(QLatin1String(command[0])))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(command[0]),
                                                                 QLatin1String(command[1]))))
                    << QString::fromLatin1(command[0]) << QString::fromLatin1(command[1])
                    << QString::fromLatin1(command[2]);
    }
}

void TestControlWalk::failedPageCommands()
{
    QFETCH(QString, key);
    QFETCH(QString, button);
    QFETCH(QString, call);
    m_pageKey = key;
    m_pageFaults.clear();
    QVERIFY(openPage(key));
    QQuickItem *control = nullptr;
    for (QQuickItem *item : visibleItems(m_page)) {
        if (item->objectName() == button && item->isEnabled()) {
            control = item;
            break;
        }
    }
    QVERIFY2(control, "the page shows no such button");
    (void)showInView(control);

    const QMap<QString, QByteArray> filesBefore = m_sim.files();
    const int calls = m_sim.requestCount(call);
    RpcFault failure;
    failure.code = grpc::StatusCode::UNAVAILABLE;
    failure.message = QStringLiteral("failed by the walk");
    m_sim.injectFault(call, failure);
    bool told = false;
    {
        TestSupport::LogCapture log;
        click(pointIn(control, 0));
        told = waitForState([&] {
            return m_sim.requestCount(call) > calls && !log.userFailures().isEmpty();
        });
    }
    m_sim.clearFaults();
    const QString where = QStringLiteral("%1 (failed %2)").arg(button, call);
    if (m_sim.requestCount(call) == calls)
        fault(where, QStringLiteral("the call was not made"));
    else if (!told)
        fault(where, QStringLiteral("the user was not told"));
    if (m_sim.files() != filesBefore)
        fault(where, QStringLiteral("the display's files changed"));
    m_report.failedCalls.append(QStringLiteral("%1 › %2 › %3").arg(key, button, call));
    m_report.faults += m_pageFaults;
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

QList<QQuickItem *> TestControlWalk::buttonsIn(QQuickItem *root, bool enabledOnly) const
{
    // The list editors' verbs and the buttons of a field: the list walk and the field walk press
    // them.
    static const QSet<QString> listVerbs = {
        "addButton", "addTabButton", "addValue", "addCondition", "addChannel", "addFromCatalogue",
        "removeButton", "removeTabButton", "removeValue", "removeCondition", "duplicateButton",
        "duplicateLayer", "moveUpButton", "moveDownButton", "moveTabLeft", "moveTabRight",
        "cutButton", "copyButton", "pasteButton",
    };
    QList<QQuickItem *> found;
    for (QQuickItem *item : visibleItems(root)) {
        if (!item->inherits("QQuickButton") || (enabledOnly && !item->isEnabled()) || listVerbs.contains(item->objectName())
            || enclosingControl(item))
            continue;
        if (item->objectName().isEmpty() && item->property("text").toString().isEmpty())
            continue;
        found.append(item);
    }
    return found;
}

QString TestControlWalk::buttonKey(QQuickItem *root, QQuickItem *button) const
{
    const QString name = button->objectName().isEmpty()
            ? QStringLiteral("\"%1\"").arg(button->property("text").toString())
            : button->objectName();
    // The first of the buttons of that name keeps it; a further one is numbered.
    int before = 0;
    for (QQuickItem *other : buttonsIn(root)) {
        if (other == button)
            break;
        const QString otherName = other->objectName().isEmpty()
                ? QStringLiteral("\"%1\"").arg(other->property("text").toString())
                : other->objectName();
        if (otherName == name)
            ++before;
    }
    return before == 0 ? name : QStringLiteral("%1#%2").arg(name).arg(before + 1);
}

QQuickItem *TestControlWalk::findButton(QQuickItem *root, const QString &key) const
{
    for (QQuickItem *button : buttonsIn(root)) {
        if (buttonKey(root, button) == key)
            return button;
    }
    return nullptr;
}

QList<QObject *> TestControlWalk::openPopups() const
{
    QList<QObject *> open;
    for (QObject *object : window()->contentItem()->findChildren<QObject *>()) {
        if (object->inherits("QQuickPopup") && object->property("opened").toBool())
            open.append(object);
    }
    return open;
}

QHash<QString, int> TestControlWalk::undoSteps() const
{
    QSet<QString> tags { QString() };
    QList<QQuickItem *> items { window()->contentItem() };
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeLast();
        if (const QVariant tag = item->property("undoTag"); tag.isValid())
            tags.insert(tag.toString());
        items += item->childItems();
    }
    QHash<QString, int> steps;
    for (const QString &tag : std::as_const(tags)) {
        int count = 0;
        bool inGroup = false;
        for (const UndoRecord &record : config()->undoRecords(tag)) {
            if (!inGroup)
                ++count;
            if (record.groupMarker)
                inGroup = !inGroup;
        }
        steps.insert(tag, count);
    }
    return steps;
}

// The content of the dialog a button opened: the last popup open that is no list of a box.
QQuickItem *TestControlWalk::popupContent() const
{
    QQuickItem *content = nullptr;
    for (QObject *popup : openPopups()) {
        if (popup->parent() && popup->parent()->inherits("QQuickComboBox"))
            continue;
        if (auto *item = popup->property("contentItem").value<QQuickItem *>())
            content = item;
    }
    return content;
}

void TestControlWalk::closeFileDialogs()
{
    bool closed = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
            dialog->reject();
            closed = true;
        }
    }
    // The keys go to the window again, as when the user closes the dialog.
    if (closed)
        (void)m_app.activate();
}

void TestControlWalk::awaitComms()
{
    if (!m_app.settleWork())
        fault(QStringLiteral("(page)"), QStringLiteral("the work handed to the display did not end"));
}

QQuickItem *TestControlWalk::openPage(const QString &key)
{
    awaitComms();
    m_page = m_app.showPage(key);
    if (!m_page)
        return nullptr;
    awaitState([this] { return m_page->isVisible() && m_page->width() > 0; });
    awaitComms();
    return m_page;
}

qsizetype TestControlWalk::beginCalls()
{
    awaitComms();
    return m_sim.requests().size();
}

QStringList TestControlWalk::callsSince(qsizetype first)
{
    awaitComms();
    QStringList calls;
    const QList<SimRequest> requests = m_sim.requests();
    for (qsizetype i = first; i < requests.size(); ++i) {
        const SimRequest &request = requests.at(i);
        // The display's installation reports: the page installs without them, and the
        // simulator cannot fail them.
        if (request.method.endsWith(QLatin1String("Stream")) || request.method == QLatin1String("WebSocket"))
            continue;
        QString call = request.method;
        if (call.startsWith(QLatin1String("HTTP ")))
            call += u' ' + request.summary.section(u'?', 0, 0).section(u' ', 0, 0);
        if (!calls.contains(call))
            calls.append(call);
    }
    return calls;
}

int TestControlWalk::callCount(const QString &call) const
{
    if (!call.startsWith(QLatin1String("HTTP ")))
        return m_sim.requestCount(call);
    const QString method = call.section(u' ', 0, 1);
    const QString route = call.section(u' ', 2);
    int count = 0;
    for (const SimRequest &request : m_sim.requests(method))
        count += request.summary.section(u'?', 0, 0).section(u' ', 0, 0) == route ? 1 : 0;
    return count;
}

void TestControlWalk::lateCallsStayWithTheirPage()
{
    const QString group = walkGroup();
    if (group != QLatin1String("communication") && group != QLatin1String("all"))
        QSKIP("The home page is walked in the group communication.");
    const QString home = QStringLiteral("home");
    const QString next = pageKeys.value(pageKeys.indexOf(home) + 1);
    m_pageKey = next;
    m_pageFaults.clear();
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(next));

    // The display's logs are read through a relay that holds the list back.
    TestSupport::HttpHold hold(m_sim.ports().logs, "/logs.json");
    QVERIFY(hold.listen());
    LogDownloadPresenter *logs = m_graph->logDownload.get();
    logs->setServerPort(hold.port());
    const auto restorePort = qScopeGuard([&] { logs->setServerPort(m_sim.ports().logs); });
    // The list reaches the display only once the window shows another page, while the window
    // still waits for it; one the window gave up on is lost on the way.
    const QMetaObject::Connection onward = connect(
            m_graph->pagePresenter.get(), &PagePresenter::currentPageChanged, this,
            [&](const QString &page) {
                if (page == home)
                    return;
                if (logs->refreshing())
                    hold.release();
                else
                    hold.drop();
            });
    const auto disconnectOnward = qScopeGuard([&onward] { disconnect(onward); });
    hold.hold();
    const QString list = QStringLiteral("HTTP GET /logs.json");
    const int listsBefore = callCount(list);

    // The two pages as the walk opens and reads them.
    TestSupport::LogCapture quiet;
    const qsizetype homeFrom = beginCalls();
    QVERIFY(openPage(home));
    WAIT_VERIFY2(hold.heldSoFar() > 0, "the home page's list of logs was never held back");
    const QStringList onHome = callsSince(homeFrom);
    const qsizetype nextFrom = beginCalls();
    QVERIFY(openPage(next));
    // The read has ended, answered or given up, before the next page's calls are read.
    WAIT_VERIFY2(!logs->refreshing() && hold.heldNow() == 0,
                 "the list of logs held back neither reached the display nor was lost");
    const QStringList onNext = callsSince(nextFrom);
    std::printf("%s\n", qPrintable(QStringLiteral("Held back the home page's list of logs: %1 on %2, "
                                                  "%3 on %4; %5 of %6 held reached the display")
                                           .arg(home, onHome.join(u','), next, onNext.join(u','))
                                           .arg(hold.released())
                                           .arg(hold.heldSoFar())));
    std::fflush(stdout);
    QVERIFY2(!onNext.contains(list),
             qPrintable(QStringLiteral("%1 › %2 was counted on %1, though the home page made it")
                                .arg(next, list)));
    // The walk waited for the list held back on the home page until the window gave up on it.
    QCOMPARE(callCount(list), listsBefore);
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

void TestControlWalk::failCall(const QString &call)
{
    if (call.startsWith(QLatin1String("HTTP "))) {
        HttpFault failure;
        failure.status = 500;
        failure.body = "failed by the walk";
        m_sim.injectHttpFault(call.section(u' ', 2), failure);
        return;
    }
    RpcFault failure;
    failure.code = grpc::StatusCode::UNAVAILABLE;
    failure.message = QStringLiteral("failed by the walk");
    m_sim.injectFault(call, failure);
}

bool TestControlWalk::pressPath(const QStringList &presses, QString *why)
{
    QQuickItem *root = m_page;
    for (qsizetype i = 0; i < presses.size(); ++i) {
        QQuickItem *button = nullptr;
        awaitState([&] { return (button = findButton(root, presses.at(i))) != nullptr; });
        if (!button) {
            *why = QStringLiteral("%1 is not shown").arg(presses.at(i));
            return false;
        }
        (void)showInView(button);
        click(pointIn(button, 0));
        if (i + 1 < presses.size()) {
            awaitState([&] { return (root = popupContent()) != nullptr; });
            if (!root) {
                *why = QStringLiteral("%1 opened no dialog").arg(presses.at(i));
                return false;
            }
            awaitState([&] { return root->isVisible() && root->height() > 0; });
        }
    }
    return true;
}

QStringList TestControlWalk::refusalsShown() const
{
    QStringList shownRefusals;
    QList<QQuickItem *> items = visibleItems(m_page);
    if (QQuickItem *dialog = popupContent())
        items += visibleItems(dialog);
    // The window's colour for what went wrong.
    if (!m_errorColour.isValid()) {
        QQmlComponent component(qmlEngine(m_page));
        component.setData("import QtQuick\nimport Tavrel.UIComponents\nQtObject { property color colour: Style.colorError }",
                          QUrl());
        const std::unique_ptr<QObject> style(component.create());
        m_errorColour = style ? style->property("colour").value<QColor>() : QColor();
    }
    for (QQuickItem *item : std::as_const(items)) {
        const QString name = item->objectName();
        const QString text = item->property("text").toString();
        const bool refusal = name.endsWith(QLatin1String("Refusal")) || name.endsWith(QLatin1String("Error"))
                || (item->property("color").value<QColor>() == m_errorColour && item->inherits("QQuickText"));
        if (refusal && !text.isEmpty())
            shownRefusals.append(name + u'=' + text);
    }
    return shownRefusals;
}

bool TestControlWalk::toldOfFailure(const TestSupport::LogCapture &log, const QStringList &shownBefore) const
{
    if (!log.userFailures().isEmpty())
        return true;
    for (const QString &refusal : refusalsShown()) {
        if (!shownBefore.contains(refusal))
            return true;
    }
    return false;
}

bool TestControlWalk::hasOwnInput(QQuickItem *root) const
{
    if (!root)
        return false;
    for (QQuickItem *item : visibleItems(root)) {
        const bool text = item->inherits("QQuickTextInput") && !item->property("readOnly").toBool();
        if ((text || item->inherits("QQuickSpinBox")) && item->isEnabled() && !enclosingControl(item))
            return true;
    }
    return false;
}

void TestControlWalk::reshowPage()
{
    closePopups();
    closeFileDialogs();
    if (!m_page || !m_page->isVisible())
        (void)openPage(m_pageKey);
    else
        awaitComms();
}

void TestControlWalk::failedButtonCalls_data()
{
    if (unitsRun()) {
        QTest::addColumn<QString>("key");
        QSKIP("The buttons are pressed in the groups of their pages.");
    }
    walkPage_data();
}

void TestControlWalk::failedButtonCalls()
{
    QFETCH(QString, key);
    m_pageKey = key;
    m_pageFaults.clear();
    m_selected.clear();
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    const int type = m_page->property("configType").toInt();
    QVERIFY(settle(type));
    // What a button shows in the browser stays here.
    QStringList opened;
    WebBrowser::setOpener([&opened](const QUrl &url) {
        opened.append(url.toString());
        return true;
    });
    const auto restoreOpener = qScopeGuard([] { WebBrowser::setOpener({}); });

    // The buttons beside an input that act on this side alone: the monitor's and the live
    // log's pause and clear, a table's axes (on every page that shows a table).
    static const QSet<QString> localCommands = {
        QStringLiteral("canBus › pauseButton"), QStringLiteral("canBus › clearButton"),
        QStringLiteral("liveData › dataLogPauseButton"), QStringLiteral("liveData › dataLogClearButton"),
        QStringLiteral("configureAxesButton"),
    };
    QStringList typedButtons;
    for (const TypedCommand &command : typedCommandList()) {
        if (command.page == key)
            typedButtons << command.open.value(0) << command.submit;
    }
    // Each button once, on every tab and element the page shows: what it asked of the display.
    QList<QPair<QStringList, QStringList>> pressed;
    QSet<QString> done;
    const auto press = [&](const QStringList &presses) {
        done.insert(presses.join(QStringLiteral(" › ")));
        m_report.buttons.append(key + QStringLiteral(" › ") + presses.join(QStringLiteral(" › ")));
        const qsizetype first = beginCalls();
        const QHash<QString, int> stepsBefore = undoSteps();
        QString why;
        if (!pressPath(presses, &why)) {
            fault(presses.join(QStringLiteral(" › ")), why);
            return QStringList();
        }
        QCoreApplication::processEvents();
        // One press is one step of the history it changes, however many changes it makes.
        const QHash<QString, int> stepsAfter = undoSteps();
        for (auto it = stepsAfter.cbegin(); it != stepsAfter.cend(); ++it) {
            const int made = it.value() - stepsBefore.value(it.key());
            if (made > 1)
                fault(presses.join(QStringLiteral(" › ")),
                      QStringLiteral("one press made %1 steps of the undo history \"%2\": an undo "
                                     "takes back only the last").arg(made).arg(it.key()));
        }
        const QStringList calls = callsSince(first);
        if (!calls.isEmpty())
            pressed.append({ presses, calls });
        return calls;
    };
    // Each call a press made, failed on a press of its own, in the state the page showed it.
    const auto failEach = [&](const QStringList &presses, const QStringList &calls) {
        for (const QString &call : calls) {
            const QString where = QStringLiteral("%1 (failed %2)").arg(presses.join(QStringLiteral(" › ")), call);
            settle(type);
            reshowPage();
            const int before = callCount(call);
            failCall(call);
            bool told = false;
            {
                TestSupport::LogCapture log;
                const QStringList refusals = refusalsShown();
                QString why;
                if (!pressPath(presses, &why)) {
                    m_sim.clearFaults();
                    m_sim.clearHttpFaults();
                    fault(where, why);
                    continue;
                }
                told = waitForState([&] { return callCount(call) > before && toldOfFailure(log, refusals); });
            }
            m_sim.clearFaults();
            m_sim.clearHttpFaults();
            if (callCount(call) == before)
                fault(where, QStringLiteral("the call was not made"));
            else if (!told)
                fault(where, QStringLiteral("the user was not told"));
            m_report.failedCalls.append(QStringLiteral("%1 › %2 › %3").arg(key, presses.join(QStringLiteral(" › ")), call));
            m_report.pageCalls.append(QStringLiteral("%1 › %2").arg(key, call));
            awaitComms();
            reshowPage();
        }
    };
    int steps = 0;
    while (steps++ < 400) {
        QStringList next;
        for (QQuickItem *button : buttonsIn(m_page)) {
            const QString name = buttonKey(m_page, button);
            if (!done.contains(name)) {
                next = { name };
                break;
            }
        }
        // A button that waits for the user's input is met all the same.
        for (QQuickItem *button : buttonsIn(m_page, false))
            m_metButtons.insert(key + QStringLiteral(" › ") + button->objectName());
        if (next.isEmpty()) {
            if (selectNext(m_page))
                continue;
            break;
        }
        // A track file's Delete takes it from the display's files, which the next write carries
        // (its calls the failure walk fails): pressed now, it would leave the walk of the
        // controls no track to choose.
        if (next.first() == QLatin1String("deleteTrackButton")) {
            done.insert(next.first());
            continue;
        }
        const QList<QObject *> popupsBefore = openPopups();
        QQuickItem *button = findButton(m_page, next.first());
        bool besideInput = button && hasOwnInput(button->parentItem());
        const QStringList calls = press(next);
        // The buttons of a dialog the press opened, each pressed once on a dialog of its own.
        QStringList inner;
        if (openPopups().size() > popupsBefore.size()) {
            if (QQuickItem *dialog = popupContent()) {
                besideInput = besideInput || hasOwnInput(dialog);
                for (QQuickItem *button : buttonsIn(dialog)) {
                    const QString name = buttonKey(dialog, button);
                    if (!name.startsWith(QLatin1String("cancel")))
                        inner.append(name);
                }
            }
        }
        // A button beside what the user types that asked nothing of the display with nothing
        // typed: the typed commands fill it in, unless it acts on this side alone.
        if (calls.isEmpty() && besideInput && !typedButtons.contains(next.first())
            && !localCommands.contains(key + QStringLiteral(" › ") + next.first())
            && !localCommands.contains(next.first()))
            fault(next.first(), QStringLiteral("it sits beside an input but is neither among the typed "
                                               "commands nor among the buttons that act on this side alone"));
        reshowPage();
        failEach(next, calls);
        for (const QString &name : std::as_const(inner)) {
            const QStringList presses { next.first(), name };
            const QStringList innerCalls = press(presses);
            reshowPage();
            failEach(presses, innerCalls);
        }
        settle(type);
    }

    settle(type);
    m_report.faults += m_pageFaults;
    int calls = 0;
    for (const auto &entry : std::as_const(pressed))
        calls += int(entry.second.size());
    std::printf("%s\n", qPrintable(QStringLiteral("%1: pressed %2 buttons, failed %3 calls (%4 faults)")
                                           .arg(key).arg(done.size()).arg(calls).arg(m_pageFaults.size())));
    std::fflush(stdout);
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

QList<TestControlWalk::TypedCommand> TestControlWalk::typedCommandList()
{
    const auto typeIn = [this](QQuickItem *root, const char *name, const QString &text, QString *why) {
        QQuickItem *field = root ? itemNamed(root, QString::fromLatin1(name)) : nullptr;
        if (!field) {
            *why = QStringLiteral("%1 is not shown").arg(QLatin1String(name));
            return false;
        }
        // A box's own text field takes the keys.
        QQuickItem *input = field->inherits("QQuickSpinBox") || field->inherits("QQuickComboBox")
                ? field->property("contentItem").value<QQuickItem *>() : field;
        return typeInto(input, text, true, 0, why);
    };
    const auto lastEvent = [this]() -> quint32 {
        const auto events = m_sim.broadcastEvents();
        return events.isEmpty() ? 0 : events.last().first;
    };
    QList<TypedCommand> commands;

    // The lock code, typed twice to lock and once to unlock.
    TypedCommand lock;
    lock.name = QStringLiteral("lock");
    lock.page = QStringLiteral("deviceSettings");
    lock.open = { QStringLiteral("lockButton") };
    lock.submit = QStringLiteral("lockButton");
    lock.call = QStringLiteral("Lock");
    lock.fill = [typeIn](QQuickItem *dialog, QString *why) {
        return typeIn(dialog, "lockCode", QStringLiteral("4321"), why)
                && typeIn(dialog, "confirmLockCode", QStringLiteral("4321"), why);
    };
    lock.arrived = [this] {
        return m_sim.isLocked() && m_sim.lockCode() == QLatin1String("4321")
                ? QString()
                : QStringLiteral("locked %1 with \"%2\"").arg(m_sim.isLocked()).arg(m_sim.lockCode());
    };
    lock.shows = [this] {
        return m_graph->device->deviceLocked() == m_sim.isLocked()
                ? QString() : QStringLiteral("the display %1").arg(m_graph->device->deviceLocked() ? "locked" : "unlocked");
    };
    commands.append(lock);

    TypedCommand unlock = lock;
    unlock.name = QStringLiteral("unlock");
    unlock.call = QStringLiteral("Unlock");
    unlock.fill = [typeIn](QQuickItem *dialog, QString *why) {
        return typeIn(dialog, "lockCode", QStringLiteral("4321"), why);
    };
    unlock.arrived = [this] {
        return m_sim.isLocked() ? QStringLiteral("still locked") : QString();
    };
    commands.append(unlock);

    // A time zone picked from the display's list: the pick sends it.
    TypedCommand zone;
    zone.name = QStringLiteral("time zone");
    zone.page = QStringLiteral("deviceSettings");
    zone.call = QStringLiteral("SetTimeZone");
    zone.fill = [this](QQuickItem *, QString *why) {
        QQuickItem *box = itemNamed(m_page, QStringLiteral("timeZones"));
        if (!box || !waitForState([box] { return box->property("count").toInt() > 1; })) {
            *why = QStringLiteral("the display offers no time zones");
            return false;
        }
        const int index = (qMax(0, box->property("currentIndex").toInt()) + 1 + m_ordinal++ % 3)
                % box->property("count").toInt();
        QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, m_typed), Q_ARG(int, index));
        return pick(box, index, why);
    };
    zone.arrived = [this] {
        return m_sim.timeZone() == m_typed ? QString() : QStringLiteral("the zone \"%1\"").arg(m_sim.timeZone());
    };
    zone.readsAfter = { QStringLiteral("ListTimeZones"), QStringLiteral("GetTimeZone") };
    zone.shows = [this] {
        QQuickItem *box = itemNamed(m_page, QStringLiteral("timeZones"));
        const QString shownZone = box ? box->property("currentText").toString() : QString();
        return shownZone == m_sim.timeZone() ? QString() : QStringLiteral("the zone \"%1\"").arg(shownZone);
    };
    commands.append(zone);

    // A higher odometer reading, which needs no code.
    TypedCommand odometer;
    odometer.name = QStringLiteral("odometer");
    odometer.page = QStringLiteral("odometerSetup");
    odometer.submit = QStringLiteral("setOdometerButton");
    odometer.call = QStringLiteral("SetOdometer");
    odometer.fill = [this, typeIn](QQuickItem *, QString *why) {
        QQuickItem *now = itemNamed(m_page, QStringLiteral("odometerNow"));
        awaitState([now] { return now && !now->property("text").toString().contains(QLatin1String("---")); });
        m_typed = QString::number(m_sim.odometerKm() + 100 + m_ordinal++ % 50);
        return typeIn(m_page, "odometerKilometres", m_typed, why);
    };
    odometer.arrived = [this] {
        return QString::number(m_sim.odometerKm()) == m_typed
                ? QString() : QStringLiteral("%1 km").arg(m_sim.odometerKm());
    };
    commands.append(odometer);

    // A CAN frame on the monitor's form: its bus, identifier and bytes in hexadecimal.
    TypedCommand frame;
    frame.name = QStringLiteral("CAN frame");
    frame.page = QStringLiteral("canBus");
    frame.submit = QStringLiteral("sendButton");
    frame.call = QStringLiteral("CanMsgTx");
    frame.fill = [this, typeIn](QQuickItem *, QString *why) {
        QQuickItem *tab = itemNamed(m_page, QStringLiteral("monitorTab"));
        if (!tab) {
            *why = QStringLiteral("the page shows no monitor tab");
            return false;
        }
        click(pointIn(tab, 0));
        QQuickItem *form = itemNamed(m_page, QStringLiteral("canMonitor"));
        awaitState([form] { return form && form->isVisible(); });
        m_typed = QString::number(0x1A0 + m_ordinal++ % 16, 16).toUpper();
        return typeIn(m_page, "sendBus", QStringLiteral("can1"), why)
                && typeIn(m_page, "sendId", m_typed, why)
                && typeIn(m_page, "sendData", QStringLiteral("01 A0 FF"), why);
    };
    frame.arrived = [this] {
        const QList<CanFrame> frames = m_sim.transmittedCanFrames();
        const CanFrame wanted { QStringLiteral("can1"), m_typed.toUInt(nullptr, 16), QByteArray("\x01\xA0\xFF", 3), false };
        if (!frames.isEmpty() && frames.last() == wanted)
            return QString();
        return frames.isEmpty() ? QStringLiteral("no frame")
                                : QStringLiteral("%1 %2 %3").arg(frames.last().device)
                                          .arg(frames.last().id, 0, 16)
                                          .arg(QString::fromLatin1(frames.last().data.toHex(' ')));
    };
    commands.append(frame);

    // A line for the serial port, as typed and with the NMEA checksum added.
    const auto lastLine = [this] {
        const QByteArrayList lines = m_sim.serialLines();
        return lines.isEmpty() ? QString() : QString::fromLatin1(lines.last()).trimmed();
    };
    TypedCommand line;
    line.name = QStringLiteral("serial line");
    line.page = QStringLiteral("serialConsole");
    line.submit = QStringLiteral("sendButton");
    line.call = QStringLiteral("Rs232SendLine");
    line.fill = [this, typeIn](QQuickItem *, QString *why) {
        m_typed = QStringLiteral("PAIR06%1,0").arg(m_ordinal++ % 10);
        return typeIn(m_page, "serialInput", m_typed, why);
    };
    line.arrived = [this, lastLine] {
        return lastLine() == m_typed ? QString() : QStringLiteral("\"%1\"").arg(lastLine());
    };
    commands.append(line);

    TypedCommand nmea = line;
    nmea.name = QStringLiteral("NMEA sentence");
    nmea.submit = QStringLiteral("sendNmeaButton");
    nmea.fill = [this, typeIn](QQuickItem *, QString *why) {
        const QString body = QStringLiteral("PAIR05%1,1").arg(m_ordinal++ % 10);
        quint8 sum = 0;
        for (const QChar c : body)
            sum ^= quint8(c.toLatin1());
        m_typed = QStringLiteral("$%1*%2").arg(body, QStringLiteral("%1").arg(uint(sum), 2, 16, QLatin1Char('0')).toUpper());
        return typeIn(m_page, "nmeaBody", body, why);
    };
    commands.append(nmea);

    // A quick message of the text chat: its event goes to the display.
    TypedCommand quick;
    quick.name = QStringLiteral("quick message");
    quick.page = QStringLiteral("textCommunicationSetup");
    quick.submit = QStringLiteral("sendNowButton");
    quick.call = QStringLiteral("BroadcastEvent");
    quick.fill = [this](QQuickItem *, QString *why) {
        const QString list = QStringLiteral("textCommunication.quickMessages");
        m_typed = localValue(list + QStringLiteral("[0].eventId"), ConfigurationPresenter::Function).toString();
        if (m_typed.isEmpty() || m_typed == QLatin1String("0")) {
            *why = QStringLiteral("no quick message has an event");
            return false;
        }
        return selectElement(list, 0, why);
    };
    quick.arrived = [this, lastEvent] {
        return QString::number(lastEvent()) == m_typed ? QString() : QStringLiteral("event %1").arg(lastEvent());
    };
    commands.append(quick);

    // Push to talk, on, off or toggled, without conditions.
    for (const char *button : { "pushToTalkOn", "pushToTalkOff", "pushToTalkToggle" }) {
        TypedCommand talk;
        talk.name = QString::fromLatin1(button);
        talk.page = QStringLiteral("voiceCommunicationSetup");
        talk.submit = QString::fromLatin1(button);
        talk.call = QStringLiteral("BroadcastEvent");
        const QString id = QStringLiteral("TavrelIds.id") + talk.name.at(0).toUpper() + talk.name.mid(1);
        talk.fill = [this, id](QQuickItem *, QString *why) {
            // The event the page names, as the window's own modules have it.
            QQmlComponent component(qmlEngine(m_page));
            component.setData(QStringLiteral("import QtQml\nimport Tavrel.UIComponents\nQtObject { property var id: %1 }")
                                      .arg(id).toUtf8(), QUrl());
            const std::unique_ptr<QObject> names(component.create());
            m_typed = QString::number(names ? names->property("id").toUInt() : 0);
            if (m_typed == QLatin1String("0"))
                *why = QStringLiteral("%1 names no event").arg(id);
            return m_typed != QLatin1String("0");
        };
        talk.arrived = quick.arrived;
        commands.append(talk);
    }

    // A firmware image chosen in the file dialog, uploaded to the display.
    TypedCommand firmware;
    firmware.name = QStringLiteral("firmware image");
    firmware.page = QStringLiteral("firmwareUpgrade");
    firmware.submit = QStringLiteral("installFileButton");
    firmware.call = QStringLiteral("HTTP POST /upload");
    firmware.fill = [this](QQuickItem *, QString *) {
        // The page reports from the display's installation port, here the simulator's.
        m_page->setProperty("installPort", m_sim.ports().firmware);
        m_typed = QDir::temp().filePath(QStringLiteral("controlwalk-firmware-%1.%2")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(m_graph->device->property("firmwareFileExtension").toString().isEmpty()
                                                             ? QStringLiteral("vxf")
                                                             : m_graph->device->property("firmwareFileExtension").toString()));
        QFile image(m_typed);
        return image.open(QIODevice::WriteOnly)
                && image.write(QByteArray("walked firmware ") + QByteArray::number(m_ordinal++)) > 0;
    };
    firmware.after = [this](QString *why) {
        if (TestSupport::chooseInFileDialog(m_typed))
            return true;
        *why = QStringLiteral("the file dialog did not take the image");
        return false;
    };
    firmware.arrived = [this] {
        QFile image(m_typed);
        const QList<FirmwareUpload> uploads = m_sim.firmwareUploads();
        if (!image.open(QIODevice::ReadOnly))
            return QStringLiteral("the image cannot be read");
        return !uploads.isEmpty() && uploads.last().data == image.readAll()
                ? QString() : QStringLiteral("%1 uploads, not the image").arg(uploads.size());
    };
    commands.append(firmware);
    return commands;
}

void TestControlWalk::typedCommands_data()
{
    // The command, and the call failed on purpose (none: it goes through).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("failed");
    const QString group = walkGroup();
    if (group == QLatin1String("summary") || unitsRun())
        QSKIP("The commands are sent in the groups of their pages.");
    QStringList pages;
    for (const auto &groupPages : pageGroups) {
        if (group == QLatin1String("all") || groupPages.first == group)
            pages += groupPages.second;
    }
    bool any = false;
    for (const TypedCommand &command : typedCommandList()) {
        if (!pages.contains(command.page))
            continue;
        any = true;
        const auto row = [&command](const QString &name, const QString &failed) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 (%3)").arg(command.page, name,
                                                                        failed.isEmpty() ? QStringLiteral("goes through")
                                                                                         : QStringLiteral("failed ") + failed)))
                    << name << failed;
        };
        // Locking needs an unlocked display and unlocking a locked one: each goes through once
        // the other went through.
        if (command.name == QLatin1String("lock")) {
            row(QStringLiteral("lock"), QString());
            row(QStringLiteral("unlock"), QStringLiteral("Unlock"));
            row(QStringLiteral("unlock"), QString());
            row(QStringLiteral("lock"), QStringLiteral("Lock"));
            row(QStringLiteral("lock"), QStringLiteral("GetLockStatus"));
            row(QStringLiteral("unlock"), QStringLiteral("GetLockStatus"));
        } else if (command.name != QLatin1String("unlock")) {
            row(command.name, QString());
            row(command.name, command.call);
            for (const QString &read : command.readsAfter)
                row(command.name, read);
        }
    }
    if (!any)
        QSKIP("No page of this group sends what the user typed.");
}

void TestControlWalk::typedCommands()
{
    QFETCH(QString, name);
    QFETCH(QString, failed);
    const QList<TypedCommand> commands = typedCommandList();
    const auto found = std::find_if(commands.cbegin(), commands.cend(),
                                    [&name](const TypedCommand &command) { return command.name == name; });
    QVERIFY(found != commands.cend());
    const TypedCommand &command = *found;
    const bool fails = failed == command.call;
    m_pageKey = command.page;
    m_pageFaults.clear();
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(command.page));
    const QString where = QStringLiteral("%1 (%2)").arg(name, failed.isEmpty() ? QStringLiteral("goes through")
                                                                              : QStringLiteral("failed ") + failed);
    // The button the user presses is one the walk of the page's buttons met.
    const QString trigger = command.open.isEmpty() ? command.submit : command.open.first();
    if (!trigger.isEmpty() && !m_metButtons.contains(command.page + QStringLiteral(" › ") + trigger))
        fault(where, QStringLiteral("the walk of the page's buttons did not meet %1").arg(trigger));

    const qsizetype first = beginCalls();
    const int before = callCount(command.call);
    const int failedBefore = failed.isEmpty() ? 0 : callCount(failed);
    if (!failed.isEmpty())
        failCall(failed);
    {
        TestSupport::LogCapture log;
        const QStringList refusals = refusalsShown();
        QString why;
        QQuickItem *root = m_page;
        bool done = true;
        if (!command.open.isEmpty()) {
            done = pressPath(command.open, &why);
            if (done) {
                awaitState([&] { return (root = popupContent()) != nullptr; });
                if (!root) {
                    why = QStringLiteral("%1 opened no dialog").arg(command.open.last());
                    done = false;
                }
            }
        }
        done = done && command.fill(root, &why);
        if (done && !command.submit.isEmpty()) {
            QQuickItem *button = findButton(root, command.submit);
            if (!button) {
                why = QStringLiteral("%1 is not shown or not enabled").arg(command.submit);
                done = false;
            } else {
                (void)showInView(button);
                click(pointIn(button, 0));
            }
        }
        done = done && (!command.after || command.after(&why));
        if (!done) {
            fault(where, why);
        } else if (!fails) {
            // What was typed arrives; a read that follows it and fails leaves it so, and the
            // page shows what the display holds.
            awaitState([&] {
                return callCount(command.call) > before && command.arrived().isEmpty()
                        && (failed.isEmpty() || callCount(failed) > failedBefore);
            });
            awaitComms();
            if (callCount(command.call) == before)
                fault(where, QStringLiteral("the call was not made"));
            else if (!failed.isEmpty() && callCount(failed) == failedBefore)
                fault(where, QStringLiteral("%1 was not called").arg(failed));
            else if (!command.arrived().isEmpty())
                fault(where, QStringLiteral("the display holds %1, not what was typed").arg(command.arrived()));
            else if (failed.isEmpty() && !log.userFailures().isEmpty())
                fault(where, QStringLiteral("the user was told of a failure: ") + log.userFailures().join(u'|'));
            else if (command.shows && !waitForState([&] { return command.shows().isEmpty(); }))
                fault(where, QStringLiteral("the page shows %1").arg(command.shows()));
        } else {
            const auto told = [&] { return command.told ? command.told() : toldOfFailure(log, refusals); };
            const bool wasTold = waitForState([&] { return callCount(command.call) > before && told(); });
            if (callCount(command.call) == before)
                fault(where, QStringLiteral("the call was not made"));
            else if (!wasTold)
                fault(where, QStringLiteral("the user was not told"));
        }
    }
    m_sim.clearFaults();
    m_sim.clearHttpFaults();
    awaitComms();
    closePopups();
    closeFileDialogs();
    m_report.typedCommands.append(QStringLiteral("%1 › %2 (%3)").arg(command.page, name,
                                                                    failed.isEmpty() ? QStringLiteral("succeeded")
                                                                                     : QStringLiteral("failed ") + failed));
    for (const QString &call : callsSince(first))
        m_report.pageCalls.append(QStringLiteral("%1 › %2").arg(command.page, call));
    if (!failed.isEmpty())
        m_report.failedCalls.append(QStringLiteral("%1 › %2 › %3").arg(command.page, name, failed));
    m_report.faults += m_pageFaults;
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

void TestControlWalk::changeForWrite(int type, int round)
{
    if (type == ConfigurationPresenter::Device) {
        const bool on = localValue(QStringLiteral("bluetooth.a2dpEnabled"), type).toBool();
        config()->modify(ConfigurationCommand::Edit, QStringLiteral("bluetooth.a2dpEnabled"), !on,
                         ConfigurationPresenter::Device);
        return;
    }
    config()->modify(ConfigurationCommand::Edit, QStringLiteral("debug"),
                     uint(1000 + m_ordinal + round));
    FilesPresenter *files = m_graph->files.get();
    if (!m_faultWalkFile.isEmpty())
        files->removeFileFromDevice(m_faultWalkFile);
    m_faultWalkFile = QStringLiteral("images/failure-walk-%1.png").arg(round);
    // A real image: the asset pages show what the device files hold.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(uint(0xff000000 | (round * 2654435761u & 0xffffff))));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    files->addFileDataToDevice(m_faultWalkFile, png);
}

bool TestControlWalk::startWrite(int type, QString *why)
{
    if (type != ConfigurationPresenter::Device) {
        QTest::keyClick(window(), Qt::Key_F4);
        return true;
    }
    for (QQuickItem *item : visibleItems(m_page)) {
        if (item->objectName().startsWith(QLatin1String("save"))
            && item->objectName().endsWith(QLatin1String("Button"))) {
            (void)showInView(item);
            click(pointIn(item, 0));
            return true;
        }
    }
    *why = QStringLiteral("the page shows no save button");
    return false;
}

void TestControlWalk::failOneCall(const QString &call, int type, int round)
{
    const QString where = QStringLiteral("(failed %1)").arg(call);
    // A late call of earlier work would take the fault meant for the write's, or count as it.
    awaitComms();
    const std::string displayBefore = normalised(*onDisplay(type))->SerializeAsString();
    const QMap<QString, QByteArray> filesBefore = m_sim.files();
    changeForWrite(type, round);
    const std::string wanted = normalised(local(type))->SerializeAsString();

    const int calls = m_sim.requestCount(call);
    RpcFault failure;
    failure.code = grpc::StatusCode::UNAVAILABLE;
    failure.message = QStringLiteral("failed by the walk");
    m_sim.injectFault(call, failure);
    QStringList told;
    {
        TestSupport::LogCapture log;
        QString why;
        if (!startWrite(type, &why)) {
            m_sim.clearFaults();
            fault(where, why);
            return;
        }
        // Told, or a write that did not need the call and went through whole.
        if (!waitForState([&] {
                return m_sim.requestCount(call) > calls
                        && (!log.userFailures().isEmpty() || synced(type));
            }))
            fault(where, m_sim.requestCount(call) > calls ? QStringLiteral("the write did not end")
                                                          : QStringLiteral("the call was not made"));
        // Whatever else the write would have done comes now or never.
        QCoreApplication::processEvents();
        told = log.userFailures();
    }
    m_sim.clearFaults();

    const std::string displayNow = normalised(*onDisplay(type))->SerializeAsString();
    if (told.isEmpty()) {
        // The write did without the call (a look at the lock, say): all of it arrived.
        if (!synced(type) || displayNow != wanted)
            fault(where, QStringLiteral("the user was not told, and the display does not hold "
                                        "the write: ")
                          + changedBytes(*normalised(*onDisplay(type)), local(type)));
        return;
    }
    if (synced(type))
        fault(where, QStringLiteral("the display is said to hold the change: ") + told.join(u'|'));
    // Nothing half-done: the display keeps the document it had, and every file it had that
    // this side still holds.
    if (displayNow != displayBefore)
        fault(where, QStringLiteral("the display took part of the write: ")
                      + changedBytes(*normalised(*onDisplay(type)), local(type)));
    const QMap<QString, QByteArray> filesAfter = m_sim.files();
    for (auto it = filesBefore.cbegin(); it != filesBefore.cend(); ++it) {
        if (!filesAfter.contains(it.key()) && m_graph->files->deviceFiles().contains(it.key()))
            fault(where, QStringLiteral("the display lost %1").arg(it.key()));
    }

    // Once the call goes through again, the next write brings all of it.
    QString why;
    if (!write(type, &why)) {
        fault(where, QStringLiteral("the write after the failure: ") + why);
        return;
    }
    if (normalised(*onDisplay(type))->SerializeAsString() != wanted)
        fault(where, QStringLiteral("the write after the failure left the display unlike this "
                                    "side: ")
                      + changedBytes(*normalised(*onDisplay(type)), local(type)));
}

bool TestControlWalk::selectNext(QQuickItem *page)
{
    // Tabs and the elements of lists: each one is shown once, and what it shows that the walk has
    // not met yet is walked. The innermost first, so that each outer choice is walked whole.
    QList<QQuickItem *> items = visibleItems(page);
    std::reverse(items.begin(), items.end());
    for (QQuickItem *item : items) {
        QQuickItem *choice = nullptr;
        QString id;
        int count = 0;
        if (item->inherits("QQuickTabBar")) {
            count = item->property("count").toInt();
            QString context;
            for (QQuickItem *up = item->parentItem(); up && context.isEmpty(); up = up->parentItem()) {
                for (const char *name : { "listPath", "busPath", "path" })
                    if (context.isEmpty())
                        context = up->property(name).toString();
            }
            id = QStringLiteral("tabs ") + item->objectName() + u' ' + context;
            const int current = item->property("currentIndex").toInt();
            m_selected.insert(id + u'#' + QString::number(current));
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
            // The titles or tabs of a list shown with its selected element.
            QQuickItem *list = item;
            QString listPath;
            for (QQuickItem *up = list->parentItem(); up && listPath.isEmpty(); up = up->parentItem())
                listPath = up->property("listPath").toString();
            id = QStringLiteral("elements ") + listPath;
            count = list->property("count").toInt();
            const int current = list->property("currentIndex").toInt();
            m_selected.insert(id + u'#' + QString::number(current));
            for (int i = 0; i < count && !choice; ++i) {
                if (m_selected.contains(id + u'#' + QString::number(i)))
                    continue;
                m_selected.insert(id + u'#' + QString::number(i));
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4));
                awaitState([&] {
                    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, choice),
                                              Q_ARG(int, i));
                    return choice != nullptr;
                });
            }
        }
        if (!choice)
            continue;
        const int type = page->property("configType").toInt();
        std::shared_ptr<google::protobuf::Message> before(local(type).New());
        before->CopyFrom(local(type));
        (void)showInView(choice);
        click(pointIn(choice, 0));
        QCoreApplication::processEvents();
        if (local(type).SerializeAsString() != before->SerializeAsString())
            fault(id, QStringLiteral("choosing an entry changed the document: ")
                          + changedBytes(*before, local(type)));
        return true;
    }
    return false;
}

bool TestControlWalk::typeInto(QQuickItem *target, const QString &text, bool selectFirst,
                               int ordinal, QString *why, QQuickItem *input)
{
    if (!input)
        input = target;
    if (!showInView(target)) {
        *why = QStringLiteral("it cannot be scrolled into view");
        return false;
    }
    const QPoint at = pointIn(target, ordinal);
    click(at);
    if (!waitForState([input] { return input->hasActiveFocus(); })) {
        QQuickItem *focus = window()->activeFocusItem();
        *why = QStringLiteral("a click at %1,%2 in it did not give it the keys (they went to %3 %4)")
                       .arg(at.x() - target->mapToScene(QPointF()).x())
                       .arg(at.y() - target->mapToScene(QPointF()).y())
                       .arg(focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("nothing"),
                            focus ? focus->objectName() : QString());
        return false;
    }
    if (selectFirst)
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(window(), Qt::Key_Return);
        for (const QChar c : lines.at(i))
            QTest::keyClick(window(), c.toLatin1());
    }
    return true;
}

bool TestControlWalk::pick(QQuickItem *box, int index, QString *why)
{
    if (!showInView(box)) {
        *why = QStringLiteral("it cannot be scrolled into view");
        return false;
    }
    auto *popup = box->property("popup").value<QObject *>();
    // An editable box takes the keys where its text is; its list opens from its arrow.
    auto *opener = box->property("editable").toBool() ? box->property("indicator").value<QQuickItem *>() : box;
    click(pointIn(opener ? opener : box, m_ordinal));
    if (!popup || !waitForState([popup] { return popup->property("opened").toBool(); })) {
        *why = QStringLiteral("a click on it did not open its list");
        return false;
    }
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    QQuickItem *entry = nullptr;
    QPoint at;
    // The entry once the list stands still where it opened, scrolled to the entry (Contain), and
    // the press would reach it: a point read before the list is laid out is not where it shows.
    const bool shown = list && waitForState([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry),
                                  Q_ARG(int, index));
        if (!entry || !inView(entry)) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4));
            return false;
        }
        at = pointIn(entry, m_ordinal);
        return standsStill(entry) && within(itemAt(window()->contentItem(), at), entry);
    });
    if (!shown) {
        *why = entry ? QStringLiteral("its entry %1 does not stand still in view").arg(index + 1)
                     : QStringLiteral("its list shows no entry %1").arg(index + 1);
        return false;
    }
    click(at);
    if (!waitForState([popup] { return !popup->property("visible").toBool(); })) {
        *why = QStringLiteral("a click on an entry did not close its list");
        return false;
    }
    return true;
}

bool TestControlWalk::enter(QQuickItem *control, const QString &role, int ordinal,
                            QVariant *expected, QString *why)
{
    const QVariantMap settings = settingsOf(control);
    const QVariant stored = control->property("value");
    if (role == QLatin1String("configNumber")) {
        QQuickItem *input = itemNamed(control, role);
        const bool integral = control->property("integral").toBool();
        // A field without places of its own takes a number as it is held.
        const int shownDecimals = control->property("decimals").toInt();
        const int decimals = shownDecimals < 0 ? 6 : shownDecimals;
        const bool shownRange = control->property("shownMinimum").isValid();
        const double low = control->property(shownRange ? "shownMinimum" : "minimum").toDouble();
        const double high = control->property(shownRange ? "shownMaximum" : "maximum").toDouble();
        const QString transform = settings.value(QStringLiteral("transform")).toString();
        const auto toShown = [&transform](double value) {
            return transform == QLatin1String("reciprocal") ? (value == 0 ? 0 : 1 / value)
                    : transform == QLatin1String("negate") ? -value : value;
        };
        // A value in a channel's unit (the hint table names the channel's field beside it) is
        // typed in the unit the field shows.
        const QString unitOf = settings.value(QStringLiteral("unitOf")).toString();
        const TavrelId::Raw unitChannel = unitOf.isEmpty() ? 0
                : localValue(control->property("path").toString().section(u'.', 0, -2) + u'.' + unitOf,
                             control->property("configType").toInt()).toUInt();
        const double now = unitChannel != 0 ? shownNumber(control, stored.toDouble())
                                            : toShown(stored.toDouble());
        const double step = integral || decimals < 1 ? 1 : decimals < 2 ? 0.5 : 0.25;
        double wanted = now + step * (1 + ordinal % 3);
        if (wanted > high)
            wanted = now - step;
        if (wanted < low)
            wanted = integral ? std::floor((low + qMin(high, low + 100)) / 2)
                              : (low + qMin(high, low + 100)) / 2;
        const QString typed = integral ? QString::number(qint64(wanted))
                                       : QString::number(wanted, 'f', qMin(decimals, 2));
        const double number = typed.toDouble();
        *expected = transform == QLatin1String("reciprocal") ? 1 / number
                : transform == QLatin1String("negate") ? -number : number;
        if (unitChannel != 0) {
            const ChannelManager *catalogue = m_graph->channelManager.get();
            *expected = settings.value(QStringLiteral("unitDelta")).toBool()
                    ? catalogue->rawValue(unitChannel, number) - catalogue->rawValue(unitChannel, 0)
                    : catalogue->rawValue(unitChannel, number);
        }
        const bool cell = control->objectName() == QLatin1String("calibrationInput");
        return typeInto(input, typed, !cell, ordinal, why);
    }
    if (role == QLatin1String("configText") || role == QLatin1String("configMultiline")) {
        const bool multiline = role == QLatin1String("configMultiline");
        QString typed = multiline ? QStringLiteral("Walked note %1\nsecond line").arg(ordinal)
                                  : QStringLiteral("walked_%1").arg(ordinal, 3, 10, QLatin1Char('0'));
        const QString pattern = settings.value(QStringLiteral("pattern")).toString();
        if (!pattern.isEmpty() && !QRegularExpression(pattern).match(typed).hasMatch())
            typed = QStringLiteral("Walked%1").arg(ordinal);
        *expected = typed;
        if (multiline) {
            // The whole box, not only the text's first line.
            QQuickItem *area = itemNamed(control, role);
            QQuickItem *frame = area;
            while (frame && !frame->inherits("QQuickRectangle"))
                frame = frame->parentItem();
            // Low in the box, under its first line.
            return typeInto(frame ? frame : area, typed, true, 1 + 3 * (ordinal % 2), why, area);
        }
        return typeInto(itemNamed(control, role), typed, true, ordinal, why);
    }
    if (role == QLatin1String("configHex")) {
        const double high = control->property("maximum").toDouble();
        quint32 wanted = stored.toUInt() + 1 + ordinal % 7;
        if (wanted > high)
            wanted = quint32(high / 2);
        *expected = wanted;
        return typeInto(itemNamed(control, role),
                        QStringLiteral("0x") + QString::number(wanted, 16).toUpper(), true,
                        ordinal, why);
    }
    if (role == QLatin1String("configColour")) {
        static const char *const colours[] = { "#12ab34", "#a0522d", "#3366ff", "#ffd700" };
        QString typed = QString::fromLatin1(colours[ordinal % 4]);
        if (typed == stored.toString())
            typed = QString::fromLatin1(colours[(ordinal + 1) % 4]);
        *expected = typed;
        return typeInto(itemNamed(control, QStringLiteral("colourText")), typed, true, ordinal, why);
    }
    if (role == QLatin1String("configSwitch")) {
        QQuickItem *box = itemNamed(control, role);
        (void)showInView(box);
        const bool was = box->property("checked").toBool();
        *expected = !was;
        click(pointIn(box, ordinal));
        if (box->property("checked").toBool() == was) {
            *why = QStringLiteral("a click on it did not change it");
            return false;
        }
        return true;
    }
    if (role == QLatin1String("configChannel")) {
        QQuickItem *picker = itemNamed(control, role);
        QQuickItem *face = itemNamed(picker, QStringLiteral("channelPickerFace"));
        (void)showInView(face);
        click(pointIn(face, ordinal));
        QObject *popup = picker->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
        if (!popup || !waitForState([popup] { return popup->property("opened").toBool(); })) {
            *why = QStringLiteral("a click on it did not open the channel list");
            return false;
        }
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        QQuickItem *row = nullptr;
        awaitState([&] {
            row = nullptr;
            int seen = 0;
            for (QQuickItem *candidate : channelRowsShown(itemNamed(content, QStringLiteral("channelList")))) {
                const QVariant id = candidate->property("channelId");
                if (id.toUInt() == 0 || id == stored)
                    continue;
                row = candidate;
                if (seen++ == ordinal % 4)
                    break;
            }
            return row != nullptr;
        });
        if (!row) {
            *why = QStringLiteral("its list offers no other channel");
            return false;
        }
        *expected = row->property("channelId");
        click(pointIn(row, ordinal));
        if (!waitForState([popup] { return !popup->property("visible").toBool(); })) {
            *why = QStringLiteral("a click on a channel of its list did not close the list");
            return false;
        }
        return true;
    }
    // The choice lists: what the chosen entry stores, by the control's own list of entries.
    QQuickItem *box = itemNamed(control, role);
    if (role == QLatin1String("configEnumId")) {
        // The other family of enumerations when the box offers only the chosen one.
        if (box->property("count").toInt() < 2) {
            QQuickItem *other = itemNamed(control, control->property("user").toBool()
                                                           ? QStringLiteral("standardEnums")
                                                           : QStringLiteral("userEnums"));
            if (other) {
                (void)showInView(other);
                click(pointIn(other, 0));
            }
        }
    }
    const int count = box->property("count").toInt();
    const int current = box->property("currentIndex").toInt();
    // What the box shows is what the field holds.
    if (current >= 0 && role != QLatin1String("configFile")) {
        QVariant shownValue;
        if (role == QLatin1String("configOptions"))
            shownValue = control->property("options").toList().value(current).toMap().value(QStringLiteral("value"));
        else if (role == QLatin1String("configNamedIndex"))
            shownValue = control->property("values").toList().value(current);
        else
            QMetaObject::invokeMethod(box, "valueAt", Q_RETURN_ARG(QVariant, shownValue), Q_ARG(int, current));
        const QVariant held = control->property("value");
        const bool bothUnset = !held.isValid() && (shownValue.toDouble() == 0 || shownValue.toBool() == false);
        if (!bothUnset && !sameValue(held.isValid() ? held : QVariant(0), shownValue)) {
            *why = QStringLiteral("it shows %1 but the field holds %2")
                           .arg(box->property("displayText").toString(), shown(held));
            return false;
        }
    }
    if (count == 0) {
        *why = QStringLiteral("it offers nothing to choose");
        return false;
    }
    int index = (qMax(current, 0) + 1 + ordinal % 2) % count;
    if (index == current)
        index = (index + 1) % count;
    if (count == 1)
        index = 0;
    if (role == QLatin1String("configOptions"))
        *expected = control->property("options").toList().value(index).toMap().value(QStringLiteral("value"));
    else if (role == QLatin1String("configNamedIndex"))
        *expected = control->property("values").toList().value(index);
    else if (role == QLatin1String("configFile"))
        *expected = control->property("choices").toList().value(index);
    else
        QMetaObject::invokeMethod(box, "valueAt", Q_RETURN_ARG(QVariant, *expected), Q_ARG(int, index));
    return pick(box, index, why);
}

QString TestControlWalk::otherForm(const QString &shown)
{
    const QString text = shown.trimmed();
    bool number = false;
    (void)text.toDouble(&number);
    if (!number)
        return {};
    // Without the zeros the decimals end in ("1.000" → "1"), else with a leading zero ("18.49"
    // → "018.49", "-3" → "-03").
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && !text.contains(u'e', Qt::CaseInsensitive) && text.endsWith(u'0')) {
        QString shorter = text;
        while (shorter.endsWith(u'0'))
            shorter.chop(1);
        if (shorter.endsWith(u'.'))
            shorter.chop(1);
        if (shorter.isEmpty() || shorter == QLatin1String("-"))
            shorter += u'0';
        return shorter;
    }
    return text.startsWith(u'-') ? QStringLiteral("-0") + text.mid(1) : u'0' + text;
}

bool TestControlWalk::unchangedBy(const QString &where, const QString &how, int type,
                                  const google::protobuf::Message &before, bool wasSynced)
{
    QCoreApplication::processEvents();
    const QString changed = changedBytes(before, local(type));
    if (local(type).SerializeAsString() != before.SerializeAsString()) {
        fault(where, QStringLiteral("%1 changed the document: %2").arg(how, changed));
        return false;
    }
    if (wasSynced && !synced(type)) {
        fault(where, QStringLiteral("%1 left the document as it was but marked it unsynced").arg(how));
        return false;
    }
    return true;
}

bool TestControlWalk::acceptColourDialog(QQuickItem *swatch, QString *why)
{
    (void)showInView(swatch);
    click(pointIn(swatch, 0));
    // The dialog is made on the first click: on a loaded machine that takes a while.
    QObject *dialog = nullptr;
    awaitState([&] {
        QQuickItem *hex = itemNamed(window()->contentItem(), QStringLiteral("hexField"));
        for (QObject *up = hex; up && !dialog; up = up->parent()) {
            if (up->inherits("QQuickDialog") && up->property("opened").toBool())
                dialog = up;
        }
        return dialog != nullptr;
    });
    if (!dialog) {
        *why = QStringLiteral("a click on its swatch did not open the colour dialog");
        return false;
    }
    QQuickItem *ok = nullptr;
    auto *footer = dialog->property("footer").value<QQuickItem *>();
    for (QQuickItem *item : footer ? visibleItems(footer) : QList<QQuickItem *>()) {
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == QLatin1String("OK"))
            ok = item;
    }
    if (!ok) {
        *why = QStringLiteral("the colour dialog shows no OK button");
        return false;
    }
    awaitState([&] { return inView(ok) && standsStill(ok); });
    click(pointIn(ok, 0));
    // Closed, the dialog goes away.
    const QPointer<QObject> closing = dialog;
    if (!waitForState([closing] { return !closing || !closing->property("visible").toBool(); })) {
        *why = QStringLiteral("OK did not close the colour dialog");
        return false;
    }
    return true;
}

bool TestControlWalk::pickChannelAgain(QQuickItem *picker, TavrelId::Raw channel, int ordinal,
                                       QString *why)
{
    QQuickItem *face = itemNamed(picker, QStringLiteral("channelPickerFace"));
    (void)showInView(face);
    click(pointIn(face, ordinal));
    QObject *popup = picker->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
    if (!popup || !waitForState([popup] { return popup->property("opened").toBool(); })) {
        *why = QStringLiteral("a click on it did not open the channel list");
        return false;
    }
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    QQuickItem *row = nullptr;
    if (channel == 0) {
        row = itemNamed(content, QStringLiteral("pickNone"));
        if (row && !showInView(row))
            row = nullptr;
    } else {
        // Found by its name in the list's search, as a user finds a channel of a long list.
        for (const QChar c : m_graph->channelManager->name(channel))
            QTest::keyClick(window(), c.toLatin1());
        awaitState([&] {
            row = nullptr;
            for (QQuickItem *candidate : channelRowsShown(itemNamed(content, QStringLiteral("channelList")))) {
                if (candidate->property("channelId").toUInt() == channel)
                    row = candidate;
            }
            return row != nullptr;
        });
    }
    if (!row) {
        *why = QStringLiteral("its list does not show the channel it holds");
        return false;
    }
    click(pointIn(row, ordinal));
    if (!waitForState([popup] { return !popup->property("visible").toBool(); })) {
        *why = QStringLiteral("a click on the channel it holds did not close the list");
        return false;
    }
    return true;
}

bool TestControlWalk::enterShownAgain(QQuickItem *control, const QString &role, int ordinal,
                                      QString *how, QString *why)
{
    how->clear();
    const QVariant stored = control->property("value");
    if (role == QLatin1String("configSwitch"))
        return false; // A box has one form of each value: every press changes it.
    if (role == QLatin1String("configNumber") || role == QLatin1String("configHex")) {
        QQuickItem *input = itemNamed(control, role);
        const QString shown = input->property("text").toString();
        QString typed;
        if (role == QLatin1String("configHex")) {
            bool ok = false;
            const quint64 number = shown.trimmed().mid(2).toULongLong(&ok, 16);
            if (!ok)
                return false;
            typed = QString::number(number, 16).toLower();
        } else {
            typed = otherForm(shown);
        }
        if (typed.isEmpty())
            return false;
        *how = QStringLiteral("\"%1\" typed over \"%2\"").arg(typed, shown);
        const bool cell = control->objectName() == QLatin1String("calibrationInput");
        return typeInto(input, typed, !cell, ordinal, why);
    }
    if (role == QLatin1String("configText") || role == QLatin1String("configMultiline")) {
        QQuickItem *input = itemNamed(control, role);
        const QString shown = input->property("text").toString();
        for (const QChar c : shown) {
            if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != u'\n'))
                return false; // Only what the keys the walk presses can type.
        }
        *how = QStringLiteral("its text typed again");
        if (role == QLatin1String("configMultiline")) {
            QQuickItem *frame = input;
            while (frame && !frame->inherits("QQuickRectangle"))
                frame = frame->parentItem();
            return typeInto(frame ? frame : input, shown, true, 1, why, input);
        }
        return typeInto(input, shown, true, ordinal, why);
    }
    if (role == QLatin1String("configColour")) {
        *how = QStringLiteral("its colour dialog accepted unchanged");
        return acceptColourDialog(itemNamed(control, QStringLiteral("colourSwatch")), why);
    }
    if (role == QLatin1String("configChannel")) {
        // A channel the catalogue lacks is in no list to pick it from again.
        if (stored.toUInt() != 0 && !m_graph->channelManager->hasChannel(stored.toUInt()))
            return false;
        *how = QStringLiteral("the channel it holds picked again");
        return pickChannelAgain(itemNamed(control, role), stored.toUInt(), ordinal, why);
    }
    // The choice lists: the entry shown chosen again.
    QQuickItem *box = itemNamed(control, role);
    const int current = box ? box->property("currentIndex").toInt() : -1;
    if (current < 0)
        return false;
    *how = QStringLiteral("the entry shown (%1) chosen again").arg(box->property("displayText").toString());
    return pick(box, current, why);
}

void TestControlWalk::driveControl(const Target &target)
{
    QQuickItem *control = target.item;
    const QString path = target.path;
    const int type = target.configType;
    // The input of the control, by the names the table of field kinds gives the inputs.
    QString role;
    const FieldKind *driven = nullptr;
    for (QQuickItem *item : visibleItems(control)) {
        if ((driven = fieldKindByInput(item->objectName()))) {
            role = item->objectName();
            break;
        }
    }
    const QString where = path;
    if (role.isEmpty()) {
        fault(where, QStringLiteral("shows no input a user can drive"));
        return;
    }
    const int ordinal = m_ordinal++;
    const auto documentBefore = onDisplay(type);
    const QVariant before = displayValue(path, type);
    const QStringList kinds = kindsAround(control);
    ++m_report.controls;

    QVariant expected;
    QString why;
    // The value shown, entered again in another form, is no edit: before the edit, and where the
    // control showed nothing to enter again then (no choice, no channel), once it holds the edit.
    const auto enteredAgain = [&]() -> std::optional<bool> {
        awaitComms();
        std::shared_ptr<google::protobuf::Message> held(local(type).New());
        held->CopyFrom(local(type));
        const bool wasSynced = synced(type);
        QString how;
        QString failure;
        if (!enterShownAgain(control, role, ordinal, &how, &failure)) {
            if (how.isEmpty())
                return std::nullopt;
            fault(where, QStringLiteral("entering the value shown again (%1): %2").arg(how, failure));
            return false;
        }
        // Tab takes what was typed: a click elsewhere leaves it to the next key.
        if (driven->entry == FieldKind::Typed)
            QTest::keyClick(window(), Qt::Key_Tab);
        closePopups();
        if (!unchangedBy(where, how, type, *held, wasSynced))
            return false;
        if (!target.item) {
            fault(where, QStringLiteral("the control went away when its value was entered again"));
            return false;
        }
        if (!kinds.isEmpty())
            m_report.reenteredKinds.insert(kinds.last());
        m_report.reentered.append(m_pageKey + QStringLiteral(" › ") + shapeOf(path) + QStringLiteral(" › ") + how);
        return true;
    };
    const std::optional<bool> reentered = enteredAgain();
    if (reentered == false)
        return;
    const bool entered = enter(control, role, ordinal, &expected, &why);
    if (!entered) {
        fault(where, why);
        return;
    }
    const bool typed = driven->entry == FieldKind::Typed;
    if (typed)
        leave(role == QLatin1String("configMultiline") ? 1 : ordinal);
    // A choice writes at once; typing when the field is left (or when F4 takes the keys).
    if (!typed && !sameValue(localValue(path, type), expected)) {
        fault(where, QStringLiteral("chose %1, the page holds %2").arg(shown(expected), shown(localValue(path, type))));
        return;
    }
    if (!write(type, &why)) {
        fault(where, why);
        return;
    }
    const QVariant sent = displayValue(path, type);
    if (!sameValue(sent, expected)) {
        fault(where, QStringLiteral("entered %1, the display got %2").arg(shown(expected), shown(sent)));
        return;
    }
    if (!reentered && role != QLatin1String("configSwitch") && enteredAgain() == false)
        return;
    const int faults = m_pageFaults.size();
    undoAndRedo(where, path, type, *documentBefore, local(type), before, expected);
    // A kind counts as driven once a control of it took an edit, its undo and its redo.
    if (m_pageFaults.size() == faults) {
        m_report.kinds.unite(QSet<QString>(kinds.begin(), kinds.end()));
        const QString unitOf = settingsOf(control).value(QStringLiteral("unitOf")).toString();
        if (!unitOf.isEmpty())
            noteUnitField(fieldNameAt(local(type).GetDescriptor(), path),
                          localValue(path.section(u'.', 0, -2) + u'.' + unitOf, type).toUInt());
    }
}

void TestControlWalk::undoAndRedo(const QString &where, const QString &path, int type,
                                  const google::protobuf::Message &documentBefore,
                                  const google::protobuf::Message &documentAfter,
                                  const QVariant &before, const QVariant &after, bool keep)
{
    QString why;
    const auto check = [&](const char *keys, bool undone) {
        if (!write(type, &why)) {
            fault(where, QLatin1String(keys) + QStringLiteral(": ") + why);
            return false;
        }
        const auto held = onDisplay(type);
        if (!path.isEmpty()) {
            const QVariant value = ProtobufReflection::readValue(*held, path);
            const QVariant &wanted = undone ? before : after;
            if (!sameValue(value, wanted)) {
                fault(where, QStringLiteral("%1 then F4: the display got %2 instead of %3")
                                     .arg(QLatin1String(keys), shown(value), shown(wanted)));
                return false;
            }
        }
        if (undone || path.isEmpty()) {
            const QString changed = differences(undone ? documentBefore : documentAfter, *held);
            if (!changed.isEmpty()) {
                fault(where, path.isEmpty() || !undone
                              ? QStringLiteral("%1 then F4: the display got %2")
                                        .arg(QLatin1String(keys), changed)
                              : QStringLiteral("%1 restored the field but left other changes: %2")
                                        .arg(QLatin1String(keys), changed));
                return false;
            }
        }
        return true;
    };
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    if (!check("Ctrl+Z", true))
        return;
    QTest::keyClick(window(), Qt::Key_Y, Qt::ControlModifier);
    if (!check("Ctrl+Y", false))
        return;
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    if (!differences(documentBefore, local(type)).isEmpty()) {
        fault(where, QStringLiteral("a second Ctrl+Z left %1").arg(differences(documentBefore, local(type))));
        return;
    }
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    if (!check("Ctrl+Shift+Z", false))
        return;
    if (keep)
        return;
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    const QString left = differences(documentBefore, local(type));
    if (!left.isEmpty())
        fault(where, QStringLiteral("the last Ctrl+Z left %1").arg(left));
}

QQuickItem *TestControlWalk::buttonOf(const QString &listPath,
                                      std::initializer_list<const char *> names) const
{
    // Several items of a page may edit one list (its tools, its tabs, a canvas): the buttons
    // are those whose nearest list is this one.
    for (QQuickItem *item : visibleItems(m_page)) {
        bool named = false;
        for (const char *name : names)
            named = named || item->objectName() == QLatin1String(name);
        if (!named || !item->isEnabled())
            continue;
        // The list's own button, not one of a list inside its element.
        QString owner;
        for (QQuickItem *up = item->parentItem(); up && owner.isEmpty(); up = up->parentItem())
            owner = up->property("listPath").toString();
        if (owner == listPath)
            return item;
    }
    return nullptr;
}

bool TestControlWalk::selectElement(const QString &listPath, int index, QString *why)
{
    QQuickItem *choice = nullptr;
    QQuickItem *selector = nullptr;
    for (QQuickItem *item : visibleItems(m_page)) {
        QString owner;
        for (QQuickItem *up = item->parentItem(); up && owner.isEmpty(); up = up->parentItem())
            owner = up->property("listPath").toString();
        if (owner != listPath)
            continue;
        if (item->objectName() == QLatin1String("elementList")
            || item->objectName() == QLatin1String("elementTabs")) {
            selector = item;
            // A list that groups its titles shows the element's title in a row of its own.
            int shownRow = index;
            for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
                if (up->property("listPath").toString() != listPath)
                    continue;
                int row = index;
                if (up->metaObject()->indexOfMethod("viewRow(int)") >= 0
                    && QMetaObject::invokeMethod(up, "viewRow", Q_RETURN_ARG(int, row),
                                                 Q_ARG(int, index)))
                    shownRow = row;
                break;
            }
            QMetaObject::invokeMethod(item, "positionViewAtIndex", Q_ARG(int, shownRow), Q_ARG(int, 4));
            awaitState([&] {
                QMetaObject::invokeMethod(item, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, choice),
                                          Q_ARG(int, shownRow));
                return choice != nullptr;
            });
            break;
        }
        if (item->objectName() == QLatin1String("listRows")) {
            // A row of the rows layout is chosen with a click beside its fields.
            selector = item;
            int row = 0;
            for (QQuickItem *child : item->childItems()) {
                if (!child->inherits("QQuickRectangle") || !child->property("path").isValid())
                    continue;
                if (row++ == index) {
                    choice = child;
                    break;
                }
            }
            break;
        }
    }
    if (!selector) {
        // Lists that select nothing (values, conditions): each row has its own buttons.
        return true;
    }
    if (!choice) {
        *why = QStringLiteral("element %1 is not shown").arg(index + 1);
        return false;
    }
    (void)showInView(choice);
    const QPoint at = selector->objectName() == QLatin1String("listRows")
            ? choice->mapToScene(QPointF(choice->width() - 3, 3)).toPoint()
            : pointIn(choice, 0);
    click(at);
    // The item that holds the selection: the list editor around the titles, tabs or rows.
    QQuickItem *holder = selector->parentItem();
    while (holder && holder->property("listPath").toString() != listPath)
        holder = holder->parentItem();
    const bool selected = holder && waitForState([holder, index] {
        return holder->property("currentIndex").toInt() == index;
    });
    if (!selected) {
        *why = QStringLiteral("a click on element %1 does not select it").arg(index + 1);
        return false;
    }
    return true;
}

void TestControlWalk::listStep(const QString &verb, const Target &target, int expectedSize,
                               const std::function<bool(QString *)> &act, bool keep)
{
    const QString where = target.path + QStringLiteral(" (") + verb + u')';
    const int type = target.configType;
    if (!settle(type))
        return;
    m_report.listOperations.append(m_pageKey + QStringLiteral(" › ") + where);
    const QStringList kinds = kindsAround(target.item);
    const int faults = m_pageFaults.size();
    const auto documentBefore = onDisplay(type);
    const QVariant before = displayValue(target.path, type);
    const QSet<QString> problemsBefore = problemReasons();
    QString why;
    if (!act(&why)) {
        fault(where, why);
        return;
    }
    const int size = int(localValue(target.path, type).toList().size());
    if (size != expectedSize) {
        fault(where, QStringLiteral("the list has %1 elements instead of %2").arg(size).arg(expectedSize));
        return;
    }
    const QVariant after = localValue(target.path, type);
    if (verb == QLatin1String("Add") || verb == QLatin1String("Duplicate"))
        keepsRules(where, target.path, size - 1, type,
                   verb == QLatin1String("Add") ? ConfigRules::Arrival::Added : ConfigRules::Arrival::Copied);
    std::shared_ptr<google::protobuf::Message> documentAfter(local(type).New());
    documentAfter->CopyFrom(local(type));
    if (!write(type, &why)) {
        fault(where, why);
        return;
    }
    const QVariant sent = displayValue(target.path, type);
    if (!sameValue(sent, after)) {
        fault(where, QStringLiteral("the display got %1 instead of %2").arg(shown(sent), shown(after)));
        return;
    }
    // A copy, a move or a removal brings no value the display cannot use that was not there
    // before (a copy of an element repeats what the element already has).
    if (verb != QLatin1String("Add")) {
        const QSet<QString> problems = problemReasons();
        for (const QString &reason : problems) {
            if (!problemsBefore.contains(reason))
                fault(where, QStringLiteral("the page says: ") + reason);
        }
    }
    undoAndRedo(where, target.path, type, *documentBefore, *documentAfter, before, after, keep);
    if (m_pageFaults.size() == faults)
        m_report.kinds.unite(QSet<QString>(kinds.begin(), kinds.end()));
}

void TestControlWalk::driveList(const Target &target)
{
    QPointer<QQuickItem> list = target.item;
    const QString listPath = target.path;
    const auto type = ConfigurationPresenter::ConfigType(target.configType);
    const auto size = [this, &listPath, type] { return int(localValue(listPath, type).toList().size()); };
    const auto press = [this](QQuickItem *button, QString *why, const char *what) {
        if (!button) {
            *why = QStringLiteral("it shows no %1 button").arg(QLatin1String(what));
            return false;
        }
        (void)showInView(button);
        click(pointIn(button, m_ordinal++));
        return true;
    };
    // Values and conditions are added at the end and removed row by row.
    const bool rowButtons = buttonOf(listPath, { "addValue", "addCondition", "addChannel" }) != nullptr;
    const bool channels = buttonOf(listPath, { "addChannel" }) != nullptr;
    // A list that takes its elements from the catalogue beside it (the logged channels).
    QQuickItem *catalogue = nullptr;
    const bool ownAdd = buttonOf(listPath, { "addButton", "addTabButton", "addValue", "addCondition", "addChannel" });
    for (QQuickItem *up = list->parentItem(), *level = nullptr; !ownAdd && up && !catalogue && level != m_page; up = up->parentItem()) {
        level = up;
        for (QQuickItem *item : visibleItems(up)) {
            if (item->objectName() == QLatin1String("addFromCatalogue")) {
                catalogue = item->parentItem();
                break;
            }
        }
        if (up->property("listPath").isValid() && up != list)
            break;
    }
    // A channel the list does not hold yet, as a user adding one chooses.
    const auto held = [&](const QVariant &id) {
        for (const QVariant &element : localValue(listPath, type).toList()) {
            const QVariantMap fields = element.toMap();
            if (element == id || fields.value(QStringLiteral("channelId")) == id
                || fields.value(QStringLiteral("eventId")) == id)
                return true;
        }
        return false;
    };
    const auto pickRow = [&held](QQuickItem *rows, QString *why) -> QQuickItem * {
        QQuickItem *row = nullptr;
        awaitState([&] {
            for (QQuickItem *candidate : channelRowsShown(rows)) {
                const QVariant id = candidate->property("channelId");
                if (id.toUInt() != 0 && !held(id)) {
                    row = candidate;
                    return true;
                }
            }
            return false;
        });
        if (!row)
            *why = QStringLiteral("the catalogue offers no channel");
        return row;
    };
    const auto add = [&](QString *why) {
        const int before = size();
        if (channels) {
            // A channel list takes its new channel from the catalogue picker.
            QQuickItem *picker = buttonOf(listPath, { "addChannel" });
            QQuickItem *face = itemNamed(picker, QStringLiteral("channelPickerFace"));
            if (!press(face, why, "add"))
                return false;
            QObject *popup = picker->findChild<QObject *>(QStringLiteral("channelPickerPopup"));
            if (!popup || !waitForState([popup] { return popup->property("opened").toBool(); })) {
                *why = QStringLiteral("a click on the picker did not open the channel list");
                return false;
            }
            auto *content = popup->property("contentItem").value<QQuickItem *>();
            QQuickItem *row = pickRow(itemNamed(content, QStringLiteral("channelList")), why);
            if (!row)
                return false;
            click(pointIn(row, 0));
        } else if (catalogue) {
            // A click on an entry of the catalogue, then its Add.
            QQuickItem *rows = itemNamed(catalogue, QStringLiteral("catalogueList"));
            // The list, taller than the page may show, scrolled to.
            awaitState([rows] {
                scrollIntoView(rows);
                return partlyInView(rows) && standsStill(rows);
            });
            for (QQuickItem *candidate : visibleItems(rows)) {
                if (candidate->property("channelId").isValid() && candidate->property("channelId").toUInt() == 0
                    && candidate->height() > 0)
                    fault(listPath, QStringLiteral("its catalogue offers \"%1\", no channel")
                                            .arg(candidate->property("name").toString()));
            }
            QQuickItem *row = pickRow(rows, why);
            if (!row)
                return false;
            (void)showInView(row);
            click(pointIn(row, 0));
            if (!press(itemNamed(catalogue, QStringLiteral("addFromCatalogue")), why, "add"))
                return false;
        } else if (!press(buttonOf(listPath, { "addButton", "addTabButton", "addValue", "addCondition" }), why, "add")) {
            return false;
        }
        return waitForState([&] { return size() == before + 1; })
                || (*why = QStringLiteral("nothing was added"), false);
    };
    const bool canAdd = channels || catalogue
            || buttonOf(listPath, { "addButton", "addTabButton", "addValue", "addCondition" });
    // A list of a fixed length (the display's inputs) has none of the verbs.
    if (!canAdd && !buttonOf(listPath, { "removeButton", "removeTabButton", "removeValue", "removeCondition" }))
        return;
    noteKeyedList(target);
    if (size() == 0) {
        // An empty list gets an element, so that the walk drives what an element shows.
        if (canAdd)
            listStep(QStringLiteral("Add"), target, 1, add, true);
        return;
    }
    if (canAdd)
        listStep(QStringLiteral("Add"), target, size() + 1, add);
    if (!list)
        return;
    if (buttonOf(listPath, { "duplicateButton", "duplicateLayer" })) {
        listStep(QStringLiteral("Duplicate"), target, size() + 1, [&](QString *why) {
            return selectElement(listPath, 0, why)
                    && press(buttonOf(listPath, { "duplicateButton", "duplicateLayer" }), why, "duplicate");
        });
    }
    if (!list)
        return;
    if (size() >= 2 && !rowButtons && buttonOf(listPath, { "removeButton", "removeTabButton" })) {
        listStep(QStringLiteral("Move"), target, size(), [&](QString *why) {
            if (!selectElement(listPath, 0, why))
                return false;
            return press(buttonOf(listPath, { "moveDownButton", "moveTabRight" }), why, "move");
        });
    }
    if (!list || size() == 0)
        return;
    const int last = size() - 1;
    listStep(QStringLiteral("Remove"), target, last, [&](QString *why) {
        if (rowButtons) {
            QQuickItem *button = nullptr;
            for (QQuickItem *item : visibleItems(m_page)) {
                if (item->objectName() == QLatin1String("removeValue")
                    || item->objectName() == QLatin1String("removeCondition")) {
                    QString owner;
                    for (QQuickItem *up = item->parentItem(); up && owner.isEmpty(); up = up->parentItem())
                        owner = up->property("listPath").toString();
                    if (owner == listPath)
                        button = item;
                }
            }
            return press(button, why, "remove");
        }
        return selectElement(listPath, last, why)
                && press(buttonOf(listPath, { "removeButton", "removeTabButton" }), why, "remove");
    });
    if (list)
        driveRemoveMiddle(target);
}

void TestControlWalk::driveRemoveMiddle(const Target &target)
{
    const QString listPath = target.path;
    const int type = target.configType;
    const int size = int(localValue(listPath, type).toList().size());
    if (size < 2)
        return;
    // An element before the last, so that those after it move up and the undo must put it back
    // between them.
    const int middle = (size - 1) / 2;
    listStep(QStringLiteral("Remove middle"), target, size - 1, [&](QString *why) {
        QList<QQuickItem *> rowButtons;
        for (QQuickItem *item : visibleItems(m_page)) {
            if (item->objectName() != QLatin1String("removeValue")
                && item->objectName() != QLatin1String("removeCondition"))
                continue;
            QString owner;
            for (QQuickItem *up = item->parentItem(); up && owner.isEmpty(); up = up->parentItem())
                owner = up->property("listPath").toString();
            if (owner == listPath)
                rowButtons.append(item);
        }
        QQuickItem *button = nullptr;
        if (!rowButtons.isEmpty()) {
            if (rowButtons.size() != size) {
                *why = QStringLiteral("it shows %1 remove buttons for %2 rows").arg(rowButtons.size()).arg(size);
                return false;
            }
            button = rowButtons.at(middle);
        } else {
            if (!selectElement(listPath, middle, why))
                return false;
            button = buttonOf(listPath, { "removeButton", "removeTabButton" });
        }
        if (!button) {
            *why = QStringLiteral("it shows no remove button");
            return false;
        }
        (void)showInView(button);
        click(pointIn(button, m_ordinal++));
        return true;
    });
}

void TestControlWalk::driveCount(const Target &target)
{
    QQuickItem *box = target.item;
    const int type = target.configType;
    const QString where = (box->objectName().isEmpty() ? QStringLiteral("a count") : box->objectName())
            + (target.path.isEmpty() ? QString() : QStringLiteral(" of ") + target.path);
    const int value = box->property("value").toInt();
    const int from = box->property("from").toInt();
    const int to = box->property("to").toInt();
    // Two more (a pattern takes three rows at least), or one less at the top.
    int wanted = qMax(value + 2, 3) <= to ? qMax(value + 2, 3) : value - 1;
    if (wanted < from)
        wanted = from;
    if (wanted == value)
        return;
    const auto documentBefore = onDisplay(type);
    auto *input = box->property("contentItem").value<QQuickItem *>();
    const int ordinal = m_ordinal++;
    QString why;
    if (!input || !typeInto(input, QString::number(wanted), true, ordinal, &why)) {
        fault(where, why.isEmpty() ? QStringLiteral("it has no text to type in") : why);
        return;
    }
    leave(ordinal);
    // F4 takes the keys from the box first, so that its number counts.
    if (!write(type, &why)) {
        fault(where, why);
        return;
    }
    if (box->property("value").toInt() != wanted) {
        fault(where, QStringLiteral("typed %1 and pressed F4, it shows %2").arg(wanted).arg(box->property("value").toInt()));
        return;
    }
    if (differences(*documentBefore, local(type)).isEmpty()) {
        // A number the page keeps for itself, such as the value a button beside it sends.
        box->setProperty("value", value);
        return;
    }
    m_report.listOperations.append(m_pageKey + QStringLiteral(" › ") + where + QStringLiteral(" (Count)"));
    std::shared_ptr<google::protobuf::Message> documentAfter(local(type).New());
    documentAfter->CopyFrom(local(type));
    const QStringList kinds = kindsAround(box) + kindsChanged(box, *documentBefore, *documentAfter);
    const QString sent = differences(*documentAfter, *onDisplay(type));
    if (!sent.isEmpty()) {
        fault(where, QStringLiteral("typed %1, the display got %2").arg(wanted).arg(sent));
        return;
    }
    const int faults = m_pageFaults.size();
    undoAndRedo(where, QString(), type, *documentBefore, *documentAfter, {}, {});
    if (m_pageFaults.size() == faults)
        m_report.kinds.unite(QSet<QString>(kinds.begin(), kinds.end()));
}

void TestControlWalk::driveInput(const Target &target)
{
    QPointer<QQuickItem> input = target.item;
    const int type = target.configType;
    const QString name = input->objectName().isEmpty()
            ? QString::fromLatin1(input->metaObject()->className()) : input->objectName();
    const QString where = name + (target.path.isEmpty() ? QString() : QStringLiteral(" of ") + target.path);
    const auto documentBefore = onDisplay(type);
    const int ordinal = m_ordinal++;
    QString why;
    // Restores an input that edits nothing of the configuration (a search, a choice for a button).
    std::function<void()> restore;
    QVariant typedNumber;
    // The channel in whose unit the number is typed, stored in its base unit.
    TavrelId::Raw unitChannel = 0;
    // What the input shows, entered again in another form, is no edit: a number typed without the
    // decimals it shows (or with a leading zero), the entry a list shows chosen again. The kinds of
    // the fields it edits count as entered again once its edit shows what they are.
    bool reenteredInput = false;
    {
        awaitComms();
        std::shared_ptr<google::protobuf::Message> held(local(type).New());
        held->CopyFrom(local(type));
        const bool wasSynced = synced(type);
        QString how;
        bool entered = false;
        if (input->inherits("QQuickComboBox")) {
            const int current = input->property("currentIndex").toInt();
            if (current >= 0) {
                how = QStringLiteral("the entry shown chosen again");
                entered = pick(input, current, &why);
            }
        } else if (!input->inherits("QQuickCheckBox")) {
            const QString shown = input->property("text").toString();
            // A number in another form; a text as it is, where the keys the walk presses type it.
            QString typed = otherForm(shown);
            const bool typable = std::all_of(shown.cbegin(), shown.cend(), [](QChar c) {
                return (c.unicode() >= 0x20 && c.unicode() <= 0x7e) || c == u'\n';
            });
            if (typed.isEmpty() && !shown.isEmpty() && typable)
                typed = shown;
            const bool cell = input->parentItem() && input->parentItem()->property("row").isValid()
                    && input->parentItem()->property("column").isValid();
            if (!typed.isEmpty()) {
                how = typed == shown ? QStringLiteral("its text typed again")
                                     : QStringLiteral("\"%1\" typed over \"%2\"").arg(typed, shown);
                entered = typeInto(input, typed, !cell && name != QLatin1String("calibrationOutput"),
                                   ordinal, &why);
                // Tab takes what was typed: a click elsewhere leaves it to the next key.
                if (entered)
                    QTest::keyClick(window(), Qt::Key_Tab);
            }
        }
        if (!how.isEmpty()) {
            if (!entered) {
                fault(where, QStringLiteral("entering the value shown again (%1): %2").arg(how, why));
                return;
            }
            closePopups();
            if (!unchangedBy(where, how, type, *held, wasSynced))
                return;
            reenteredInput = true;
            m_report.reentered.append(m_pageKey + QStringLiteral(" › ") + where + QStringLiteral(" › ") + how);
        }
        if (!input)
            return;
    }
    const bool boxed = input->inherits("QQuickCheckBox");
    if (boxed) {
        (void)showInView(input);
        const bool was = input->property("checked").toBool();
        click(pointIn(input, ordinal));
        if (input->property("checked").toBool() == was) {
            fault(where, QStringLiteral("a click on it did not change it"));
            return;
        }
        restore = [this, input, ordinal] {
            if (input)
                click(pointIn(input, ordinal));
        };
    } else if (input->inherits("QQuickComboBox")) {
        const int count = input->property("count").toInt();
        const int current = input->property("currentIndex").toInt();
        if (count < 2)
            return;
        if (!pick(input, (qMax(current, 0) + 1) % count, &why)) {
            fault(where, why);
            return;
        }
        restore = [this, input, current] {
            QString ignored;
            if (input && current >= 0)
                pick(input, current, &ignored);
        };
    } else {
        // Table cells select their text when they take the keys, as in a spreadsheet.
        const bool cell = qobject_cast<QQuickItem *>(input->parent()) && input->parentItem()
                && input->parentItem()->property("row").isValid() && input->parentItem()->property("column").isValid();
        const bool calibration = name == QLatin1String("calibrationOutput");
        const QString before = input->property("text").toString();
        const int number = 10 + ordinal % 80;
        typedNumber = number;
        // A number of a channel's own row (a detail channel's value), or of a calibration
        // table's output channel, is in that channel's unit.
        for (QQuickItem *up = input->parentItem(); up && unitChannel == 0 && up != m_page; up = up->parentItem()) {
            if (up->property("outputId").isValid() && calibration)
                unitChannel = up->property("outputId").toUInt();
            else if (up->property("channelId").isValid() && !up->property("isString").toBool()
                     && !up->inherits("QQuickComboBox"))
                unitChannel = up->property("channelId").toUInt();
        }
        const bool multiline = input->inherits("QQuickTextEdit");
        if (!typeInto(input, QString::number(number), !cell && !calibration, ordinal, &why)) {
            fault(where, why);
            return;
        }
        leave(multiline ? 1 : ordinal);
        restore = [input, before] {
            if (input)
                input->setProperty("text", before);
        };
        if (calibration && unitChannel == 0)
            typedNumber = QVariant();
    }
    // F4 takes the keys from the input first, so that what it holds counts.
    if (!write(type, &why)) {
        fault(where, why);
        return;
    }
    if (differences(*documentBefore, local(type)).isEmpty()) {
        // An input of the page's own, such as a search or the choice for a button beside it.
        restore();
        return;
    }
    ++m_report.controls;
    std::shared_ptr<google::protobuf::Message> documentAfter(local(type).New());
    documentAfter->CopyFrom(local(type));
    const QStringList kinds = input ? kindsAround(input) + kindsChanged(input, *documentBefore, *documentAfter)
                                    : QStringList();
    if (typedNumber.isValid() && unitChannel != 0) {
        // The number typed, in the base unit, is the value that changed.
        const QString changed = differences(*documentBefore, *documentAfter);
        const double stored = m_graph->channelManager->rawValue(unitChannel, typedNumber.toDouble());
        if (!namesNumberNear(changed, stored)) {
            fault(where, QStringLiteral("typed %1 %2, the display got %3 instead of %4")
                                 .arg(typedNumber.toString(), m_graph->channelManager->units(unitChannel),
                                      changed)
                                 .arg(stored));
            return;
        }
    } else if (typedNumber.isValid()) {
        // The number typed is the value that changed.
        const QString changed = differences(*documentBefore, *documentAfter);
        const QRegularExpression newValue(QStringLiteral("(?:-> |: )\"?%1(?:\\.0+)?\"?(?![0-9.])")
                                                  .arg(typedNumber.toString()));
        if (!newValue.match(changed).hasMatch()) {
            fault(where, QStringLiteral("typed %1, the display got %2").arg(typedNumber.toString(), changed));
            return;
        }
    }
    const QString sent = differences(*documentAfter, *onDisplay(type));
    if (!sent.isEmpty()) {
        fault(where, QStringLiteral("the display got %1").arg(sent));
        return;
    }
    const int faults = m_pageFaults.size();
    undoAndRedo(where, QString(), type, *documentBefore, *documentAfter, {}, {});
    if (m_pageFaults.size() == faults) {
        m_report.kinds.unite(QSet<QString>(kinds.begin(), kinds.end()));
        if (boxed)
            m_report.boxKinds.unite(QSet<QString>(kinds.begin(), kinds.end()));
        if (reenteredInput)
            m_report.reenteredKinds.unite(QSet<QString>(kinds.begin(), kinds.end()));
        if (unitChannel != 0) {
            // The fields that changed; of an element added, the fields it holds.
            QStringList changed;
            changedPaths(*documentBefore, *documentAfter, QString(), &changed);
            const google::protobuf::Descriptor *root = documentAfter->GetDescriptor();
            for (const QString &path : changed) {
                const ConfigSchema::Location location = ConfigSchema::locate(root, path);
                const QVariantList elements = location.valid && location.field && location.field->is_repeated()
                        ? ProtobufReflection::readValue(*documentAfter, path).toList() : QVariantList();
                if (elements.isEmpty()) {
                    noteUnitField(fieldNameAt(root, path), unitChannel);
                    continue;
                }
                const QString last = path + QStringLiteral("[%1].").arg(elements.size() - 1);
                for (const QString &field : elements.last().toMap().keys())
                    noteUnitField(fieldNameAt(root, last + field), unitChannel);
            }
        }
    }
}

bool TestControlWalk::converts(TavrelId::Raw channel) const
{
    const ChannelManager *catalogue = m_graph->channelManager.get();
    return channel != 0
            && (qAbs(catalogue->rawValue(channel, 1) - 1) > 1e-9 || qAbs(catalogue->rawValue(channel, 0)) > 1e-9);
}

double TestControlWalk::shownNumber(QQuickItem *control, double stored) const
{
    QVariant shown;
    QMetaObject::invokeMethod(control, "toShown", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, stored));
    return shown.toDouble();
}

void TestControlWalk::noteUnitField(const QString &field, TavrelId::Raw channel)
{
    if (!field.isEmpty() && converts(channel))
        m_report.unitFields.insert(field);
}

void TestControlWalk::noteKeyedList(const Target &target)
{
    // Lists of the list editor, which copies and pastes.
    QQuickItem *editor = target.item;
    if (editor && !editor->property("elementFields").isValid()) {
        for (QQuickItem *item : visibleItems(editor)) {
            if (item->property("listPath").toString() == target.path && item->property("elementFields").isValid()) {
                editor = item;
                break;
            }
        }
    }
    if (!editor || !editor->property("elementFields").isValid())
        return;
    const ConfigSchema::Location location = ConfigSchema::locate(local(target.configType).GetDescriptor(), target.path);
    if (!location.valid || !location.field || !location.field->message_type())
        return;
    const google::protobuf::Descriptor *element = location.field->message_type();
    const QString type = QString::fromStdString(element->full_name());
    // The fields by which the rules tell the elements apart, as the hint table declares them.
    QStringList identifiers;
    bool shared = false;
    for (int i = 0; i < element->field_count(); ++i) {
        const QVariantMap hints = ConfigSchema::hints(element->field(i));
        if (!hints.contains(QStringLiteral("identifier")) && !hints.value(QStringLiteral("unique")).toBool())
            continue;
        identifiers.append(QString::fromStdString(element->field(i)->name()));
        shared = shared || hints.value(QStringLiteral("identifier")).toMap().value(QStringLiteral("across")).toBool();
    }
    if (identifiers.isEmpty())
        return;
    for (const KeyedList &known : std::as_const(m_keyedLists)) {
        if (known.path == target.path)
            return;
    }
    m_keyedLists.append({ m_pageKey, target.path, type, identifiers, shared });
}

void TestControlWalk::keepsRules(const QString &where, const QString &listPath, int index, int type,
                                 ConfigRules::Arrival how)
{
    for (const ConfigRules::Write &write : ConfigRules::afterArrival(local(type), listPath, index, 1, how))
        fault(where, QStringLiteral("the element that came breaks a rule: %1 should be %2")
                             .arg(write.path, shown(write.value)));
}

QStringList TestControlWalk::siblingLists(const QString &listPath) const
{
    // Each index of the path stands for every element of its list.
    static const QRegularExpression index(QStringLiteral("\\[([0-9]+)\\]"));
    QStringList paths { QString() };
    qsizetype from = 0;
    for (auto it = index.globalMatch(listPath); it.hasNext();) {
        const auto match = it.next();
        const QString between = listPath.mid(from, match.capturedStart() - from);
        QStringList next;
        for (const QString &prefix : std::as_const(paths)) {
            const QString list = prefix + between;
            const int size = int(localValue(list, ConfigurationPresenter::Function).toList().size());
            for (int i = 0; i < size; ++i)
                next.append(list + QStringLiteral("[%1]").arg(i));
        }
        paths = next;
        from = match.capturedEnd();
    }
    for (QString &path : paths)
        path += listPath.mid(from);
    return paths;
}

QQuickItem *TestControlWalk::listEditor(const QString &page, const QString &listPath)
{
    m_pageKey = page;
    if (!openPage(page))
        return nullptr;
    QQuickItem *found = nullptr;
    // Whether the page shows the list once it is laid out: it may show it only after another
    // choice, which the walk makes then.
    const auto shown = [&] {
        if (!QQuickTest::qWaitForPolish(window(), stateTimeoutMs()))
            return false;
        for (QQuickItem *item : visibleItems(m_page)) {
            if (item->property("listPath").toString() == listPath && item->property("elementFields").isValid()) {
                found = item;
                return true;
            }
        }
        return false;
    };
    if (shown())
        return found;
    // A list inside an element of another list shows once the user chose that element: among
    // the titles of the list around it, or on the tab of a bus.
    static const QRegularExpression index(QStringLiteral("\\[([0-9]+)\\]"));
    for (auto it = index.globalMatch(listPath); it.hasNext();) {
        const auto match = it.next();
        const QString outer = listPath.left(match.capturedStart());
        const int element = match.captured(1).toInt();
        bool listShown = false;
        for (QQuickItem *item : visibleItems(m_page))
            listShown = listShown || item->property("listPath").toString() == outer;
        QString why;
        if (listShown) {
            (void)selectElement(outer, element, &why);
            continue;
        }
        for (QQuickItem *item : visibleItems(m_page)) {
            if (item->inherits("QQuickTabButton") && item->isEnabled()
                && item->property("index").isValid() && item->property("index").toInt() == element) {
                (void)showInView(item);
                click(pointIn(item, 0));
                break;
            }
        }
    }
    (void)shown();
    // Or on another tab of the element shown (a bus's receive and transmit data sets).
    if (!found) {
        QList<QPointer<QQuickItem>> tabs;
        // The tabs inside what shows the element around the list.
        const auto aroundList = [&listPath](QQuickItem *item) {
            for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
                for (const char *name : { "busPath", "path" }) {
                    const QString path = up->property(name).toString();
                    if (!path.isEmpty() && listPath.startsWith(path + u'.'))
                        return true;
                }
            }
            return false;
        };
        for (QQuickItem *item : visibleItems(m_page)) {
            if (item->inherits("QQuickTabButton") && !item->property("index").isValid() && aroundList(item))
                tabs.append(item);
        }
        for (const QPointer<QQuickItem> &tab : std::as_const(tabs)) {
            if (found || !tab || !tab->isVisible() || !tab->isEnabled())
                continue;
            (void)showInView(tab);
            click(pointIn(tab, 0));
            (void)shown();
        }
    }
    return found;
}

// Every pair of walked lists with identifiers that share an element type: the first element of
// one copied with its Copy button, pasted into the other with its Paste button, F4, and read back;
// the copy takes identifiers that neither list holds, and the keys undo and redo the paste.
void TestControlWalk::pasteAcrossLists()
{
    if (walkGroup() == QLatin1String("summary"))
        QSKIP("The summary reads what the groups drove.");
    m_pageFaults.clear();
    const int type = ConfigurationPresenter::Function;
    // The walk met one list of each place in the document; where identifiers are shared with the
    // lists of the other elements around it, those lists take part too.
    QList<KeyedList> lists = m_keyedLists;
    for (const KeyedList &list : std::as_const(m_keyedLists)) {
        if (!list.shared)
            continue;
        for (const QString &path : siblingLists(list.path)) {
            if (std::none_of(lists.cbegin(), lists.cend(), [&path](const KeyedList &known) { return known.path == path; })) {
                KeyedList sibling = list;
                sibling.path = path;
                lists.append(sibling);
            }
        }
    }
    for (const KeyedList &list : std::as_const(lists))
        std::printf("%s\n", qPrintable(QStringLiteral("List with identifiers: %1 › %2 (%3)")
                                               .arg(list.page, list.path, list.elementType)));
    int pairs = 0;
    for (const KeyedList &from : std::as_const(lists)) {
        for (const KeyedList &to : std::as_const(lists)) {
            if (from.path == to.path || from.elementType != to.elementType)
                continue;
            // Of the lists of other elements, those that hold something are copied from.
            const bool walked = std::any_of(m_keyedLists.cbegin(), m_keyedLists.cend(),
                                            [&from](const KeyedList &list) { return list.path == from.path; });
            if (!walked && localValue(from.path, type).toList().isEmpty())
                continue;
            ++pairs;
            const QString where = QStringLiteral("%1 › %2 pasted into %3 › %4")
                                          .arg(from.page, from.path, to.page, to.path);
            QVERIFY(settle(type));
            if (localValue(from.path, type).toList().isEmpty()) {
                fault(where, QStringLiteral("the list to copy from is empty"));
                continue;
            }
            QQuickItem *source = listEditor(from.page, from.path);
            if (!source) {
                fault(where, QStringLiteral("the list is not shown when its page opens"));
                continue;
            }
            QString why;
            QQuickItem *copyButton = buttonOf(from.path, { "copyButton" });
            if (!selectElement(from.path, 0, &why) || !copyButton) {
                fault(where, why.isEmpty() ? QStringLiteral("it shows no Copy button") : why);
                continue;
            }
            (void)showInView(copyButton);
            click(pointIn(copyButton, m_ordinal++));

            QQuickItem *target = listEditor(to.page, to.path);
            QQuickItem *pasteButton = target ? buttonOf(to.path, { "pasteButton" }) : nullptr;
            if (!pasteButton) {
                fault(where, QStringLiteral("the list to paste into shows no Paste button"));
                continue;
            }
            const auto documentBefore = onDisplay(type);
            const QVariant before = displayValue(to.path, type);
            const int size = int(localValue(to.path, type).toList().size());
            (void)showInView(pasteButton);
            click(pointIn(pasteButton, m_ordinal++));
            if (!waitForState([&] { return localValue(to.path, type).toList().size() == size + 1; })) {
                fault(where, QStringLiteral("nothing was pasted"));
                continue;
            }
            m_report.pastes.append(m_pageKey + QStringLiteral(" › ") + to.path
                                   + QStringLiteral(" (Paste from ") + from.path + u')');
            const int at = target->property("currentIndex").toInt();
            keepsRules(where, to.path, at, type, ConfigRules::Arrival::Brought);
            std::shared_ptr<google::protobuf::Message> documentAfter(local(type).New());
            documentAfter->CopyFrom(local(type));
            const QVariant after = localValue(to.path, type);
            if (!write(type, &why)) {
                fault(where, why);
                continue;
            }
            if (!sameValue(displayValue(to.path, type), after)) {
                fault(where, QStringLiteral("the display got %1 instead of %2")
                                     .arg(shown(displayValue(to.path, type)), shown(after)));
                continue;
            }
            // What the display holds now: the copy's identifiers are its own, and of the kind of
            // the list it landed in.
            const QVariantMap pasted = displayValue(to.path, type).toList().value(at).toMap();
            QStringList scope { from.path, to.path };
            if (to.shared) {
                for (const KeyedList &other : std::as_const(lists)) {
                    if (other.elementType == to.elementType && !scope.contains(other.path))
                        scope.append(other.path);
                }
            }
            for (const QString &field : to.identifiers) {
                const QVariant value = pasted.value(field);
                if (!value.isValid() || value.toString().isEmpty())
                    continue;
                QSet<quint32> kinds;
                for (const QString &list : std::as_const(scope)) {
                    const QVariantList elements = displayValue(list, type).toList();
                    for (int i = 0; i < elements.size(); ++i) {
                        if (list == to.path && i == at)
                            continue;
                        const QVariant other = elements.at(i).toMap().value(field);
                        if (other == value)
                            fault(where, QStringLiteral("the copy's %1 %2 is also that of %3[%4]")
                                                 .arg(field, shown(value), list).arg(i));
                        if (list == to.path && other.isValid() && other.typeId() != QMetaType::QString)
                            kinds.insert(other.toUInt() & (TavrelId::UserBit | TavrelId::EventBit | TavrelId::StringBit));
                    }
                }
                if (value.typeId() != QMetaType::QString && kinds.size() == 1
                    && (value.toUInt() & (TavrelId::UserBit | TavrelId::EventBit | TavrelId::StringBit)) != *kinds.cbegin())
                    fault(where, QStringLiteral("the copy's %1 %2 is not of the kind of the list's other elements")
                                         .arg(field, shown(value)));
            }
            undoAndRedo(where, to.path, type, *documentBefore, *documentAfter, before, after);
        }
    }
    std::printf("%s\n", qPrintable(QStringLiteral("Pasted across %1 pairs of lists, %2 faults")
                                           .arg(pairs).arg(m_pageFaults.size())));
    std::fflush(stdout);
    m_report.faults += m_pageFaults;
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

void TestControlWalk::tabReachesEveryControl_data()
{
    walkPage_data();
}

// Tab from the page's start reaches every field a user can edit on it, in one round of the
// window's keys, each where it shows.
void TestControlWalk::tabReachesEveryControl()
{
    QFETCH(QString, key);
    m_pageKey = key;
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    QSet<QQuickItem *> controls;
    const auto collect = [&] {
        for (const Target &target : discover(m_page)) {
            if (target.kind == Target::Control && target.item)
                controls.insert(target.item);
        }
    };
    collect();
    if (controls.isEmpty())
        return;
    QMetaObject::invokeMethod(m_graph->view->rootObject(), "returnFocus");
    QSet<QQuickItem *> reached;
    QStringList outOfView;
    const int presses = 3 * int(controls.size()) + 60;
    for (int i = 0; i < presses && reached.size() < controls.size(); ++i) {
        QTest::keyClick(window(), Qt::Key_Tab);
        QQuickItem *focus = window()->activeFocusItem();
        QQuickItem *control = focus && isControl(focus) ? focus : focus ? enclosingControl(focus) : nullptr;
        if (!control || !controls.contains(control) || reached.contains(control))
            continue;
        reached.insert(control);
        // The page brings the field it moved to into view, at least in part.
        if (!waitForState([focus] { return partlyInView(focus); }))
            outOfView.append(control->property("path").toString());
    }
    closePopups();
    QStringList missed;
    for (QQuickItem *control : std::as_const(controls)) {
        if (!reached.contains(control)) {
            QString kind;
            for (QQuickItem *item : visibleItems(control)) {
                if (item->objectName().startsWith(QLatin1String("config"))) {
                    kind = item->objectName();
                    break;
                }
            }
            missed.append(control->property("path").toString() + QStringLiteral(" (") + kind + u')');
        }
    }
    missed.sort();
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("Tab never reaches: ") + missed.join(QLatin1String(", "))));
    QVERIFY2(outOfView.isEmpty(), qPrintable(QStringLiteral("Reached by Tab out of view: ") + outOfView.join(QLatin1String(", "))));
}

void TestControlWalk::keysReachEveryControl_data()
{
    if (unitsRun()) {
        QTest::addColumn<QString>("key");
        QSKIP("The keys walk the pages in the groups of their pages.");
    }
    walkPage_data();
}

void TestControlWalk::keysReachEveryControl()
{
    QFETCH(QString, key);
    m_pageKey = key;
    m_pageFaults.clear();
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    const int type = m_page->property("configType").toInt();
    QVERIFY(settle(type));
    // What a button shows in the browser stays here.
    WebBrowser::setOpener([](const QUrl &) { return true; });
    const auto restoreOpener = qScopeGuard([] { WebBrowser::setOpener({}); });

    const int controlsBefore = m_report.keyControls;
    const qsizetype buttonsBefore = m_report.keyButtons.size();
    QSet<QString> pressed;
    QSet<QString> tabsShown;
    int rounds = 0;
    do {
        keyRound(&pressed);
        reshowPage();
    } while (++rounds < 24 && m_page && showNextTabByKeys(&tabsShown));
    settle(type);
    settle(ConfigurationPresenter::Function);

    m_report.keyPages.append(key);
    m_report.faults += m_pageFaults;
    std::printf("%s\n", qPrintable(QStringLiteral("%1: the keys reached %2 controls in %3 rounds and pressed %4 buttons (%5 faults)")
                                           .arg(key)
                                           .arg(m_report.keyControls - controlsBefore)
                                           .arg(rounds)
                                           .arg(m_report.keyButtons.size() - buttonsBefore)
                                           .arg(m_pageFaults.size())));
    std::fflush(stdout);
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

QColor TestControlWalk::styleColour(const char *name) const
{
    QQmlComponent component(qmlEngine(m_page));
    component.setData(QByteArrayLiteral("import QtQuick\nimport Tavrel.UIComponents\nQtObject { property color colour: Style.")
                              + name + QByteArrayLiteral(" }"),
                      QUrl());
    const std::unique_ptr<QObject> style(component.create());
    return style ? style->property("colour").value<QColor>() : QColor();
}

QString TestControlWalk::keyName(QQuickItem *control) const
{
    QString name = control->objectName();
    if (name.isEmpty()) {
        const QString text = control->property("text").toString();
        const bool typed = control->inherits("QQuickTextInput") || control->inherits("QQuickTextEdit");
        name = !text.isEmpty() && !typed ? u'"' + text + u'"'
                                         : QString::fromLatin1(control->metaObject()->className()).section(u'_', 0, 0);
    }
    QString context;
    for (QQuickItem *up = control; up && up != m_page && context.isEmpty(); up = up->parentItem()) {
        for (const char *property : { "path", "listPath", "fieldPath", "busPath" }) {
            if (context.isEmpty())
                context = up->property(property).toString();
        }
    }
    return context.isEmpty() ? name : name + QStringLiteral(" in ") + shapeOf(context);
}

void TestControlWalk::keyRound(QSet<QString> *pressed)
{
    const QColor mark = styleColour("colorFocusHint");
    closePopups();
    const QList<QQuickItem *> controls = keyControls(m_page);
    if (controls.isEmpty())
        return;
    QList<QPointer<QQuickItem>> expected(controls.cbegin(), controls.cend());
    const QSet<QQuickItem *> areas = [&controls] {
        QSet<QQuickItem *> found;
        for (QQuickItem *item : controls) {
            if (keyKind(item) == KeyKind::Area)
                found.insert(item);
        }
        return found;
    }();

    // Round the page once with Tab, from wherever the keys are: each control reached shows the
    // mark, alone, and shows whole.
    QSet<QQuickItem *> reached;
    QPointer<QQuickItem> first;
    QPointer<QQuickItem> previous;
    QString previousName;
    // The buttons to press, in the order Tab reached them.
    QStringList toPress;
    const int limit = 3 * int(controls.size()) + 200;
    for (int i = 0; i < limit && m_page; ++i) {
        QTest::keyClick(window(), Qt::Key_Tab);
        QQuickItem *focus = window()->activeFocusItem();
        if (!focus || !within(focus, m_page))
            continue;
        // The control the keys are in, and the areas around it (a row of fields that takes
        // clicks) with it. A stop that is no control is checked all the same.
        QQuickItem *control = keyControlOf(focus, m_page);
        if (!control)
            control = focus;
        if (control == first)
            break;
        if (!first)
            first = control;
        for (QQuickItem *up = control; up && up != m_page; up = up->parentItem()) {
            if (areas.contains(up))
                reached.insert(up);
        }
        reached.insert(control);
        ++m_report.keyControls;
        const QString name = keyName(control);
        if (!showsFocusMark(control, mark))
            fault(name, QStringLiteral("has the keys but shows no mark of them"));
        if (previous && previous != control && !within(control, previous) && !within(previous, control)
            && previous->isVisible() && showsFocusMark(previous, mark))
            fault(previousName, QStringLiteral("keeps the keys' mark after Tab left it"));
        // Of a list, the row the keys are on.
        QQuickItem *shown = keyKind(control) == KeyKind::List ? focus : control;
        if (!waitForState([shown] { return shownWhole(shown); }))
            fault(name, QStringLiteral("does not show whole when the keys reach it"));
        previous = control;
        previousName = name;
        // Buttons, and the items of the pages' own that open what a click on them opens.
        const KeyKind kind = keyKind(control);
        const QList<QQuickItem *> parts = visibleItems(control);
        const bool opens = kind == KeyKind::Custom && std::any_of(parts.cbegin(), parts.cend(), [](QQuickItem *part) {
            return part->inherits("QQuickMouseArea") && takesClicks(part);
        });
        if ((kind == KeyKind::Button || opens) && !pressed->contains(name) && !toPress.contains(name))
            toPress.append(name);
    }
    QStringList missed;
    for (const QPointer<QQuickItem> &item : std::as_const(expected)) {
        // One that Tab moving on took away or disabled (a row chosen) is not missed.
        if (item && !reached.contains(item) && item->isVisible() && item->isEnabled()
            && keyKind(item) != KeyKind::None && m_page && within(item, m_page))
            missed.append(keyName(item));
    }
    missed.removeDuplicates();
    for (const QString &name : std::as_const(missed))
        fault(name, QStringLiteral("Tab never reaches it"));

    // Then each button, Tabbed to from the one before and pressed. A press that took the next
    // one away (a list emptied, another element chosen) leaves it unpressed.
    for (const QString &name : std::as_const(toPress)) {
        if (!m_page || !tabBackTo({ name }))
            continue;
        QQuickItem *control = keyControlOf(window()->activeFocusItem(), m_page);
        if (!control)
            continue;
        pressed->insert(name);
        const bool withReturn = m_keyPresses++ % 2 == 1;
        if (!pressByKeys(control, keyKind(control), withReturn))
            fault(name, withReturn ? QStringLiteral("Return does not press it")
                                   : QStringLiteral("Space does not press it"));
    }
}

bool TestControlWalk::pressByKeys(QQuickItem *control, KeyKind kind, bool withReturn)
{
    // The press may take the control away (a list's Remove).
    const QString name = keyName(control);
    const auto copyOf = [this](int type) {
        std::shared_ptr<google::protobuf::Message> copy(local(type).New());
        copy->CopyFrom(local(type));
        return copy;
    };
    const auto functionBefore = copyOf(ConfigurationPresenter::Function);
    const auto deviceBefore = copyOf(ConfigurationPresenter::Device);
    const auto changed = [&] {
        return local(ConfigurationPresenter::Function).SerializeAsString() != functionBefore->SerializeAsString()
                || local(ConfigurationPresenter::Device).SerializeAsString() != deviceBefore->SerializeAsString();
    };
    const auto fileDialogShown = [] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        return std::any_of(widgets.cbegin(), widgets.cend(), [](QWidget *widget) {
            return qobject_cast<QFileDialog *>(widget) && widget->isVisible();
        });
    };
    // The popups shown, tool tips aside: each shows in the window's overlay.
    const auto shownPopups = [this] {
        qsizetype shown = 0;
        for (QQuickItem *layer : window()->contentItem()->childItems()) {
            if (!layer->inherits("QQuickOverlay"))
                continue;
            for (QQuickItem *item : layer->childItems()) {
                if (item->inherits("QQuickPopupItem") && item->isVisible()
                    && !(item->parent() && item->parent()->inherits("QQuickToolTip")))
                    ++shown;
            }
        }
        return shown;
    };
    const qsizetype popupsBefore = shownPopups();
    std::unique_ptr<QSignalSpy> clicked;
    if (kind == KeyKind::Button)
        clicked = std::make_unique<QSignalSpy>(control, SIGNAL(clicked()));
    awaitComms();
    QTest::keyClick(window(), withReturn ? Qt::Key_Return : Qt::Key_Space);
    QCoreApplication::processEvents();
    const bool opened = shownPopups() > popupsBefore || fileDialogShown();
    const bool acted = clicked ? clicked->count() == 1 : opened || changed();
    if (acted)
        m_report.keyButtons.append(m_pageKey + QStringLiteral(" › ") + name);

    // What the press did goes again as the user takes it back: a dialog closed with Escape, an
    // edit undone with the keys.
    closeFileDialogs();
    if (shownPopups() > popupsBefore)
        QTest::keyClick(window(), Qt::Key_Escape);
    closePopups();
    awaitComms();
    for (int undo = 0; undo < 4 && changed(); ++undo)
        QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    reshowPage();
    return acted;
}

bool TestControlWalk::tabBackTo(const QStringList &names)
{
    if (names.isEmpty())
        return false;
    // One round of the window's stops, or until the first name has the keys.
    const auto round = [this](const std::function<bool(const QString &)> &found) {
        QPointer<QQuickItem> start;
        for (int i = 0; i < 5000 && m_page; ++i) {
            QTest::keyClick(window(), Qt::Key_Tab);
            QQuickItem *focus = window()->activeFocusItem();
            if (!focus)
                continue;
            if (focus == start)
                return false;
            if (!start)
                start = focus;
            if (!within(focus, m_page))
                continue;
            QQuickItem *control = keyControlOf(focus, m_page);
            if (found(keyName(control ? control : focus)))
                return true;
        }
        return false;
    };
    QSet<QString> seen;
    if (round([&](const QString &name) {
            seen.insert(name);
            return name == names.first();
        }))
        return true;
    // The control is gone: on from the last one before it that is there.
    for (const QString &name : names.mid(1)) {
        if (seen.contains(name))
            return round([&name](const QString &reached) { return reached == name; });
    }
    return false;
}

QString TestControlWalk::tabBarName(QQuickItem *bar) const
{
    QString context;
    for (QQuickItem *up = bar->parentItem(); up && context.isEmpty(); up = up->parentItem()) {
        for (const char *property : { "listPath", "busPath", "path" }) {
            if (context.isEmpty())
                context = up->property(property).toString();
        }
    }
    return bar->objectName() + u' ' + shapeOf(context);
}

bool TestControlWalk::showNextTabByKeys(QSet<QString> *tabsShown)
{
    // The tabs of lists show elements, which the rounds do not walk one by one. The innermost
    // bars first, so that each outer tab is walked whole; a bar of each element of a list (each
    // bus's own tabs) once.
    QList<QQuickItem *> bars;
    for (QQuickItem *item : visibleItems(m_page)) {
        if (item->inherits("QQuickTabBar") && item->objectName() != QLatin1String("elementTabs")) {
            bars.append(item);
            tabsShown->insert(tabBarName(item) + u'#' + QString::number(item->property("currentIndex").toInt()));
        }
    }
    std::reverse(bars.begin(), bars.end());
    const int stops = 3 * int(keyControls(m_page).size()) + 200;
    for (QQuickItem *bar : std::as_const(bars)) {
        const QString barName = tabBarName(bar);
        const int count = bar->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            const QString id = barName + u'#' + QString::number(i);
            if (tabsShown->contains(id))
                continue;
            tabsShown->insert(id);
            QQuickItem *tab = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, tab), Q_ARG(int, i));
            if (!tab || !tab->isVisible() || !tab->isEnabled())
                continue;
            closePopups();
            bool there = false;
            for (int press = 0; press < stops && !there; ++press) {
                QTest::keyClick(window(), Qt::Key_Tab);
                there = window()->activeFocusItem() == tab;
            }
            if (!there) {
                fault(keyName(tab), QStringLiteral("Tab never reaches the tab"));
                continue;
            }
            const bool withReturn = m_keyPresses++ % 2 == 1;
            QTest::keyClick(window(), withReturn ? Qt::Key_Return : Qt::Key_Space);
            if (!waitForState([bar, i] { return bar->property("currentIndex").toInt() == i; })) {
                fault(keyName(tab), withReturn ? QStringLiteral("Return does not show the tab")
                                               : QStringLiteral("Space does not show the tab"));
                continue;
            }
            m_report.keyButtons.append(m_pageKey + QStringLiteral(" › ") + keyName(tab));
            return true;
        }
    }
    return false;
}

// Every page of every group had its keyboard pass; the counts over all of them.
void TestControlWalk::everyPageWalkedByKeys()
{
    const QString group = walkGroup();
    WalkReport report;
    if (group == QLatin1String("summary")) {
        for (const auto &pages : pageGroups) {
            QFile file(reportFile(pages.first));
            QVERIFY2(file.open(QIODevice::ReadOnly),
                     qPrintable(QStringLiteral("The group %1 left no report").arg(pages.first)));
            report.add(QJsonDocument::fromJson(file.readAll()).object());
        }
    } else if (group == QLatin1String("all")) {
        report = m_report;
    } else {
        QSKIP("The summary run counts over all groups.");
    }
    std::printf("%s\n", qPrintable(QStringLiteral("The keys reached %1 controls on %2 pages and pressed %3 buttons.")
                                           .arg(report.keyControls)
                                           .arg(report.keyPages.size())
                                           .arg(report.keyButtons.size())));
    std::fflush(stdout);
    QStringList all = pageKeys;
    std::sort(all.begin(), all.end());
    std::sort(report.keyPages.begin(), report.keyPages.end());
    QCOMPARE(report.keyPages, all);
}

// The run with the user's units: every field of the schema in a channel's unit took a typed
// number in the user's unit, and the display got it in the base unit.
void TestControlWalk::everyUnitFieldWalked()
{
    if (!unitsRun())
        QSKIP("Only the run with the user's units converts.");
    const QSet<QString> expected = unitFieldsOfTheSchema();
    QStringList missing;
    for (const QString &field : expected) {
        if (!m_report.unitFields.contains(field))
            missing.append(field);
    }
    missing.sort();
    std::printf("%s\n", qPrintable(QStringLiteral("Converted %1 of %2 fields in a channel's unit")
                                           .arg(expected.size() - missing.size()).arg(expected.size())));
    std::fflush(stdout);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Never converted: ") + missing.join(u',')));
}

void TestControlWalk::everyKindDriven()
{
    const QString group = walkGroup();
    WalkReport report = m_report;
    if (group == QLatin1String("summary")) {
        for (const auto &pages : pageGroups) {
            QFile file(reportFile(pages.first));
            QVERIFY2(file.open(QIODevice::ReadOnly),
                     qPrintable(QStringLiteral("The group %1 left no report").arg(pages.first)));
            report.add(QJsonDocument::fromJson(file.readAll()).object());
        }
    } else if (group != QLatin1String("all")) {
        QSKIP("The summary run checks the kinds over all groups.");
    }
    std::printf("%s\n", qPrintable(QStringLiteral("Drove %1 controls on %2 pages and %3 list operations; %4 faults.")
                                           .arg(report.controls)
                                           .arg(report.pages.size())
                                           .arg(report.listOperations.size())
                                           .arg(report.faults.size())));
    std::printf("%s\n", qPrintable(QStringLiteral("Failed %1 calls of the pages' writes on purpose.")
                                           .arg(report.failedCalls.size())));
    // Every verb of the lists, and the counts changed (gears, pattern sizes, calibration points).
    QStringList verbsMissing;
    for (const char *verb : { "Add", "Duplicate", "Move", "Remove", "Remove middle", "Count" }) {
        const QString suffix = QStringLiteral(" (%1)").arg(QLatin1String(verb));
        const QStringList made = report.listOperations.filter(suffix);
        std::printf("%s: %d\n", verb, int(made.size()));
        if (qstrcmp(verb, "Count") == 0) {
            for (const QString &count : made)
                std::printf("  %s\n", qPrintable(count));
        }
        if (made.isEmpty())
            verbsMissing.append(QLatin1String(verb));
    }
    std::fflush(stdout);
    std::printf("Pastes across lists: %d\n", int(report.pastes.size()));
    for (const QString &paste : std::as_const(report.pastes))
        std::printf("  %s\n", qPrintable(paste));
    std::fflush(stdout);
    QVERIFY2(verbsMissing.isEmpty(), qPrintable(QStringLiteral("No list operation: ") + verbsMissing.join(u',')));
    QVERIFY2(!report.pastes.isEmpty(), "No paste across lists");
    const QStringList kinds = fieldEditorKinds();
    // A kind that no field of either document has cannot show on a page.
    const QSet<QString> inUse = kindsInUse({ api::DashFunctionConfig::descriptor(),
                                             api::DashDeviceConfig::descriptor() });
    QStringList missing;
    QStringList unused;
    for (const QString &kind : kinds) {
        if (!inUse.contains(kind))
            unused.append(kind);
        else if (!report.kinds.contains(kind))
            missing.append(kind);
    }
    if (!unused.isEmpty())
        std::printf("No field that the field editor shows has the kind: %s\n", qPrintable(unused.join(u',')));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Never driven: ") + missing.join(u',')));
    QStringList all = pageKeys;
    std::sort(all.begin(), all.end());
    std::sort(report.pages.begin(), report.pages.end());
    QCOMPARE(report.pages, all);
    // Every page's write failed on each of its calls.
    QStringList failedOn;
    for (const QString &call : std::as_const(report.failedCalls))
        failedOn.append(call.section(QStringLiteral(" › "), 0, 0));
    failedOn.removeDuplicates();
    std::sort(failedOn.begin(), failedOn.end());
    QCOMPARE(failedOn, all);
    // Every call a page made, while it was walked or its buttons pressed, was failed once on
    // purpose: in the page's write or on a press of the button that made it.
    // The log list the home page reads when it shows is no press of the user's: its failure is
    // not walked yet.
    static const QStringList notYetFailed = { QStringLiteral("home › HTTP GET /logs.json") };
    QStringList unlisted;
    for (const QString &made : std::as_const(report.pageCalls)) {
        if (notYetFailed.contains(made))
            continue;
        const QString page = made.section(QStringLiteral(" › "), 0, 0);
        const QString call = made.section(QStringLiteral(" › "), -1);
        if (std::none_of(report.failedCalls.cbegin(), report.failedCalls.cend(), [&](const QString &failed) {
                return failed.startsWith(page + QStringLiteral(" › "))
                        && failed.section(QStringLiteral(" › "), -1) == call;
            }))
            unlisted.append(made);
    }
    unlisted.removeDuplicates();
    std::printf("%s\n", qPrintable(QStringLiteral("Pressed %1 buttons and sent %2 typed commands; failed %3 calls in all.")
                                           .arg(report.buttons.size())
                                           .arg(report.typedCommands.size())
                                           .arg(report.failedCalls.size())));
    std::fflush(stdout);
    QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("Calls made that the walk never failed: ")
                                            + unlisted.join(QLatin1String(", "))));

}

// ---- work that ends after the call that started it --------------------------------------------

QFileDialog *TestControlWalk::openFileDialog() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (dialog && dialog->isVisible() && dialog->acceptMode() == QFileDialog::AcceptOpen)
            return dialog;
    }
    return nullptr;
}

QByteArray TestControlWalk::lateWorkFile(const QString &suffix)
{
    const QString made = QDir::temp().filePath(QStringLiteral("controlwalk-late-%1.%2")
                                                       .arg(QCoreApplication::applicationPid())
                                                       .arg(suffix));
    const auto readMade = [&made] {
        QFile file(made);
        QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.remove();
        return bytes;
    };
    if (suffix == QLatin1String("dbc"))
        return "VERSION \"\"\n\nBO_ 1792 WalkedEngine: 8 Vector__XXX\n"
               " SG_ WalkedSpeed : 0|16@1+ (1,0) [0|8000] \"rpm\" Vector__XXX\n"
               "VAL_ 1792 WalkedSpeed 0 \"Stopped\" 1 \"Turning\" ;\n";
    if (suffix == QLatin1String("geojson"))
        return R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"Start"},)"
               R"("geometry":{"type":"LineString","coordinates":[[-1.5,52.25],[-1.25,52.5]]}}]})";
    if (suffix == QLatin1String("vxscreen")) {
        m_graph->device->exportScreen(QStringLiteral("screens.screenConfigs[0]"), QUrl::fromLocalFile(made));
        return readMade();
    }
    if (suffix == QLatin1String("vxlayer")) {
        m_graph->device->exportLayer(QStringLiteral("screens.layers[0]"), QUrl::fromLocalFile(made));
        return readMade();
    }
    if (suffix == QLatin1String("dlf")) {
        (void)m_graph->dataLoggerPresenter->saveToFile(QUrl::fromLocalFile(made));
        return readMade();
    }
    // An image or a font as the asset pages take them.
    if (QImageWriter::supportedImageFormats().contains(suffix.toLatin1())) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        (void)image.save(made);
        return readMade();
    }
    if (suffix == QLatin1String("ttf") || suffix == QLatin1String("otf")) {
        const QStringList fonts = QStandardPaths::locateAll(QStandardPaths::FontsLocation, QString(),
                                                            QStandardPaths::LocateDirectory);
        for (const QString &folder : fonts) {
            QDirIterator it(folder, { QStringLiteral("*.") + suffix }, QDir::Files, QDirIterator::Subdirectories);
            if (it.hasNext()) {
                QFile font(it.next());
                return font.open(QIODevice::ReadOnly) ? font.readAll() : QByteArray();
            }
        }
    }
    return {};
}

QString TestControlWalk::lateWorkShown() const
{
    if (!config()->fileReadStage().isEmpty())
        return QStringLiteral("configuration");
    if (!m_graph->device->archiveStage().isEmpty())
        return QStringLiteral("archive");
    if (!m_graph->dataLoggerPresenter->fileReadStage().isEmpty())
        return QStringLiteral("recording");
    return {};
}

bool TestControlWalk::readDisplayAgain(QString *why)
{
    awaitComms();
    m_graph->device->readConfiguration();
    awaitComms();
    if (!waitForState([this] { return config()->active() && synced(ConfigurationPresenter::Function); })) {
        *why = QStringLiteral("the display's configuration was not read again");
        return false;
    }
    return true;
}

bool TestControlWalk::pressNextButton(QSet<QString> &done, const QStringList &revealed,
                                      QString *pressed)
{
    pressed->clear();
    QStringList shown;
    for (QQuickItem *button : buttonsIn(m_page))
        shown.append(buttonKey(m_page, button));
    QString next;
    for (const QString &name : revealed) {
        if (!done.contains(name) && shown.contains(name)) {
            next = name;
            break;
        }
    }
    for (const QString &name : std::as_const(shown)) {
        if (next.isEmpty() && !done.contains(name))
            next = name;
    }
    if (next.isEmpty())
        return selectNext(m_page);
    done.insert(next);
    // As in the button walk: it would leave the later walks no track to choose.
    if (next == QLatin1String("deleteTrackButton"))
        return true;
    QString why;
    if (!pressPath({ next }, &why)) {
        fault(next, why);
        reshowPage();
        return true;
    }
    QCoreApplication::processEvents();
    *pressed = next;
    return true;
}

void TestControlWalk::lateWorkMeetsAnotherDocument_data()
{
    // The pages of the button walk: the work starts from a button.
    failedButtonCalls_data();
}

void TestControlWalk::lateWorkMeetsAnotherDocument()
{
    QFETCH(QString, key);
    m_pageKey = key;
    m_pageFaults.clear();
    m_selected.clear();
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    int met = 0;
    QSet<QString> done;
    // The buttons a press showed are pressed before the rest, while they show (a paused
    // recording's Read Log).
    QStringList revealed;
    const auto shownButtons = [this] {
        QStringList names;
        for (QQuickItem *button : buttonsIn(m_page))
            names.append(buttonKey(m_page, button));
        return names;
    };
    int steps = 0;
    while (steps++ < 400) {
        const QStringList before = shownButtons();
        QString next;
        if (!pressNextButton(done, revealed, &next))
            break;
        if (next.isEmpty())
            continue;
        QString why;
        QFileDialog *dialog = openFileDialog();
        if (!dialog) {
            for (const QString &name : shownButtons()) {
                if (!before.contains(name) && !done.contains(name))
                    revealed.prepend(name);
            }
            reshowPage();
            continue;
        }
        static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
        const QString suffix = pattern.match(dialog->nameFilters().join(u' ')).captured(1);
        const QByteArray bytes = lateWorkFile(suffix);

        // First a plain file: whether the page reads it off the window's thread shows while it
        // is read.
        const QString plain = folder.filePath(QStringLiteral("plain-%1.%2").arg(done.size()).arg(suffix));
        {
            QFile file(plain);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes.isEmpty() ? QByteArray("walked") : bytes);
        }
        QStringList shown;
        const auto note = [&shown, this] { shown << lateWorkShown(); };
        const QMetaObject::Connection stages[] = {
            connect(config(), &ConfigurationPresenter::fileReadStageChanged, this, note),
            connect(m_graph->device.get(), &DevicePresenter::archiveStageChanged, this, note),
            connect(m_graph->dataLoggerPresenter.get(), &DataLoggerPresenter::fileReadStageChanged, this, note),
        };
        {
            TestSupport::LogCapture quiet;
            if (!TestSupport::chooseInFileDialog(plain))
                fault(next, QStringLiteral("the file dialog did not take the file"));
            awaitState([this] { return lateWorkShown().isEmpty(); });
        }
        for (const QMetaObject::Connection &connection : stages)
            disconnect(connection);
        shown.removeAll(QString());
        closeFileDialogs();
        // What the plain file brought goes: the walk goes on with what the display holds.
        if (!synced(ConfigurationPresenter::Function) && !readDisplayAgain(&why))
            fault(next, why);
        reshowPage();
        std::printf("%s\n", qPrintable(QStringLiteral("  %1 › %2: a .%3 file, read %4")
                                               .arg(key, next, suffix)
                                               .arg(shown.isEmpty() ? QStringLiteral("within the call")
                                                                    : QStringLiteral("later (%1)").arg(shown.first()))));
        if (shown.isEmpty())
            continue;
        const QString kind = shown.first();
        const QString where = QStringLiteral("%1 (%2)").arg(next, kind);
        if (bytes.isEmpty()) {
            fault(where, QStringLiteral("the walk makes no .%1 file to read slowly").arg(suffix));
            continue;
        }

        // Then a file held open: the document changes while it is read.
        const QString slow = folder.filePath(QStringLiteral("slow-%1.%2").arg(done.size()).arg(suffix));
        TestSupport::HeldFile gate(slow);
        QVERIFY(gate.isValid());
        if (!pressPath({ next }, &why) || !TestSupport::chooseInFileDialog(slow)) {
            fault(where, QStringLiteral("the file could not be chosen again"));
            reshowPage();
            continue;
        }
        if (!gate.waitUntilOpened()) {
            fault(where, QStringLiteral("the file was not opened"));
            continue;
        }
        TestSupport::LogCapture log;
        QString change;
        if (kind == QLatin1String("configuration")) {
            // The display's configuration takes the place of the one the work was started in.
            change = QStringLiteral("read from the display");
            if (!readDisplayAgain(&why))
                fault(where, why);
        } else if (kind == QLatin1String("archive")) {
            change = QStringLiteral("closed");
            config()->close();
        } else {
            change = QStringLiteral("recording cleared");
            m_graph->dataLoggerPresenter->clearDataLogger();
        }
        const bool anyOpen = config()->root()->hasMessage();
        const std::string other = anyOpen ? config()->functionConfiguration()->SerializeAsString() : std::string();
        const QList<TimestampMs> recorded = m_graph->dataLogger->timestamps();
        if (!gate.release(bytes))
            fault(where, QStringLiteral("the file was not read"));
        awaitState([this] { return lateWorkShown().isEmpty(); });
        QCoreApplication::processEvents();
        if (!lateWorkShown().isEmpty())
            fault(where, QStringLiteral("the work did not end"));
        else if (config()->root()->hasMessage() != anyOpen
                 || (anyOpen && config()->functionConfiguration()->SerializeAsString() != other))
            fault(where, QStringLiteral("it landed in the configuration that took the place of its own (%1)").arg(change));
        else if (kind == QLatin1String("recording") && m_graph->dataLogger->timestamps() != recorded)
            fault(where, QStringLiteral("it landed in the recording that took the place of its own"));
        else if (log.userFailures().filter(QStringLiteral("before it finished")).isEmpty())
            fault(where, QStringLiteral("the user was not told (%1)").arg(log.userFailures().join(u'|')));
        m_lateWork.append(QStringLiteral("%1 › %2 (%3)").arg(key, next, change));
        ++met;
        if (!config()->active() && !readDisplayAgain(&why))
            fault(where, why);
        reshowPage();
    }
    closeFileDialogs();
    // What the files the walk chose brought goes: the next page starts from what the display holds.
    QString why;
    awaitComms();
    if (!synced(ConfigurationPresenter::Function) && !readDisplayAgain(&why))
        fault(QStringLiteral("(page)"), why);
    m_report.faults += m_pageFaults;
    // What the summary reads: the late work of every page of the group so far.
    reportForSummary("late", m_lateWork);
    std::printf("%s\n", qPrintable(QStringLiteral("%1: changed the document under %2 pieces of late work (%3 faults)")
                                           .arg(key).arg(met).arg(m_pageFaults.size())));
    std::fflush(stdout);
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

void TestControlWalk::reportForSummary(const char *kind, const QStringList &list) const
{
    QFile file(QDir::current().filePath(
            QStringLiteral("controlwalk-%1-%2.json").arg(QLatin1String(kind), walkGroup())));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(QJsonArray::fromStringList(list)).toJson());
}

std::optional<QStringList> TestControlWalk::overAllGroups(const char *kind, const QStringList &own,
                                                          QString *missing) const
{
    QStringList all = own;
    if (walkGroup() != QLatin1String("summary"))
        return all;
    for (const auto &pages : pageGroups) {
        QFile file(QDir::current().filePath(
                QStringLiteral("controlwalk-%1-%2.json").arg(QLatin1String(kind), pages.first)));
        if (!file.open(QIODevice::ReadOnly)) {
            *missing = pages.first;
            return std::nullopt;
        }
        for (const QJsonValue &line : QJsonDocument::fromJson(file.readAll()).array())
            all.append(line.toString());
    }
    return all;
}

void TestControlWalk::everyLateWorkMet()
{
    const QString group = walkGroup();
    if (group != QLatin1String("summary") && group != QLatin1String("all"))
        QSKIP("The summary run checks the late work over all groups.");
    QString missing;
    const std::optional<QStringList> gathered = overAllGroups("late", m_lateWork, &missing);
    QVERIFY2(gathered, qPrintable(QStringLiteral("The group %1 left no report of its late work").arg(missing)));
    const QStringList &met = *gathered;
    std::printf("%s\n", qPrintable(QStringLiteral("Changed the document under %1 pieces of late work:").arg(met.size())));
    for (const QString &work : std::as_const(met))
        std::printf("  %s\n", qPrintable(work));
    std::fflush(stdout);
    // Every kind the pages start: a file read into the configuration, one opened into it as an
    // archive, a recording read.
    for (const char *change : { "(read from the display)", "(closed)", "(recording cleared)" })
        QVERIFY2(!met.filter(QLatin1String(change)).isEmpty(),
                 qPrintable(QStringLiteral("No late work met ") + QLatin1String(change)));
}

// ---- dialogs opened for a document -------------------------------------------------------------

QObject *TestControlWalk::dialogShown(QString *name) const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
            *name = dialog->windowTitle();
            return dialog;
        }
    }
    // A popup belongs to the item it is declared in, which a list's delegate or a loader may
    // hold apart from the window's own objects: it is found through the items that show.
    for (QQuickItem *item : visibleItems(window()->contentItem())) {
        if (item->inherits("QQuickComboBox"))
            continue;
        for (QObject *popup : item->children()) {
            if (!popup->inherits("QQuickPopup") || !popup->property("opened").toBool())
                continue;
            const QString title = popup->property("title").toString();
            *name = !title.isEmpty() ? title : popup->objectName();
            return popup;
        }
    }
    return nullptr;
}

void TestControlWalk::replaceUnderDialog(const QString &opener)
{
    QString name;
    const QPointer<QObject> dialog = dialogShown(&name);
    if (!dialog)
        return;
    // The dialogs of files and things of their own, not the configuration's: the collections of
    // images, fonts, media and track files, the channel preferences (both of whose dialogs are
    // titled "Load"), the firmware and the display's lock.
    static const QSet<QString> ofTheirOwn = {
        QStringLiteral("Add to the library"), QStringLiteral("Add to the display's files"),
        QStringLiteral("Import Track File"), QStringLiteral("Export Track File"),
        QStringLiteral("Load Tavrel Preferences"), QStringLiteral("Choose a firmware image"),
        QStringLiteral("Lock Device"),
    };
    const bool ofConfiguration = !ofTheirOwn.contains(name);
    const auto shows = [&dialog] {
        if (!dialog)
            return false;
        if (auto *widget = qobject_cast<QWidget *>(dialog.data()))
            return widget->isVisible();
        return dialog->property("visible").toBool();
    };
    const QString where = QStringLiteral("%1: %2").arg(opener, name);
    TestSupport::LogCapture log;
    QString why;
    if (!readDisplayAgain(&why)) {
        fault(where, why);
    } else if (ofConfiguration) {
        awaitState([&] { return !shows(); });
        if (shows())
            fault(where, QStringLiteral("it stayed open for the configuration read in place of its own"));
        else if (log.userFailures().filter(QStringLiteral("was closed")).isEmpty())
            fault(where, QStringLiteral("it closed without a word (%1)").arg(log.userFailures().join(u'|')));
    } else if (!shows()) {
        fault(where, QStringLiteral("a dialog of the page's own files closed with the configuration"));
    }
    m_dialogsMet.append(QStringLiteral("%1 › %2 (%3)")
                                .arg(m_pageKey, where, shows() ? QStringLiteral("stayed")
                                                               : QStringLiteral("closed")));
    closeFileDialogs();
    closePopups();
}

void TestControlWalk::walkDialogs(const std::function<void(const QString &opener)> &underDialog)
{
    // Every button, on every tab and element the page shows.
    QSet<QString> done;
    int steps = 0;
    while (steps++ < 400) {
        QString next;
        if (!pressNextButton(done, {}, &next))
            break;
        if (next.isEmpty())
            continue;
        underDialog(next);
        reshowPage();
    }

    // The first channel picker and colour swatch the page shows, whose lists and dialogs are
    // popups of their own.
    reshowPage();
    for (const char *face : { "channelPickerFace", "colourSwatch" }) {
        for (QQuickItem *item : visibleItems(m_page)) {
            if (item->objectName() != QLatin1String(face) || !item->isEnabled()
                || item->parentItem()->property("readOnly").toBool())
                continue;
            (void)showInView(item);
            click(pointIn(item, 0));
            QString name;
            awaitState([&] { return dialogShown(&name) != nullptr; });
            if (!dialogShown(&name))
                fault(QLatin1String(face), QStringLiteral("a click on it opened nothing"));
            underDialog(QLatin1String(face));
            reshowPage();
            break;
        }
    }
}

void TestControlWalk::dialogsCloseWithTheirDocument_data()
{
    failedButtonCalls_data();
}

void TestControlWalk::dialogsCloseWithTheirDocument()
{
    QFETCH(QString, key);
    m_pageKey = key;
    m_pageFaults.clear();
    m_selected.clear();
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    const int type = m_page->property("configType").toInt();
    QVERIFY(settle(type));
    const auto restoreOpener = qScopeGuard([] { WebBrowser::setOpener({}); });
    WebBrowser::setOpener([](const QUrl &) { return true; });
    const int before = m_dialogsMet.size();

    walkDialogs([this](const QString &opener) { replaceUnderDialog(opener); });
    QString why;
    awaitComms();
    if (!synced(ConfigurationPresenter::Function) && !readDisplayAgain(&why))
        fault(QStringLiteral("(page)"), why);
    m_report.faults += m_pageFaults;
    reportForSummary("dialogs", m_dialogsMet);
    std::printf("%s\n", qPrintable(QStringLiteral("%1: read the configuration again under %2 dialogs (%3 faults)")
                                           .arg(key).arg(m_dialogsMet.size() - before).arg(m_pageFaults.size())));
    std::fflush(stdout);
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

void TestControlWalk::everyDialogMet()
{
    const QString group = walkGroup();
    if (group != QLatin1String("summary") && group != QLatin1String("all"))
        QSKIP("The summary run checks the dialogs over all groups.");
    QString missing;
    const std::optional<QStringList> gathered = overAllGroups("dialogs", m_dialogsMet, &missing);
    QVERIFY2(gathered, qPrintable(QStringLiteral("The group %1 left no report of its dialogs").arg(missing)));
    const QStringList &met = *gathered;
    std::printf("%s\n", qPrintable(QStringLiteral("Read the configuration again under %1 dialogs:").arg(met.size())));
    for (const QString &dialog : std::as_const(met))
        std::printf("  %s\n", qPrintable(dialog));
    std::fflush(stdout);
    // Every kind of dialog a configuration's page opens: one from a button, a list of channels
    // and a colour dialog from a field.
    const QStringList closed = met.filter(QStringLiteral("(closed)"));
    const QStringList fromFields[] = { closed.filter(QStringLiteral("channelPickerFace: ")),
                                       closed.filter(QStringLiteral("colourSwatch: ")) };
    QVERIFY2(!fromFields[0].isEmpty(), "No list of channels closed with its configuration");
    QVERIFY2(!fromFields[1].isEmpty(), "No colour dialog closed with its configuration");
    QVERIFY2(closed.size() > fromFields[0].size() + fromFields[1].size(),
             "No dialog a button opened closed with its configuration");
}

// ---- undo keys anywhere in a dialog ----------------------------------------------------------

namespace {

// An item the keys rest on, as the walk names it: its name or kind, and the text it shows.
QString keysPlace(const QQuickItem *item)
{
    QString name = item->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0);
    const QString text = item->property("text").toString();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(24));
}

}

void TestControlWalk::undoUnderDialog(const QString &opener)
{
    QString name;
    QObject *dialog = dialogShown(&name);
    // The file dialogs are windows of Qt Widgets, with their own keys.
    auto *contentItem = dialog && dialog->inherits("QQuickPopup")
            ? dialog->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *popupItem = contentItem ? contentItem->parentItem() : nullptr;
    if (!popupItem) {
        closeFileDialogs();
        closePopups();
        return;
    }
    const QString where = QStringLiteral("%1: %2").arg(opener, name);
    const auto document = [this] { return local(ConfigurationPresenter::Function).SerializeAsString(); };

    // A change of the page the dialog hides, in the history of the item that declared the
    // dialog; then a change made in the dialog, which its history records as that item's too.
    QQuickItem *declarer = nullptr;
    for (QObject *up = dialog->parent(); up && !declarer; up = up->parent())
        declarer = qobject_cast<QQuickItem *>(up);
    const std::string before = document();
    const uint debug = config()->read(QStringLiteral("debug")).toUInt();
    config()->modify(declarer, ConfigurationCommand::Edit, QStringLiteral("debug"), debug + 1);
    const std::string hidden = document();
    config()->modify(popupItem, ConfigurationCommand::Edit, QStringLiteral("debug"), debug + 2);
    const std::string after = document();
    if (hidden == before || after == hidden) {
        fault(where, QStringLiteral("the changes made under it and in it were not taken"));
        QMetaObject::invokeMethod(dialog, "close");
        closePopups();
        config()->undo(declarer);
        return;
    }

    int places = 0;
    bool undone = true;
    const auto pressAt = [&](const QString &place) {
        ++places;
        QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
        if (document() != hidden) {
            fault(where, QStringLiteral("Ctrl+Z with the keys on %1 %2").arg(place,
                    document() == after ? QStringLiteral("undid nothing")
                                        : QStringLiteral("undid something else")));
            undone = false;
            return false;
        }
        // Nothing more was made in the dialog: the change of the page it hides stays.
        QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
        if (document() != hidden) {
            fault(where, QStringLiteral("a second Ctrl+Z with the keys on %1 undid what the dialog hides").arg(place));
            undone = false;
            return false;
        }
        QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        if (document() != after) {
            fault(where, QStringLiteral("Ctrl+Shift+Z with the keys on %1 did not redo the change").arg(place));
            undone = false;
            return false;
        }
        return true;
    };

    // On the dialog's background, as after a click there; then on each stop of Tab in it.
    popupItem->forceActiveFocus();
    if (pressAt(QStringLiteral("its background"))) {
        QSet<QQuickItem *> met;
        for (int stop = 0; stop < 80; ++stop) {
            QTest::keyClick(window(), Qt::Key_Tab);
            QQuickItem *at = window()->activeFocusItem();
            if (!at || met.contains(at) || !within(at, popupItem) || !dialog->property("visible").toBool())
                break;
            met.insert(at);
            if (!pressAt(keysPlace(at)))
                break;
        }
    }
    // The changes go again, whatever the keys did.
    if (document() == after)
        config()->undo(popupItem);
    if (document() == hidden)
        config()->undo(declarer);
    if (document() != before)
        fault(where, QStringLiteral("the changes made under it and in it could not be taken back"));
    std::printf("%s\n", qPrintable(QStringLiteral("  %1: the undo keys at %2 places").arg(where).arg(places)));
    m_dialogsUndone.append(QStringLiteral("%1 › %2 (%3 places%4)")
                                   .arg(m_pageKey, where).arg(places)
                                   .arg(undone ? QString() : QStringLiteral(", failed")));
    // A popup a list's row or a loader holds lies apart from the window's objects, where
    // closePopups does not find it.
    const QPointer<QObject> shown = dialog;
    QMetaObject::invokeMethod(dialog, "close");
    awaitState([&shown] { return !shown || !shown->property("visible").toBool(); });
    closePopups();
}

void TestControlWalk::undoKeysAnywhereInDialogs_data()
{
    failedButtonCalls_data();
}

void TestControlWalk::undoKeysAnywhereInDialogs()
{
    QFETCH(QString, key);
    m_pageKey = key;
    m_pageFaults.clear();
    m_selected.clear();
    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    const int type = m_page->property("configType").toInt();
    QVERIFY(settle(type));
    const auto restoreOpener = qScopeGuard([] { WebBrowser::setOpener({}); });
    WebBrowser::setOpener([](const QUrl &) { return true; });
    const int before = m_dialogsUndone.size();

    walkDialogs([this](const QString &opener) { undoUnderDialog(opener); });
    QString why;
    awaitComms();
    if (!synced(ConfigurationPresenter::Function) && !readDisplayAgain(&why))
        fault(QStringLiteral("(page)"), why);
    m_report.faults += m_pageFaults;
    reportForSummary("dialogundo", m_dialogsUndone);
    std::printf("%s\n", qPrintable(QStringLiteral("%1: pressed the undo keys in %2 dialogs (%3 faults)")
                                           .arg(key).arg(m_dialogsUndone.size() - before).arg(m_pageFaults.size())));
    std::fflush(stdout);
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

void TestControlWalk::everyDialogUndone()
{
    const QString group = walkGroup();
    if (group != QLatin1String("summary") && group != QLatin1String("all"))
        QSKIP("The summary run checks the dialogs over all groups.");
    QString missing;
    const std::optional<QStringList> gathered = overAllGroups("dialogundo", m_dialogsUndone, &missing);
    QVERIFY2(gathered, qPrintable(QStringLiteral("The group %1 left no report of its dialogs").arg(missing)));
    const QStringList &met = *gathered;
    std::printf("%s\n", qPrintable(QStringLiteral("Pressed the undo keys in %1 dialogs:").arg(met.size())));
    for (const QString &dialog : std::as_const(met))
        std::printf("  %s\n", qPrintable(dialog));
    std::fflush(stdout);
    // Every kind of dialog of the window's own a page opens: a table's axes from a button, a list
    // of channels and a colour dialog from a field; each at more places than its background.
    for (const char *kind : { "Configure Axes", "channelPickerFace: ", "colourSwatch: " }) {
        const QStringList ofKind = met.filter(QLatin1String(kind));
        QVERIFY2(!ofKind.isEmpty(), qPrintable(QStringLiteral("No dialog met: ") + QLatin1String(kind)));
        QVERIFY2(ofKind.filter(QStringLiteral(" (1 places")).size() < ofKind.size(),
                 qPrintable(QStringLiteral("Only the background of: ") + QLatin1String(kind)));
    }
}

void TestControlWalk::everyKindEnteredAgain()
{
    const QString group = walkGroup();
    WalkReport report = m_report;
    if (group == QLatin1String("summary")) {
        for (const auto &pages : pageGroups) {
            QFile file(reportFile(pages.first));
            QVERIFY2(file.open(QIODevice::ReadOnly),
                     qPrintable(QStringLiteral("The group %1 left no report").arg(pages.first)));
            report.add(QJsonDocument::fromJson(file.readAll()).object());
        }
    } else if (group != QLatin1String("all")) {
        QSKIP("The summary run checks the kinds over all groups.");
    }
    std::printf("%s\n", qPrintable(QStringLiteral("Entered %1 shown values again in another form.")
                                           .arg(report.reentered.size())));
    std::fflush(stdout);
    const QSet<QString> inUse = kindsInUse({ api::DashFunctionConfig::descriptor(),
                                             api::DashDeviceConfig::descriptor() });
    QStringList missing;
    for (const FieldKind &kind : fieldKinds) {
        const QString name = QLatin1String(kind.name);
        // A box has one form of each value: every press changes it. So has a kind a page sets
        // through a check box of its own (the startup track file).
        if (kind.editor != FieldKind::Value || name == QLatin1String("switch"))
            continue;
        if ((inUse.contains(name) || !kind.ofField) && !report.reenteredKinds.contains(name)
            && !report.boxKinds.contains(name))
            missing.append(name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Never entered again: ") + missing.join(u',')));
}

QFileDialog *TestControlWalk::saveDialogShown() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (dialog && dialog->isVisible() && dialog->acceptMode() == QFileDialog::AcceptSave)
            return dialog;
    }
    return nullptr;
}

QString TestControlWalk::saveRefused(QFileDialog *dialog, const QString &folder)
{
    const QString suffix = dialog->defaultSuffix();
    const QString file = folder + QStringLiteral("/walked")
            + (suffix.isEmpty() ? QString() : u'.' + suffix);
    TestSupport::LogCapture log;
    if (!TestSupport::chooseInFileDialog(file))
        return QStringLiteral("the save dialog did not take %1").arg(file);
    const QString shown = QDir::toNativeSeparators(folder);
    const QString reason = qt_error_string(EACCES);
    const auto told = [&] {
        for (const QString &text : log.userFailures()) {
            if (text.contains(shown) && text.contains(reason))
                return true;
        }
        return false;
    };
    if (waitForState(told))
        return QString();
    return QStringLiteral("not told which file was not written and why; told: \"%1\"")
            .arg(log.userFailures().join(QStringLiteral("\", \"")));
}

void TestControlWalk::savesIntoReadOnlyFolders_data()
{
    if (unitsRun()) {
        QTest::addColumn<QString>("key");
        QSKIP("The buttons are pressed in the groups of their pages.");
    }
    walkPage_data();
    // The window's own Save As, once over the groups: the last group walks the rest.
    if (walkGroup() == pageGroups.constLast().first || walkGroup() == QLatin1String("all"))
        QTest::newRow("Save As") << QStringLiteral("Save As");
}

void TestControlWalk::savesIntoReadOnlyFolders()
{
    QFETCH(QString, key);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString locked = home.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const auto unlock = qScopeGuard([&locked] {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Held to the folder's permissions even when the walk runs as root; the window writes its
    // files on this thread.
    const TestSupport::ScopedFilePermissionChecks permissions;
    m_pageKey = key;
    m_pageFaults.clear();
    m_selected.clear();
    QStringList saved;

    if (key == QLatin1String("Save As")) {
        QVERIFY(m_app.chooseMenuItem(QStringLiteral("fileMenu"), QStringLiteral("saveAsItem")));
        QFileDialog *dialog = nullptr;
        QVERIFY(waitForState([&] { return (dialog = saveDialogShown()) != nullptr; }));
        const QString wrong = saveRefused(dialog, locked);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        return;
    }

    QVERIFY(settle(ConfigurationPresenter::Function));
    QVERIFY(openPage(key));
    const int type = m_page->property("configType").toInt();
    QVERIFY(settle(type));
    const auto restoreOpener = qScopeGuard([] { WebBrowser::setOpener({}); });
    WebBrowser::setOpener([](const QUrl &) { return true; });

    // Presses each button once, on every tab and element the page shows, and each button of a
    // dialog a press opens; a save dialog a press shows takes a file in the locked folder.
    QSet<QString> done;
    const auto press = [&](const QStringList &presses) {
        const QString where = presses.join(QStringLiteral(" › "));
        done.insert(where);
        QString why;
        if (!pressPath(presses, &why)) {
            fault(where, why);
            return;
        }
        QCoreApplication::processEvents();
        if (QFileDialog *dialog = saveDialogShown()) {
            saved.append(where);
            const QString wrong = saveRefused(dialog, locked);
            if (!wrong.isEmpty())
                fault(where, wrong);
        }
    };
    // A button that hides others as it is pressed (Resume hides the paused panel's Save Log) is
    // pressed again once the rest are done, to show them again.
    QSet<QString> pressedAgain;
    const auto showHidden = [&] {
        // Named first: a press may make the page anew.
        QStringList names;
        for (QQuickItem *button : buttonsIn(m_page))
            names.append(buttonKey(m_page, button));
        for (const QString &name : std::as_const(names)) {
            if (pressedAgain.contains(name) || !findButton(m_page, name))
                continue;
            pressedAgain.insert(name);
            QString why;
            if (!pressPath({ name }, &why))
                continue;
            QCoreApplication::processEvents();
            closeFileDialogs();
            for (QQuickItem *shown : buttonsIn(m_page)) {
                if (!done.contains(buttonKey(m_page, shown)))
                    return true;
            }
        }
        return false;
    };
    int steps = 0;
    while (steps++ < 400) {
        QString next;
        for (QQuickItem *button : buttonsIn(m_page)) {
            const QString name = buttonKey(m_page, button);
            if (!done.contains(name)) {
                next = name;
                break;
            }
        }
        if (next.isEmpty()) {
            if (selectNext(m_page) || showHidden())
                continue;
            break;
        }
        // As in the button walk: a track file's Delete would leave no track to choose.
        if (next == QLatin1String("deleteTrackButton")) {
            done.insert(next);
            continue;
        }
        const QList<QObject *> popupsBefore = openPopups();
        press({ next });
        QStringList inner;
        if (openPopups().size() > popupsBefore.size()) {
            if (QQuickItem *dialog = popupContent()) {
                for (QQuickItem *button : buttonsIn(dialog)) {
                    const QString name = buttonKey(dialog, button);
                    if (!name.startsWith(QLatin1String("cancel")))
                        inner.append(name);
                }
            }
        }
        reshowPage();
        for (const QString &name : std::as_const(inner)) {
            press({ next, name });
            reshowPage();
        }
        settle(type);
    }
    settle(type);
    m_report.faults += m_pageFaults;
    const QString through = saved.isEmpty() ? QStringLiteral("nothing")
                                            : saved.join(QStringLiteral(", "));
    std::printf("%s\n", qPrintable(QStringLiteral("%1: saved into a read-only folder through %2")
                                           .arg(key, through)));
    std::fflush(stdout);
    QVERIFY2(m_pageFaults.isEmpty(), qPrintable(u'\n' + m_pageFaults.join(u'\n')));
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestControlWalk>(argc, argv);
}

#include "tst_controlwalk.moc"
