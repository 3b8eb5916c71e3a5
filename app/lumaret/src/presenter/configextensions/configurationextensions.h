#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

class ConfigurationPresenter;

namespace google::protobuf {
class Message;
}

/// Brings every display configuration that is mounted into the shape the editor and the display
/// expect (the hardware buses, their status summary, groups built from obsolete lists, no stray
/// user channels or duplicate logged channels), and keeps the legacy CAN message lists of the
/// mounted document in group-name order.
class ConfigurationExtensions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList canMessageGroupNames READ canMessageGroupNames NOTIFY
                       canMessageGroupNamesChanged)

public:
    explicit ConfigurationExtensions(ConfigurationPresenter *presenter, QObject *parent = nullptr);
    ~ConfigurationExtensions() override;

    /// The distinct group names of the legacy CAN message lists, sorted, the empty name last.
    QStringList canMessageGroupNames() const;

    /// Puts one legacy list of one bus into group-name order; true when the order changed.
    bool sortCanBusMessages(int busIndex, bool isTxNotRx);
    void sortAllCanBusMessages();
    void updateCanMessageGroupNames();
    /// The position of a legacy message by group and name, or -1.
    Q_INVOKABLE int indexOfCanBusMessage(int busIndex, bool isTxNotRx, const QString &groupName,
                                         const QString &name);

public slots:
    /// Keeps a legacy list sorted after an edit inside it.
    void checkCanBusMessageChanges(const QString &path);

signals:
    void canMessageGroupNamesChanged(const QStringList &canMessageGroupNames);

private:
    static void applyHardwareDefaults(std::shared_ptr<google::protobuf::Message> document);
    static void migrateObsoleteGroups(std::shared_ptr<google::protobuf::Message> document);
    static void removeInvalidUserChannels(std::shared_ptr<google::protobuf::Message> document);
    static void deduplicateLoggerChannels(std::shared_ptr<google::protobuf::Message> document);

    QStringList m_canMessageGroupNames;
    ConfigurationPresenter *m_presenter;
};
