#pragma once

#include <QAbstractItemModel>
#include <QList>

#include <algorithm>
#include <functional>
#include <utility>

/// Changes the rows of a flat list model as rows, never all at once. New rows keep the rows the
/// old and the new share at their start and at their end, each changed where its data differs,
/// and take out and put in the rows between; a model that reads its rows from elsewhere changes
/// the rows at its end. A view of such a model keeps the rows it made: a reset would have it drop
/// them all, the ones it is still making ahead of those it shows too, which Qt Quick cannot take
/// back at a place the model no longer has ("DelegateModel::cancel: index out range"). A model
/// that changes its rows so declares `friend struct RowChanges;`.
struct RowChanges
{
    /// Makes the model's `held` rows hold `fresh`: `same(a, b)` tells whether two rows stand for
    /// one element, which keeps its row; `equal(a, b)` whether a kept row's data stayed as it was.
    template <typename Model, typename Row, typename Same, typename Equal>
    static void replaceRows(Model &model, QList<Row> &held, QList<Row> fresh, Same same, Equal equal)
    {
        const qsizetype before = held.size();
        const qsizetype after = fresh.size();
        qsizetype start = 0;
        while (start < before && start < after && same(held.at(start), fresh.at(start)))
            ++start;
        qsizetype end = 0;
        while (end < before - start && end < after - start
               && same(held.at(before - 1 - end), fresh.at(after - 1 - end)))
            ++end;
        // The kept rows whose data changed, by their rows once the rows between have changed.
        QList<bool> changed(after, false);
        for (qsizetype row = 0; row < start; ++row)
            changed[row] = !equal(held.at(row), fresh.at(row));
        for (qsizetype k = 0; k < end; ++k)
            changed[after - 1 - k] = !equal(held.at(before - 1 - k), fresh.at(after - 1 - k));
        const qsizetype removed = before - start - end;
        const qsizetype inserted = after - start - end;
        if (removed > 0) {
            model.beginRemoveRows(QModelIndex(), int(start), int(start + removed - 1));
            held.remove(start, removed);
            model.endRemoveRows();
        }
        if (inserted > 0) {
            model.beginInsertRows(QModelIndex(), int(start), int(start + inserted - 1));
            held = std::move(fresh);
            model.endInsertRows();
        } else {
            held = std::move(fresh);
        }
        for (qsizetype row = 0; row < after; ++row) {
            if (!changed.at(row))
                continue;
            qsizetype last = row;
            while (last + 1 < after && changed.at(last + 1))
                ++last;
            emit model.dataChanged(model.index(int(row), 0), model.index(int(last), 0));
            row = last;
        }
    }

    /// For a model that reads its rows from elsewhere: its `before` rows become `after` rows as
    /// `apply` changes what it reads, rows taken out or put in at its end; the rows it keeps have
    /// changed their data.
    template <typename Model>
    static void resizeRows(Model &model, int before, int after, const std::function<void()> &apply)
    {
        if (after < before) {
            model.beginRemoveRows(QModelIndex(), after, before - 1);
            apply();
            model.endRemoveRows();
        } else if (after > before) {
            model.beginInsertRows(QModelIndex(), before, after - 1);
            apply();
            model.endInsertRows();
        } else {
            apply();
        }
        const int kept = std::min(before, after);
        if (kept > 0)
            emit model.dataChanged(model.index(0, 0), model.index(kept - 1, 0));
    }
};
