#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QQmlListProperty>

namespace sfpm {

/// The QML list of filters, sorters or roles that an object declares: each item is wired to its
/// owner when it joins and unwired when the list is cleared, and the owner hears of every change.
template<typename T>
class NotifyingList
{
public:
    using Attach = std::function<void(T *)>;

    NotifyingList(QObject *owner, Attach attach, std::function<void()> changed)
        : m_owner(owner), m_attach(std::move(attach)), m_changed(std::move(changed))
    {
    }

    QQmlListProperty<T> property()
    {
        return QQmlListProperty<T>(m_owner, this, &NotifyingList::append, &NotifyingList::count,
                                   &NotifyingList::at, &NotifyingList::clear);
    }

    const QList<T *> &items() const { return m_items; }

private:
    static NotifyingList *self(QQmlListProperty<T> *list)
    {
        return static_cast<NotifyingList *>(list->data);
    }
    static void append(QQmlListProperty<T> *list, T *item)
    {
        if (!item)
            return;
        NotifyingList *that = self(list);
        that->m_items.append(item);
        that->m_attach(item);
        that->m_changed();
    }
    static qsizetype count(QQmlListProperty<T> *list) { return self(list)->m_items.size(); }
    static T *at(QQmlListProperty<T> *list, qsizetype index) { return self(list)->m_items.at(index); }
    static void clear(QQmlListProperty<T> *list)
    {
        NotifyingList *that = self(list);
        for (T *item : std::as_const(that->m_items))
            QObject::disconnect(item, nullptr, that->m_owner, nullptr);
        that->m_items.clear();
        that->m_changed();
    }

    QObject *m_owner;
    Attach m_attach;
    std::function<void()> m_changed;
    QList<T *> m_items;
};

}
