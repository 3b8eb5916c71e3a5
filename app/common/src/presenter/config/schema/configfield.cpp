/*
 * Keeps one control's view of a document field in step with its root. describe() works out what
 * follows from the path and the message type (info, whether a rule applies, whether it is a
 * number), and read() works out what follows from the document (value, presence, shown value,
 * problem, bounds). read() relies on what describe() left behind, so a new root, message or path
 * runs both in that order, while a data change or a language change runs read() alone.
 */
#include "configfield.h"

#include "configrules.h"
#include "configschema.h"
#include "languagechanges.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QColor>

namespace {

using google::protobuf::FieldDescriptor;

// A value as a field of the type stores it, converted as an edit converts it.
QVariant storedForm(const FieldDescriptor *field, const QVariant &value)
{
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return value.toDouble();
    case FieldDescriptor::CPPTYPE_FLOAT:
        // Rounds to single precision before widening, so 0.1 typed as a double and 0.1 read back
        // from a float field both become 0.10000000149011612 and compare equal.
        return double(value.toFloat());
    case FieldDescriptor::CPPTYPE_INT64:
        return value.toLongLong();
    case FieldDescriptor::CPPTYPE_UINT64:
        return value.toULongLong();
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_ENUM:
        return value.toInt();
    case FieldDescriptor::CPPTYPE_UINT32:
        return value.toUInt();
    case FieldDescriptor::CPPTYPE_BOOL:
        return value.toBool();
    case FieldDescriptor::CPPTYPE_STRING:
        return value.toString();
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
    return {};
}

// Colours by what they are: "#FF8800" is "#ff8800", and none is drawn black.
bool sameColour(const QString &a, const QString &b)
{
    const QColor first = a.isEmpty() ? QColor(Qt::black) : QColor(a);
    const QColor second = b.isEmpty() ? QColor(Qt::black) : QColor(b);
    // An invalid QColor still yields an rgba() value, so a text that names no colour is compared
    // as text instead of passing for a real colour.
    if (!first.isValid() || !second.isValid())
        return a == b;
    // Alpha takes part, so "#80ff0000" and "#ff0000" differ.
    return first.rgba() == second.rgba();
}

}

ConfigField::ConfigField(QObject *parent) : QObject(parent)
{
    // A problem is told in the language of the moment it was found: say it again in the new one.
    if (LanguageChanges *languages = LanguageChanges::instance())
        connect(languages, &LanguageChanges::changed, this, &ConfigField::read);
}

ConfigField::~ConfigField() = default;

ConfigRoot *ConfigField::root() const
{
    return m_root;
}

void ConfigField::setRoot(ConfigRoot *root)
{
    // A false result ends the call before a connection is made or a signal sent.
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (root) {
        // A field is one value: re-reading it is cheaper than working out which changes concern
        // it, and every change that moves or replaces what it names is then followed for free.
        connect(root, &ConfigRoot::messageChanged, this, [this] {
            // The path may lead to another field in the new message, and read() uses the fallback,
            // rule and number facts that describe() refreshes.
            describe();
            read();
        });
        connect(root, &ConfigRoot::dataChanged, this, &ConfigField::read);
        connect(root, &ConfigRoot::endInsertRows, this, &ConfigField::read);
        connect(root, &ConfigRoot::endRemoveRows, this, &ConfigField::read);
    }
    emit rootChanged(root);
    // Runs for a null root too: the info empties, the value turns invalid and the bounds go back
    // to the widest range.
    describe();
    read();
}

QString ConfigField::path() const
{
    return m_path;
}

QVariant ConfigField::value() const
{
    return m_value;
}

bool ConfigField::valid() const
{
    return m_valid;
}

bool ConfigField::present() const
{
    return m_present;
}

QVariant ConfigField::shownValue() const
{
    return m_shownValue;
}

