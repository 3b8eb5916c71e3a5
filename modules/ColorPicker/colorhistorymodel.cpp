/*
 * Keeps a newest-first list of colours as a Qt list model and mirrors it to QSettings.
 * Construction reads the stored names; after that append, clear, removeRows and setData each
 * change the list, tell the views, and then write the whole list back, so memory and settings stay
 * in step. A call that is rejected or changes nothing returns before any signal or write.
 */
#include "colorhistorymodel.h"

#include <QSettings>
#include <QStringList>

namespace {

const QString settingsGroup = QStringLiteral("ColorPicker");
const QString historyKey = QStringLiteral("history");

// QColor's own == also compares the colour spec and 16-bit channels, so a colour reloaded from its
// 8-bit hex name could differ from the one picked.
bool sameRgba(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue()
            && a.alpha() == b.alpha();
}

}

ColorHistoryModel::ColorHistoryModel(QObject *parent) : QAbstractListModel(parent)
{
    loadHistory();
}

ColorHistoryModel *ColorHistoryModel::instance()
{
    // The first call reads the settings, so the application's organization and name must be set
    // before it.
    static ColorHistoryModel history;
    return &history;
}

void ColorHistoryModel::setHistorySize(int historySize)
{
    if (historySize == m_historySize)
        return;
    m_historySize = historySize;
    emit historySizeChanged();
}

void ColorHistoryModel::append(const QColor &newColor)
{
    if (!newColor.isValid())
        return;
    const QColor color = newColor.toRgb();

    for (int row = 0; row < m_history.size(); ++row) {
        if (!sameRgba(m_history.at(row), color))
            continue;
        // Already newest: nothing to save, and beginMoveRows refuses to move a row onto itself.
        if (row == 0)
            return;
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), 0);
        m_history.move(row, 0);
        endMoveRows();
        saveHistory();
        return;
    }

    // A cap below 1 would otherwise remove from an empty list.
    if (m_history.size() >= m_historySize && !m_history.isEmpty()) {
        // With a cap of 20 and 20 rows, row 19 goes and the insert below brings the count back to
        // 20.
        const int last = int(m_history.size()) - 1;
        beginRemoveRows(QModelIndex(), last, last);
        m_history.removeLast();
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, 0);
    m_history.prepend(color);
    endInsertRows();
    saveHistory();
}

void ColorHistoryModel::clear()
{
    beginResetModel();
    m_history.clear();
    endResetModel();
    saveHistory();
}

bool ColorHistoryModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // With 5 rows, row 3 and count 2 pass, while count 3 fails as 6 exceeds 5. Widening the sum to
    // qsizetype keeps a huge count from overflowing int on 64-bit platforms.
    if (parent.isValid() || count < 1 || row < 0 || row >= m_history.size()
        || qsizetype(row) + count > m_history.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_history.remove(row, count);
    endRemoveRows();
    saveHistory();
    return true;
}

bool ColorHistoryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.parent().isValid()
        || index.row() >= m_history.size())
        return false;
    const QColor color = value.value<QColor>();
    // Something that names no colour would be saved as one.
    if (!color.isValid() || color == m_history.at(index.row()))
        return false;
    m_history[index.row()] = color;
    emit dataChanged(index, index);
    saveHistory();
    return true;
}

QVariant ColorHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_history.size() || role != ColorRole)
        return {};
    return m_history.at(index.row());
}

Qt::ItemFlags ColorHistoryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

int ColorHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_history.size());
}

QHash<int, QByteArray> ColorHistoryModel::roleNames() const
{
    return { { ColorRole, "colorRole" } };
}

void ColorHistoryModel::loadHistory()
{
    beginResetModel();
    m_history.clear();
    QSettings settings;
    settings.beginGroup(settingsGroup);
    const QStringList names = settings.value(historyKey).toStringList();
    for (const QString &name : names) {
        const QColor color(name);
        // A name that doesn't parse is dropped and the others keep their order.
        if (color.isValid())
            m_history.append(color.toRgb());
    }
    endResetModel();
}

void ColorHistoryModel::saveHistory() const
{
    QStringList names;
    names.reserve(m_history.size());
    // HexArgb keeps the alpha that plain name() drops: opaque red is saved as #ffff0000.
    for (const QColor &color : m_history)
        names.append(color.name(QColor::HexArgb));
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(historyKey, names);
    settings.endGroup();
    settings.sync();
}

#include "moc_colorhistorymodel.cpp"
