#include "configroot.h"

#include <utility>

#include <google/protobuf/message.h>

ConfigRoot::ConfigRoot(int type, const QString &packageName,
                       const google::protobuf::EnumDescriptor *descriptorAnchor, QObject *parent)
    : QObject(parent), m_packageName(packageName), m_descriptorAnchor(descriptorAnchor),
      m_type(type)
{
}

ConfigRoot::~ConfigRoot() = default;

void ConfigRoot::setMessage(std::shared_ptr<google::protobuf::Message> message)
{
    // The models bound to the root learn of the change one after another, and a view that one
    // of them resets may ask another that has not heard yet: the old document lives until all
    // have heard.
    const std::shared_ptr<google::protobuf::Message> previous = std::exchange(m_message, std::move(message));
    emit messageChanged();
}

void ConfigRoot::clear()
{
    const std::shared_ptr<google::protobuf::Message> previous = std::exchange(m_message, nullptr);
    emit messageChanged();
}

google::protobuf::Message *ConfigRoot::message() const
{
    return m_message.get();
}

std::shared_ptr<google::protobuf::Message> ConfigRoot::sharedMessage() const
{
    return m_message;
}

google::protobuf::Message *ConfigRoot::requireMessage() const
{
    Q_ASSERT(m_message);
    return m_message.get();
}

bool ConfigRoot::hasMessage() const
{
    return bool(m_message);
}

int ConfigRoot::type() const
{
    return m_type;
}

QString ConfigRoot::packageName() const
{
    return m_packageName;
}

const google::protobuf::EnumDescriptor *ConfigRoot::descriptorAnchor() const
{
    return m_descriptorAnchor;
}

bool ConfigRoot::rebind(QPointer<ConfigRoot> &current, ConfigRoot *next, QObject *listener)
{
    if (current == next)
        return false;
    if (current)
        QObject::disconnect(current, nullptr, listener, nullptr);
    current = next;
    return true;
}

#include "moc_configroot.cpp"
