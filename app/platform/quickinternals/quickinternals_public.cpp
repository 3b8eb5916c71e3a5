// Built where Qt Quick's own state is not reached (another Qt version, or its private headers
// missing): the window hands its input on, the menu bar leaves its menu mode, and the list views
// make their rows, as that Qt does; the views are called through the methods and properties
// their QML types document.
#include "quickinternals.h"

#include <initializer_list>

#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/QQmlComponent>
#include <QtQml/qqml.h>

namespace QuickInternals {

namespace {

// Calls a function when a signal known by its name comes. One for each sender and signal under
// a context, taken again for another function; those whose sender has gone are deleted.
class Relay : public QObject
{
    Q_OBJECT

public:
    Relay(QObject *context, QObject *sender, int signal) : QObject(context), m_sender(sender), m_signal(signal) { }

    QPointer<QObject> m_sender;
    int m_signal;
    std::function<void()> m_call;

public slots:
    void fire()
    {
        if (m_call)
            m_call();
    }
};

QMetaObject::Connection relay(QObject *sender, const char *signal, QObject *context, const std::function<void()> &call)
{
    const QMetaObject *meta = sender ? sender->metaObject() : nullptr;
    const int index = meta ? meta->indexOfSignal(signal) : -1;
    if (index < 0 || !context)
        return {};
    Relay *relay = nullptr;
    for (Relay *other : context->findChildren<Relay *>(Qt::FindDirectChildrenOnly)) {
        if (!other->m_sender)
            delete other;
        else if (other->m_sender == sender && other->m_signal == index)
            relay = other;
    }
    if (!relay)
        relay = new Relay(context, sender, index);
    const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()"));
    QObject::disconnect(sender, meta->method(index), relay, fire);
    relay->m_call = call;
    return QObject::connect(sender, meta->method(index), relay, fire);
}

// A method the view's QML type documents, called with `arguments`, and what it returned.
template <typename Result, typename... Arguments>
Result call(QQuickItem *view, const char *method, const char *resultType, Arguments... arguments)
{
    Result result {};
    QMetaObject::invokeMethod(view, method, Qt::DirectConnection, QReturnArgument<Result>(resultType, result), arguments...);
    return result;
}

int intOf(const QQuickItem *view, const char *property)
{
    return view->property(property).toInt();
}

// Whether the object has every one of the properties, which its QML type documents.
bool hasProperties(const QObject *object, std::initializer_list<const char *> names)
{
    const QMetaObject *meta = object ? object->metaObject() : nullptr;
    if (!meta)
        return false;
    for (const char *name : names) {
        if (meta->indexOfProperty(name) < 0)
            return false;
    }
    return true;
}

}

bool reached()
{
    return false;
}

bool isPopupItem(const QQuickItem *item)
{
    // The popup is the item's QObject parent, and no item; its content and background are laid
    // in this item. The items declared in a popup have it as their QObject parent too, but lie
    // in its content.
    const QObject *popup = item ? item->parent() : nullptr;
    if (!popup || qobject_cast<const QQuickItem *>(popup) || !hasProperties(popup, { "closePolicy", "contentItem", "background", "opened" }))
        return false;
    for (const char *part : { "contentItem", "background" }) {
        const auto *shown = popup->property(part).value<QQuickItem *>();
        if (shown && shown->parentItem() == item)
            return true;
    }
    return false;
}

QQuickItem *popupItemOf(QQuickItem *item)
{
    while (item && !isPopupItem(item))
        item = item->parentItem();
    return item;
}

bool isFlickable(const QQuickItem *item)
{
    return hasProperties(item, { "contentItem", "contentX", "contentY", "flickableDirection", "interactive" });
}

bool isControl(const QQuickItem *item)
{
    return hasProperties(item, { "contentItem", "background", "availableWidth", "availableHeight", "focusReason" });
}

bool isValueControl(const QQuickItem *item)
{
    return isControl(item)
            && (hasProperties(item, { "checkable", "checked", "pressed", "autoRepeat" })
                || hasProperties(item, { "currentIndex", "displayText", "popup" })
                || hasProperties(item, { "value", "from", "to", "stepSize" })
                || hasProperties(item, { "first", "second", "from", "to" }));
}

bool isTextItem(const QQuickItem *item)
{
    return hasProperties(item, { "text", "font", "elide", "lineCount", "contentWidth" })
            && !isTextEditor(item);
}

bool isOverlay(const QQuickItem *item)
{
    // The overlay lies on the window's content item, over everything the window shows.
    return item && item->window() && item->parentItem() == item->window()->contentItem()
            && item->z() >= 1000000 && hasProperties(item, { "modal", "modeless" });
}

bool isTextEditor(const QQuickItem *item)
{
    return hasProperties(item, { "text", "cursorPosition", "selectionStart", "selectionEnd", "persistentSelection", "inputMethodComposing" });
}

void layOutPending(QQuickWindow *)
{
}

bool endMenuModeAfterClosing(QQuickItem *, QObject *)
{
    return false;
}

QMetaObject::Connection forgetRowsTakenAway(QQuickItem *, QObject *)
{
    return {};
}

ViewKind viewKind(const QQuickItem *item)
{
    if (item && item->inherits("QQuickTableView"))
        return ViewKind::Cells;
    return item && item->inherits("QQuickItemView") ? ViewKind::Rows : ViewKind::None;
}

QQuickItem *viewContent(QQuickItem *view)
{
    return viewKind(view) == ViewKind::None ? nullptr : view->property("contentItem").value<QQuickItem *>();
}

QSize viewExtent(QQuickItem *view)
{
    switch (viewKind(view)) {
    case ViewKind::Cells:
        return { intOf(view, "columns"), intOf(view, "rows") };
    case ViewKind::Rows:
        return { 1, intOf(view, "count") };
    case ViewKind::None:
        break;
    }
    return { 0, 0 };
}

QRect viewMadeRange(QQuickItem *view)
{
    switch (viewKind(view)) {
    case ViewKind::Cells:
        if (intOf(view, "leftColumn") < 0 || intOf(view, "topRow") < 0)
            return {};
        return QRect(QPoint(intOf(view, "leftColumn"), intOf(view, "topRow")),
                     QPoint(intOf(view, "rightColumn"), intOf(view, "bottomRow")));
    case ViewKind::Rows:
        return QRect(0, 0, 1, intOf(view, "count"));
    case ViewKind::None:
        break;
    }
    return {};
}

QQuickItem *viewDelegateAt(QQuickItem *view, QPoint cell)
{
    switch (viewKind(view)) {
    case ViewKind::Cells:
        return call<QQuickItem *>(view, "itemAtCell", "QQuickItem*", Q_ARG(QPoint, cell));
    case ViewKind::Rows:
        return cell.x() == 0 ? call<QQuickItem *>(view, "itemAtIndex", "QQuickItem*", Q_ARG(int, cell.y())) : nullptr;
    case ViewKind::None:
        break;
    }
    return nullptr;
}

int viewCurrentRow(QQuickItem *view)
{
    return viewKind(view) == ViewKind::Rows ? intOf(view, "currentIndex") : -1;
}

QQuickItem *viewCurrentDelegate(QQuickItem *view)
{
    return viewKind(view) == ViewKind::Rows ? view->property("currentItem").value<QQuickItem *>() : nullptr;
}

void viewShow(QQuickItem *view, QPoint cell)
{
    switch (viewKind(view)) {
    case ViewKind::Cells: {
        // At once: moved in steps, the view would go on moving after the keys reached the cell,
        // and drop it again.
        const QVariant animates = view->property("animate");
        view->setProperty("animate", false);
        // TableView.Contain, of the flags its positioning takes.
        const int contain = 0x02000;
        QMetaObject::invokeMethod(view, "positionViewAtCell", Qt::DirectConnection, Q_ARG(QPoint, cell),
                                  QGenericArgument("PositionMode", &contain));
        QMetaObject::invokeMethod(view, "forceLayout", Qt::DirectConnection);
        if (animates.isValid())
            view->setProperty("animate", animates);
        break;
    }
    case ViewKind::Rows:
        // ListView.Contain, of the modes its positioning takes.
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Qt::DirectConnection, Q_ARG(int, cell.y()), Q_ARG(int, 4));
        QMetaObject::invokeMethod(view, "forceLayout", Qt::DirectConnection);
        break;
    case ViewKind::None:
        break;
    }
}

