/*
 * Exposes the declared properties of a list's elements as model roles, so that a view can read and
 * edit an element without code written for its type. Access by index and access by role name both
 * end in data and setData, which find the property through propertyOf. Writing depends on the kind
 * of element: a QObject is written in place and announced with dataChanged, while an edit to a
 * gadget goes out as changeRequested and leaves the list as it is.
 */
#pragma once

#include "listmodelsignals.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

#include <type_traits>

/// A list model over elements of one meta-described type T, a QObject subclass (gadget 0) or a
/// gadget (gadget 1). Its roles are T's own properties, 256 onwards in declaration order. It owns
/// the elements in its list; the owner fills the list between beginResetModel and endResetModel.
template<typename T, int gadget>
class ListModel : public ListModelSignals
{
    static_assert(gadget == 0 || gadget == 1);
    static_assert(gadget == 1 || std::is_base_of_v<QObject, T>,
                  "a non-gadget element must be a QObject");

public:
    static constexpr int FirstRole = Qt::UserRole;

    using ListModelSignals::ListModelSignals;
    ~ListModel() override
    {
        // The list may hold null entries, which data and setData allow for too; deleting a null
        // pointer does nothing.
        for (T *element : std::as_const(m_elements))
            delete element;
    }

    using ListModelSignals::beginResetModel;
    using ListModelSignals::endResetModel;

    /// The elements in row order. An element removed from here is no longer the model's.
    QList<T *> &elements() { return m_elements; }
    const QList<T *> &elements() const { return m_elements; }

    int rowCount(const QModelIndex & = QModelIndex()) const override
    {
        return int(m_elements.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QMetaProperty property = propertyOf(index, role);
        if (!property.isValid())
            return {};
        const T *element = m_elements.at(index.row());
        if (!element)
            return {};
        if constexpr (gadget == 1)
            return property.readOnGadget(element);
        else
            return property.read(element);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        const QMetaProperty property = propertyOf(index, role);
        if (!property.isValid())
            return false;
        // The request names the row and the property, not the role number. False tells the caller
        // that this method stored nothing, even when a receiver of the signal applies the change
        // at once.
        if constexpr (gadget == 1) {
            emit changeRequested(index.row(), QString::fromLatin1(property.name()), value);
            return false;
        } else {
            T *element = m_elements.at(index.row());
            if (!element || !property.write(element, value))
                return false;
            // The empty role list means that any role may have changed, which also covers
            // properties computed from the written one.
            emit dataChanged(index, index, {});
            return true;
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // The root is no item: it takes no edit.
        if (!index.isValid())
            return ListModelSignals::flags(index);
        return ListModelSignals::flags(index) | Qt::ItemIsEditable;
    }

    QHash<int, QByteArray> roleNames() const override { return sharedRoleNames(); }

    // A row outside the list yields an invalid index, which propertyOf refuses, so the result is
    // false just as for an unknown name.
    bool setRowRoleData(int rowIndex, const QVariant &value, const QString &roleName) override
    {
        const int role = roleOf(roleName);
        if (role < 0)
            return false;
        return setData(index(rowIndex, 0), value, role);
    }

    QVariant getRowRoleData(int rowIndex, const QString &roleName) override
    {
        const int role = roleOf(roleName);
        if (role < 0)
            return {};
        return data(index(rowIndex, 0), role);
    }

protected:
    QList<T *> m_elements;

private:
    static const QHash<int, QByteArray> &sharedRoleNames()
    {
        // Built on first use, once per template instantiation. Starting at propertyOffset leaves
        // out inherited properties such as objectName, so the first property T declares gets role
        // 256.
        static const QHash<int, QByteArray> names = [] {
            QHash<int, QByteArray> table;
            const QMetaObject &meta = T::staticMetaObject;
            for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
                table.insert(FirstRole + i - meta.propertyOffset(), meta.property(i).name());
            return table;
        }();
        return names;
    }

    static int roleOf(const QString &roleName)
    {
        const QByteArray name = roleName.toUtf8();
        const QHash<int, QByteArray> &names = sharedRoleNames();
        for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
            if (it.value() == name)
                return it.key();
        }
        // No role can be mistaken for -1, since they start at FirstRole.
        return -1;
    }

    // The property behind a role of an existing row, or an invalid one.
    QMetaProperty propertyOf(const QModelIndex &index, int role) const
    {
        if (!index.isValid() || index.model() != this || index.row() >= m_elements.size()
            || role < FirstRole)
            return {};
        const QMetaObject &meta = T::staticMetaObject;
        // The reverse of the numbering in sharedRoleNames: with a propertyOffset of 1, role 258
        // gives 1 + 258 - 256 = 3, the third property T declares.
        const int position = meta.propertyOffset() + role - FirstRole;
        if (position >= meta.propertyCount())
            return {};
        return meta.property(position);
    }
};
