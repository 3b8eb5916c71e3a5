#pragma once

#include "realtimechanneldata.h"
#include "tavrelid.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

/// One channel of the realtime value store for a page: its latest value, the value as the user
/// sees it, its units and whether it is stale or timed out.
class RealtimeChannelValueModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RealtimeChannelData *realTimeDataSource READ realTimeDataSource WRITE
                       set_realTimeDataSource NOTIFY realTimeDataSourceChanged)
    // TavrelId::Raw, spelled out for the QML type information.
    Q_PROPERTY(quint32 channelId READ channelId WRITE set_channelId NOTIFY channelIdChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString displayValue READ displayValue NOTIFY displayValueChanged)
    Q_PROPERTY(QString units READ units NOTIFY unitsChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool stale READ stale NOTIFY staleChanged)
    Q_PROPERTY(bool timedOut READ timedOut NOTIFY timedOutChanged)

public:
    explicit RealtimeChannelValueModel(QObject *parent = nullptr);

    RealtimeChannelData *realTimeDataSource() const { return m_realTimeDataSource; }
    TavrelId::Raw channelId() const { return m_channelId; }
    QVariant value() const { return m_value; }
    QString displayValue() const { return m_displayValue; }
    QString units() const { return m_units; }
    bool valid() const { return m_valid; }
    bool stale() const { return m_stale; }
    bool timedOut() const { return m_timedOut; }

signals:
    void realTimeDataSourceChanged(RealtimeChannelData *realTimeDataSource);
    void channelIdChanged(TavrelId::Raw channelId);
    void valueChanged(const QVariant &value);
    void displayValueChanged(const QString &displayValue);
    void unitsChanged(const QString &units);
    void validChanged(bool valid);
    void staleChanged(bool stale);
    void timedOutChanged(bool timedOut);

public slots:
    bool set_realTimeDataSource(RealtimeChannelData *realTimeDataSource);
    bool set_channelId(TavrelId::Raw channelId);

private slots:
    void updateChannelValue();
    void updateChannelStatus();
    void updateUnits();
    void channelManagerChannelUnitsChanging(TavrelId id);

private:
    void setValue(const QVariant &value);
    void setDisplayValue(const QString &displayValue);
    void setUnits(const QString &units);
    void setValid(bool valid);
    void setStale(bool stale);
    void setTimedOut(bool timedOut);

    // A store deleted before its views leaves them without one rather than dangling.
    QPointer<RealtimeChannelData> m_realTimeDataSource;
    TavrelId::Raw m_channelId = 0;
    QVariant m_value;
    QString m_displayValue;
    QString m_units;
    bool m_valid = false;
    bool m_stale = false;
    bool m_timedOut = false;
};