void viewLayOut(QQuickItem *view)
{
    if (viewKind(view) != ViewKind::None)
        QMetaObject::invokeMethod(view, "forceLayout", Qt::DirectConnection);
}

QVariant viewModel(QQuickItem *view)
{
    return viewKind(view) == ViewKind::None ? QVariant() : view->property("model");
}

QMetaObject::Connection whenViewModelChanges(QQuickItem *view, QObject *context, const std::function<void()> &changed)
{
    return viewKind(view) == ViewKind::None ? QMetaObject::Connection() : relay(view, "modelChanged()", context, changed);
}

QModelIndex viewModelIndex(QQuickItem *view, QPoint cell)
{
    return viewKind(view) == ViewKind::Cells ? call<QModelIndex>(view, "modelIndex", "QModelIndex", Q_ARG(QPoint, cell)) : QModelIndex();
}

QPoint viewCellAtIndex(QQuickItem *view, const QModelIndex &index)
{
    return viewKind(view) == ViewKind::Cells ? call<QPoint>(view, "cellAtIndex", "QPoint", Q_ARG(QModelIndex, index)) : QPoint(-1, -1);
}

QMetaObject::Connection whenDropping(QQuickItem *delegate, QObject *context, const std::function<void()> &dropping)
{
    // Only an object made from a QML file has its file's handlers, and a Component.onDestruction.
    if (!delegate || !qmlContext(delegate))
        return {};
    return relay(qmlAttachedPropertiesObject<QQmlComponent>(delegate), "destruction()", context, dropping);
}

}

#include "quickinternals_public.moc"
