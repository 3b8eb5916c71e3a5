#pragma once

#include "listmodelsignals.h"

#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QMetaProperty>
#include <QObject>

/// A list model over objects of one meta-described type T: a QObject subclass (gadget 0) or a
/// gadget (gadget 1). Its roles are T's own properties, 256 plus the property's position. The
/// model owns the elements its vector holds; the owner fills and resizes the vector between
/// beginReset() and endReset().
template<typename T, int gadget>
class ListModel : public ListModelSignals
{
    static_assert(gadget == 0 || gadget == 1);
    static_assert(gadget == 1 || std::is_base_of_v<QObject, T>, "a QObject element needs gadget 0");

public:
    static constexpr int firstRole = 256;

    explicit ListModel(QObject *parent = nullptr) : ListModelSignals(parent) { }

    ~ListModel() override
    {
        for (T *element : m_elements)
            delete element;
    }

    std::vector<T *> &elements() { return m_elements; }
    const std::vector<T *> &elements() const { return m_elements; }

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

    int rowCount(const QModelIndex & = QModelIndex()) const override
    {
        return int(m_elements.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || role < firstRole)
            return {};
        const T *element = m_elements[std::size_t(index.row())];
        if (!element)
            return {};
        const QMetaProperty property = propertyOf(role);
        if constexpr (gadget == 1)
            return property.readOnGadget(element);
        else
            return property.read(element);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role < firstRole)
            return false;
        if constexpr (gadget == 1) {
            // A gadget is a value its owner keeps; the owner decides whether to apply this.
            const QMetaProperty property = propertyOf(role);
            emit changeRequested(index.row(), QString::fromLatin1(property.name()), value);
            return false;
        } else {
            if (index.row() >= rowCount())
                return false;
            T *element = m_elements[std::size_t(index.row())];
            if (!element || !propertyOf(role).write(element, value))
                return false;
            emit dataChanged(index, index, {});
            return true;
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // The root is no item: it keeps the base flags, as item views expect.
        if (!index.isValid())
            return QAbstractListModel::flags(index);
        return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
    }

    QHash<int, QByteArray> roleNames() const override { return roles(); }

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

private:
    /// The role table of T, built once and shared by every model of the type.
    static const QHash<int, QByteArray> &roles()
    {
        static const QHash<int, QByteArray> table = [] {
            QHash<int, QByteArray> names;
            const QMetaObject &meta = T::staticMetaObject;
            for (int p = meta.propertyOffset(); p < meta.propertyCount(); ++p)
                names.insert(firstRole + p - meta.propertyOffset(), meta.property(p).name());
            return names;
        }();
        return table;
    }

    static QMetaProperty propertyOf(int role)
    {
        const QMetaObject &meta = T::staticMetaObject;
        return meta.property(role - firstRole + meta.propertyOffset());
    }

    static int roleOf(const QString &roleName)
    {
        const QByteArray name = roleName.toUtf8();
        const QHash<int, QByteArray> &table = roles();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it.value() == name)
                return it.key();
        }
        return -1;
    }

    std::vector<T *> m_elements;
};
