// Qt Quick 6.4's own state, read and changed through its private classes: built only where that
// version and its private headers are found (CMakeLists.txt of this folder).
#include "quickinternals.h"

#include <QtQmlModels/private/qqmlchangeset_p.h>
#include <QtQmlModels/private/qqmlobjectmodel_p.h>
#include <QtQuick/private/qquickflickable_p.h>
#include <QtQuick/private/qquickitemview_p.h>
#include <QtQuick/private/qquickitemview_p_p.h>
#include <QtQml/QQmlComponent>
#include <QtQml/qqml.h>
#include <QtQml/private/qqmlcomponentattached_p.h>
#include <QtQuick/private/qquicktableview_p.h>
#include <QtQuick/private/qquicktextedit_p.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QPointer>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QtQuickTemplates2/private/qquickmenu_p.h>
#include <QtQuickTemplates2/private/qquickmenubar_p.h>
#include <QtQuickTemplates2/private/qquickmenubar_p_p.h>
#include <QtQuickTemplates2/private/qquickmenubaritem_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

namespace QuickInternals {

namespace {

bool anyMenuShows(QQuickMenuBar *bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (const QQuickMenu *menu = bar->menuAt(i); menu && menu->isVisible())
            return true;
    }
    return false;
}

QQuickTableView *asTable(QQuickItem *view)
{
    return qobject_cast<QQuickTableView *>(view);
}

QQuickItemView *asList(QQuickItem *view)
{
    return qobject_cast<QQuickItemView *>(view);
}

}

bool reached()
{
    return true;
}

bool isPopupItem(const QQuickItem *item)
{
    return qobject_cast<const QQuickPopupItem *>(item);
}

QQuickItem *popupItemOf(QQuickItem *item)
{
    while (item && !isPopupItem(item))
        item = item->parentItem();
    return item;
}

bool isFlickable(const QQuickItem *item)
{
    return qobject_cast<const QQuickFlickable *>(item);
}

bool isControl(const QQuickItem *item)
{
    return qobject_cast<const QQuickControl *>(item);
}

bool isValueControl(const QQuickItem *item)
{
    for (const char *kind : { "QQuickAbstractButton", "QQuickComboBox", "QQuickSpinBox",
                              "QQuickSlider", "QQuickRangeSlider", "QQuickDial" }) {
        if (item->inherits(kind))
            return true;
    }
    return false;
}

bool isTextItem(const QQuickItem *item)
{
    return item->inherits("QQuickText");
}

bool isOverlay(const QQuickItem *item)
{
    return item->inherits("QQuickOverlay");
}

bool isTextEditor(const QQuickItem *item)
{
    return qobject_cast<const QQuickTextInput *>(item) || qobject_cast<const QQuickTextEdit *>(item);
}

void layOutPending(QQuickWindow *window)
{
    QQuickWindowPrivate *state = window ? QQuickWindowPrivate::get(window) : nullptr;
    if (state && !state->itemsToPolish.isEmpty())
        state->polishItems();
}

bool endMenuModeAfterClosing(QQuickItem *item, QObject *menu)
{
    auto *bar = qobject_cast<QQuickMenuBar *>(item);
    if (!bar)
        return false;
    QQuickMenuBarPrivate *state = QQuickMenuBarPrivate::get(bar);
    // The bar's own moves leave it as they should: a click on the open menu's title left menu
    // mode before the menu closed, and a move to another title took the highlight off this one
    // before closing its menu, to open the other.
    if (!state->popupMode || state->triggering || !state->currentItem
        || state->currentItem->menu() != menu || !state->currentItem->isHighlighted()
        || anyMenuShows(bar))
        return false;
    // The title stays highlighted while the pointer rests on it; the bar takes the highlight off
    // as the pointer leaves it.
    state->popupMode = false;
    return true;
}

QMetaObject::Connection forgetRowsTakenAway(QQuickItem *item, QObject *context)
{
    auto *view = qobject_cast<QQuickItemView *>(item);
    QQmlInstanceModel *model = view ? QQuickItemViewPrivate::get(view)->model : nullptr;
    if (!model)
        return {};
    // Connected after the view, which has taken the change in when this looks at it.
    return QObject::connect(model, &QQmlInstanceModel::modelUpdated, context,
                            [view = QPointer<QQuickItemView>(view)](const QQmlChangeSet &changes, bool reset) {
        // A view that makes all its rows anew waits for none.
        if (reset || changes.removes().isEmpty() || !view)
            return;
        QQuickItemViewPrivate *state = QQuickItemViewPrivate::get(view);
        const int waited = state->requestedIndex;
        if (waited < 0 || !state->model)
            return;
        // The model dropped the row it was making with the place it held; another row may stand
        // there now, made or not.
        if (waited >= state->model->count() || state->model->incubationStatus(waited) != QQmlIncubator::Loading)
            state->requestedIndex = -1;
    });
}