bool ConfigField::holds(const QVariant &value) const
{
    // False means "differs", so a field that cannot be read does not hold back a write.
    if (!m_root || !m_root->hasMessage() || !m_valid)
        return false;
    const ConfigSchema::Location location =
            ConfigSchema::locate(m_root->message()->GetDescriptor(), m_path);
    const FieldDescriptor *field = location.field;
    // A list named as a whole and a message have no single stored form to compare; "list[2]" of a
    // number field does.
    if (!field || (field->is_repeated() && !location.element)
        || field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
        return false;
    // Must come before the comparison by type, which would see "#FF8800" and "#ff8800" as
    // different texts.
    if (kind() == QLatin1String("colour"))
        return sameColour(value.toString(), m_shownValue.toString());
    // Compares with the shown value, not the held one: with a fallback of 5 on show and 0 held,
    // entering 5 counts as no change.
    return storedForm(field, value) == storedForm(field, m_shownValue);
}

QVariantMap ConfigField::info() const
{
    return m_info;
}

QString ConfigField::label() const
{
    return m_info.value(QStringLiteral("label")).toString();
}

QString ConfigField::kind() const
{
    return m_info.value(QStringLiteral("kind")).toString();
}

QString ConfigField::problem() const
{
    return m_problem;
}

double ConfigField::minimum() const
{
    return m_minimum;
}

double ConfigField::maximum() const
{
    return m_maximum;
}

bool ConfigField::ranged() const
{
    return m_ranged;
}

bool ConfigField::set_path(const QString &path)
{
    if (m_path == path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    describe();
    read();
    return true;
}

void ConfigField::describe()
{
    QVariantMap info;
    // Cleared first, so a path that leads to no field leaves neither flag set from the previous
    // one.
    m_ruled = false;
    m_numeric = false;
    if (m_root && m_root->hasMessage()) {
        const ConfigSchema::Location location =
                ConfigSchema::locate(m_root->message()->GetDescriptor(), m_path);
        if (location.field)
            info = ConfigSchema::describe(location.field, m_path);
        // Called outside the check above because hasRule() answers false for a null field.
        m_ruled = ConfigRules::hasRule(location.field);
        if (const google::protobuf::FieldDescriptor *field = location.field) {
            using google::protobuf::FieldDescriptor;
            switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
            case FieldDescriptor::CPPTYPE_INT64:
            case FieldDescriptor::CPPTYPE_UINT32:
            case FieldDescriptor::CPPTYPE_UINT64:
            case FieldDescriptor::CPPTYPE_DOUBLE:
            case FieldDescriptor::CPPTYPE_FLOAT:
                // A list of numbers has bounds to read only when the path picks one element.
                // Enumerations fall to the default and stay without bounds.
                m_numeric = !field->is_repeated() || location.element;
                break;
            default:
                break;
            }
        }
    }
    // Both flags are already up to date here, so this return skips only the info and its signal.
    if (info == m_info)
        return;
    m_info = info;
    emit infoChanged();
}

void ConfigField::read()
{
    QVariant value;
    if (m_root && m_root->hasMessage() && !m_path.isEmpty())
        value = ProtobufReflection::toQmlValue(ProtobufReflection::readValue(*m_root->message(), m_path));
    const bool valid = value.isValid();
    // Compare by type as well: a value that reads the same in another type is a new value to QML.
    if (value.metaType() != m_value.metaType() || value != m_value) {
        // Each signal goes out before the later members are worked out, so a slot called directly
        // from valueChanged still sees the previous shown value, problem and bounds.
        m_value = value;
        emit valueChanged(m_value);
    }
    if (valid != m_valid) {
        m_valid = valid;
        emit validChanged(m_valid);
    }
    const bool present = m_root && m_root->hasMessage()
            && ProtobufReflection::holderPresent(*m_root->message(), m_path);
    if (present != m_present) {
        m_present = present;
        emit presentChanged(m_present);
    }
    const auto fallback = m_info.constFind(QStringLiteral("fallback"));
    // The fallback counts only while the holding message is absent: with a fallback of 5 the page
    // shows 5, and once the message is there with 0 it shows 0.
    const QVariant shown = !m_present && fallback != m_info.constEnd() ? *fallback : m_value;
    if (shown.metaType() != m_shownValue.metaType() || shown != m_shownValue) {
        m_shownValue = shown;
        emit shownValueChanged();
    }
    // A rule may read the fields beside this one, so it is checked on every change.
    const QString problem = m_ruled && m_root && m_root->hasMessage()
            ? ConfigRules::problem(*m_root->message(), m_path)
            : QString();
    if (problem != m_problem) {
        m_problem = problem;
        emit problemChanged(m_problem);
    }
    // A bound may follow the fields beside this one as well.
    ConfigRules::Bounds bounds { -std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::max() };
    // Anything but a single number keeps the full double range set above, with ranged false.
    if (m_numeric && m_root && m_root->hasMessage())
        bounds = ConfigRules::bounds(*m_root->message(), m_path);
    // The three share one signal, so all are stored before it is sent.
    if (bounds.lowest != m_minimum || bounds.highest != m_maximum || bounds.ranged != m_ranged) {
        m_minimum = bounds.lowest;
        m_maximum = bounds.highest;
        m_ranged = bounds.ranged;
        emit boundsChanged();
    }
}

#include "moc_configfield.cpp"
