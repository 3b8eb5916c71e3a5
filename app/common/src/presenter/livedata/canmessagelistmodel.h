#pragma once

#include <atomic>

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

/// The CAN monitor's table: one row per identifier seen on each bus, ordered by bus name and
/// then identifier, with the latest data bytes and, per byte, whether it changed with the
/// latest frame.
///
/// Frames reach it from the data-stream thread through `queueMessage`, which keeps at most one
/// pending frame per identifier and one hand-over to the GUI thread in flight: a full bus can
/// outrun the GUI thread without growing memory, and what the table shows stays true (the
/// latest bytes, changes against the frame before them, every identifier).
class CanMessageListModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QStringList devices READ devices NOTIFY devicesChanged)

public:
    static constexpr int MaxRowsPerDevice = 512;
    static constexpr int ColumnCount = 10;

    enum Role { ValueRole = Qt::UserRole, ChangedRole, IsNumberRole };

    explicit CanMessageListModel(QObject *parent = nullptr);

    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    int count() const { return int(m_rows.size()); }
    QStringList devices() const { return m_deviceRowCounts.keys(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Takes a frame on any thread; it reaches the table on the model's thread. A frame for an
    /// identifier that already waits replaces it.
    void queueMessage(const QString &device, int address, const QList<uint> &data);
    /// Frames taken by `queueMessage`, and of them those that a later frame of the same
    /// identifier replaced before the table saw them.
    quint64 framesQueued() const { return m_framesQueued; }
    quint64 framesCoalesced() const { return m_framesCoalesced; }

signals:
    void pausedChanged();
    void countChanged();
    void devicesChanged();

public slots:
    void addMessage(const QString &device, int address, const QList<uint> &data);
    void clearMessages();

private:
    struct Item
    {
        uint value = 0;
        bool changed = false;
    };
    struct Row
    {
        QString device;
        int address = 0;
        QList<Item> items;
    };
    struct Pending
    {
        QString device;
        int address = 0;
        QList<uint> latest;
        QList<uint> previous; ///< the frame before latest, when it too was pending
        bool hasPrevious = false;
    };

    /// The table's part of a frame; changes are judged against previous when given, else
    /// against the row's stored bytes.
    void applyMessage(const QString &device, int address, const QList<uint> &data,
                      const QList<uint> *previous);
    void takeQueued();
    bool hasRow(const QString &device, int address) const;

    bool m_paused = false;
    QList<Row> m_rows;
    QMap<QString, int> m_deviceRowCounts;

    // The hand-over from the stream thread, guarded by m_queueMutex.
    QMutex m_queueMutex;
    QList<Pending> m_pending;
    QHash<QPair<QString, int>, qsizetype> m_pendingIndex;
    // Identifiers let through per device: those with rows, or on their way to one. No more than
    // a device's rows, so the table would drop any other identifier anyway.
    QHash<QString, QSet<int>> m_admitted;
    bool m_takeScheduled = false;
    std::atomic<bool> m_intakePaused { false };
    std::atomic<quint64> m_framesQueued { 0 };
    std::atomic<quint64> m_framesCoalesced { 0 };
};