ViewKind viewKind(const QQuickItem *item)
{
    if (qobject_cast<const QQuickTableView *>(item))
        return ViewKind::Cells;
    return qobject_cast<const QQuickItemView *>(item) ? ViewKind::Rows : ViewKind::None;
}

QQuickItem *viewContent(QQuickItem *view)
{
    auto *flickable = qobject_cast<QQuickFlickable *>(view);
    return flickable ? flickable->contentItem() : nullptr;
}

QSize viewExtent(QQuickItem *view)
{
    if (QQuickTableView *table = asTable(view))
        return { table->columns(), table->rows() };
    if (QQuickItemView *list = asList(view))
        return { 1, list->count() };
    return { 0, 0 };
}

QRect viewMadeRange(QQuickItem *view)
{
    if (QQuickTableView *table = asTable(view)) {
        if (table->leftColumn() < 0 || table->topRow() < 0)
            return {};
        return QRect(QPoint(table->leftColumn(), table->topRow()), QPoint(table->rightColumn(), table->bottomRow()));
    }
    if (QQuickItemView *list = asList(view))
        return QRect(0, 0, 1, list->count());
    return {};
}

QQuickItem *viewDelegateAt(QQuickItem *view, QPoint cell)
{
    if (QQuickTableView *table = asTable(view))
        return table->itemAtCell(cell);
    if (QQuickItemView *list = asList(view))
        return cell.x() == 0 ? list->itemAtIndex(cell.y()) : nullptr;
    return nullptr;
}

int viewCurrentRow(QQuickItem *view)
{
    QQuickItemView *list = asList(view);
    return list ? list->currentIndex() : -1;
}

QQuickItem *viewCurrentDelegate(QQuickItem *view)
{
    QQuickItemView *list = asList(view);
    return list ? list->currentItem() : nullptr;
}

void viewShow(QQuickItem *view, QPoint cell)
{
    if (QQuickTableView *table = asTable(view)) {
        // At once: moved in steps, the view would go on moving after the keys reached the cell,
        // and drop it again.
        const bool animates = table->animate();
        table->setAnimate(false);
        table->positionViewAtCell(cell, QQuickTableView::Contain);
        table->forceLayout();
        table->setAnimate(animates);
    } else if (QQuickItemView *list = asList(view)) {
        list->positionViewAtIndex(cell.y(), QQuickItemView::Contain);
        list->forceLayout();
    }
}

void viewLayOut(QQuickItem *view)
{
    if (QQuickTableView *table = asTable(view))
        table->forceLayout();
    else if (QQuickItemView *list = asList(view))
        list->forceLayout();
}

QVariant viewModel(QQuickItem *view)
{
    if (QQuickTableView *table = asTable(view))
        return table->model();
    if (QQuickItemView *list = asList(view))
        return list->model();
    return {};
}

QMetaObject::Connection whenViewModelChanges(QQuickItem *view, QObject *context, const std::function<void()> &changed)
{
    if (QQuickTableView *table = asTable(view))
        return QObject::connect(table, &QQuickTableView::modelChanged, context, changed);
    if (QQuickItemView *list = asList(view))
        return QObject::connect(list, &QQuickItemView::modelChanged, context, changed);
    return {};
}

QModelIndex viewModelIndex(QQuickItem *view, QPoint cell)
{
    QQuickTableView *table = asTable(view);
    return table ? table->modelIndex(cell) : QModelIndex();
}

QPoint viewCellAtIndex(QQuickItem *view, const QModelIndex &index)
{
    QQuickTableView *table = asTable(view);
    return table ? table->cellAtIndex(index) : QPoint(-1, -1);
}

QMetaObject::Connection whenDropping(QQuickItem *delegate, QObject *context, const std::function<void()> &dropping)
{
    // Only an object made from a QML file has its file's handlers, and a Component.onDestruction.
    if (!delegate || !qmlContext(delegate))
        return {};
    auto *attached = qobject_cast<QQmlComponentAttached *>(qmlAttachedPropertiesObject<QQmlComponent>(delegate));
    return attached ? QObject::connect(attached, &QQmlComponentAttached::destruction, context, dropping)
                    : QMetaObject::Connection();
}

}
