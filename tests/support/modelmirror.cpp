/*
 * Keeps a second copy of a model's rows, read in full at construction and then patched by the
 * handlers connected there. Each handler repeats on the copy what its signal announced, reading
 * new cell values from the model at that moment. A test changes the model, then asks for the
 * difference, which reads the whole model afresh and compares.
 */
#include "modelmirror.h"

#include <QDebug>

namespace TestSupport {

ModelMirror::ModelMirror(QAbstractItemModel *model) : m_model(model)
{
    m_rows = readAll();
    // A reset or layout change names no rows, so all are read again; an unannounced change made
    // before it no longer shows.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_rows = readAll(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { m_rows = readAll(); });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                // Ascending order matters: each insert puts its row at its final index, so the
                // next index fits both copy and model.
                for (int row = first; row <= last; ++row)
                    m_rows.insert(row, readRow(row));
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                m_rows.remove(first, last - first + 1);
            });
    connect(model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                const QList<Row> moved = m_rows.mid(first, last - first + 1);
                m_rows.remove(first, moved.size());
                // Qt gives the destination as counted before the move. Moving rows 1 to 2 of five
                // to 5 leaves three rows, so they go in at 3; a move upwards needs no shift.
                const int at = to > first ? to - int(moved.size()) : to;
                for (int i = 0; i < moved.size(); ++i)
                    m_rows.insert(at + i, moved[i]);
            });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                   const QList<int> &roles) { refresh(topLeft.row(), bottomRight.row(), roles); });
}

ModelMirror::Row ModelMirror::readRow(int row) const
{
    Row cells;
    const QModelIndex index = m_model->index(row, 0);
    const QList<int> roles = m_model->roleNames().keys();
    for (const int role : roles)
        cells.insert(role, m_model->data(index, role));
    return cells;
}

QList<ModelMirror::Row> ModelMirror::readAll() const
{
    QList<Row> rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows.append(readRow(row));
    return rows;
}

void ModelMirror::refresh(int first, int last, const QList<int> &roles)
{
    for (int row = first; row <= last && row < m_rows.size(); ++row) {
        const Row now = readRow(row);
        if (roles.isEmpty()) {
            m_rows[row] = now;
            continue;
        }
        // Only the roles named are taken over, so a changed role the signal left out stays old and
        // is reported.
        for (const int role : roles)
            m_rows[row].insert(role, now.value(role));
    }
}

QString ModelMirror::difference() const
{
    const QList<Row> now = readAll();
    // Equal sizes also keep the row index below within the copy.
    if (now.size() != m_rows.size())
        return QStringLiteral("announced %1 rows, the model has %2").arg(m_rows.size()).arg(now.size());
    const QHash<int, QByteArray> names = m_model->roleNames();
    for (int row = 0; row < now.size(); ++row) {
        for (auto it = now[row].cbegin(); it != now[row].cend(); ++it) {
            const QVariant announced = m_rows[row].value(it.key());
            if (announced != it.value()) {
                QString text;
                QDebug(&text) << "row" << row << "role" << names.value(it.key()) << "announced"
                              << announced << "now" << it.value();
                return text;
            }
        }
    }
    return QString();
}

}
