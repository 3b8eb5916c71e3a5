#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>

/// The colours recently confirmed in the colour picker, newest first, kept in the settings.
class ColorHistoryModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int historySize READ historySize WRITE setHistorySize NOTIFY historySizeChanged)

public:
    enum Role { ColorRole = 257 };

    /// Loads the stored history.
    explicit ColorHistoryModel(QObject *parent = nullptr);

    /// The one history of the process, made on first use and never owned by a QML engine.
    static ColorHistoryModel *instance();

    int historySize() const { return m_historySize; }
    void setHistorySize(int historySize);

    /// Puts the colour first: an equal entry moves to the front, a new one may push out the
    /// oldest.
    Q_INVOKABLE void append(const QColor &newColor);
    Q_INVOKABLE void clear();

    Q_INVOKABLE bool removeRows(int row, int count,
                                const QModelIndex &parent = QModelIndex()) override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void historySizeChanged();

private:
    void loadHistory();
    void saveHistory() const;

    QList<QColor> m_history;
    int m_historySize = 20;
};
