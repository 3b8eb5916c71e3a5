/*
 * Keeps the transcript as a flat list that changes in three ways: a line is added at the end, the
 * oldest is dropped, or all go at once. Each change sits between the matching begin and end calls,
 * which attached views need to keep their rows in step with the list.
 */
#include "serialconsolelinemodel.h"

SerialConsoleLineModel::SerialConsoleLineModel(QObject *parent) : QAbstractListModel(parent) { }

int SerialConsoleLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SerialConsoleLineModel::data(const QModelIndex &index, int role) const
{
    // This also turns away rows past the end and indexes of another model, so at() below stays in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SerialConsoleLine &line = m_rows.at(index.row());
    if (role == LineTextRole)
        return line.lineText;
    if (role == LineDirectionRole)
        return line.lineDirection;
    return {};
}

QHash<int, QByteArray> SerialConsoleLineModel::roleNames() const
{
    return { { LineTextRole, "lineText" }, { LineDirectionRole, "lineDirection" } };
}

void SerialConsoleLineModel::appendLine(const QString &text, int direction)
{
    // The removal must be finished before the insertion starts, because the new row number comes
    // from the size: with 500 lines, row 0 goes, 499 remain and the new line becomes row 499.
    if (m_rows.size() >= MaxRows) {
        beginRemoveRows({}, 0, 0);
        m_rows.removeFirst();
        endRemoveRows();
    }
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.append({ text, direction });
    endInsertRows();
}

void SerialConsoleLineModel::clear()
{
    // An empty list would give a last row of -1, which is not a valid range for beginRemoveRows().
    if (m_rows.isEmpty())
        return;
    // Taken out as rows: a view keeps its own, and drops those it was still making with them.
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows.clear();
    endRemoveRows();
}

#include "moc_serialconsolelinemodel.cpp"
