#include "channelmanagercommon.h"

#include <QQmlContext>
#include <QQmlEngine>

ChannelManagerCommon *channelManagerFromContext(QObject *object)
{
    QQmlContext *context = object ? QQmlEngine::contextForObject(object) : nullptr;
    if (!context)
        return nullptr;
    return qobject_cast<ChannelManagerCommon *>(
            context->contextProperty(QStringLiteral("channelManager")).value<QObject *>());
}

#include "moc_channelmanagercommon.cpp"
