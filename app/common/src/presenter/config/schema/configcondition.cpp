#include "configcondition.h"

#include "configrules.h"
#include "protobufreflection.h"

ConfigCondition::ConfigCondition(QObject *parent) : QObject(parent)
{
}

void ConfigCondition::setRoot(ConfigRoot *root)
{
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (root) {
        // A condition reads a field or two: deciding it again is cheaper than working out which
        // changes concern them, and a change that moves what the path names is followed for free.
        connect(root, &ConfigRoot::messageChanged, this, &ConfigCondition::decide);
        connect(root, &ConfigRoot::dataChanged, this, &ConfigCondition::decide);
        connect(root, &ConfigRoot::endInsertRows, this, &ConfigCondition::decide);
        connect(root, &ConfigRoot::endRemoveRows, this, &ConfigCondition::decide);
    }
    emit rootChanged();
    decide();
}

void ConfigCondition::setMessagePath(const QString &path)
{
    if (m_messagePath == path)
        return;
    m_messagePath = path;
    emit messagePathChanged();
    decide();
}

void ConfigCondition::setCondition(const QVariant &condition)
{
    if (m_condition.metaType() == condition.metaType() && m_condition == condition)
        return;
    m_condition = condition;
    emit conditionChanged();
    decide();
}

void ConfigCondition::decide()
{
    bool holds = true;
    if (m_condition.isValid() && !m_condition.isNull()) {
        const google::protobuf::Message *document =
                m_root && m_root->hasMessage() ? m_root->message() : nullptr;
        // A field of the message, or with "../" of the messages above it, read as a control of
        // the page reads it.
        const QString beside = m_messagePath.isEmpty() ? QStringLiteral("x")
                                                       : m_messagePath + QStringLiteral(".x");
        holds = ConfigRules::holds(m_condition, [&](const QString &field) {
            if (!document)
                return QVariant();
            return ProtobufReflection::toQmlValue(ProtobufReflection::readValue(
                    *document, ConfigRules::relativePath(beside, field)));
        });
    }
    if (holds == m_holds)
        return;
    m_holds = holds;
    emit holdsChanged();
}

#include "moc_configcondition.cpp"
