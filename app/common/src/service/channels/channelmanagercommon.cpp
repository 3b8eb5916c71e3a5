/*
 * Looks the channel catalogue up by name in an object's QML context, with a cached variant on top.
 */
#include "channelmanagercommon.h"

#include <QPointer>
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

ChannelManagerCommon *sharedChannelManager(QObject *object)
{
    // QPointer turns null when the catalogue is destroyed; a failed lookup also leaves it null, so
    // the next call searches again.
    static QPointer<ChannelManagerCommon> catalogue;
    if (!catalogue)
        catalogue = channelManagerFromContext(object);
    return catalogue;
}

#include "moc_channelmanagercommon.cpp"
