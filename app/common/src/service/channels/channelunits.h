#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>

class ChannelManager;

/// A value of one channel as the user sees it: in the unit the user chose for the channel (File ›
/// Channel Preferences), at the decimal places the catalogue gives it there, while documents hold
/// every value in the channel's base unit. A difference of two values (`delta`) converts without
/// the unit's offset. Without a channel, or for one the catalogue does not hold, values pass
/// unchanged, no unit is shown and no places are given.
///
/// It follows the catalogue through connections of its own, made once it is created in a QML
/// context that publishes the catalogue: nothing it follows is a binding that could miss.
/// `unitChanged` tells of every change of what it shows, its conversions included.
class ChannelUnits : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
    Q_PROPERTY(bool delta READ delta WRITE setDelta NOTIFY deltaChanged)
    Q_PROPERTY(bool active READ active NOTIFY unitChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY unitChanged)
    /// The decimal places of the channel in the user's unit; -1 while not active.
    Q_PROPERTY(int places READ places NOTIFY unitChanged)

public:
    explicit ChannelUnits(QObject *parent = nullptr);
    ~ChannelUnits() override;

    int channelId() const { return m_channelId; }
    void setChannelId(int channelId);
    bool delta() const { return m_delta; }
    void setDelta(bool delta);

    bool active() const;
    QString symbol() const;
    int places() const;

    /// Base unit to the user's unit.
    Q_INVOKABLE double toShown(double stored) const;
    /// The user's unit to the base unit.
    Q_INVOKABLE double toStored(double shown) const;

    /// Follows this catalogue rather than the one of its QML context.
    void setCatalogue(ChannelManager *catalogue);

    void classBegin() override;
    void componentComplete() override;

signals:
    void channelIdChanged(int channelId);
    void deltaChanged(bool delta);
    void unitChanged();

private:
    void follow(ChannelManager *catalogue);
    void changedFor(quint32 id);

    QPointer<ChannelManager> m_catalogue;
    QMetaObject::Connection m_connections[4];
    int m_channelId = 0;
    bool m_delta = false;
};
