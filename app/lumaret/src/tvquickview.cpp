#include "tvquickview.h"

#include "focusscroller.h"
#include "keyskeeper.h"
#include "quickinternals.h"
#include "viewtaborder.h"
#include "wheellatch.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QQmlEngine>

namespace {

// The events that act on what they meet, where the pointer is or where the keys are: a press,
// a release, a double click, a key, a shortcut's override, a turn of the wheel. Not a move or a
// hover, which only follow the pointer: each of those queued behind a layout would pay for a
// whole layout pass of its own.
bool actsOnWhatItMeets(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

// Whether a text input takes the key as its own undo or redo with nothing of its own to take back
// or make again: Qt Quick's text input takes those keys whatever it has.
bool undoWithNothingToUndo(const QQuickItem *item, const QKeyEvent *event)
{
    const QVariant canUndo = item->property("canUndo");
    if (!canUndo.isValid())
        return false;
    return (event->matches(QKeySequence::Undo) && !canUndo.toBool())
            || (event->matches(QKeySequence::Redo) && !item->property("canRedo").toBool());
}

}

TvQuickView::TvQuickView(QWindow *parent) : QQuickView(parent), m_visibilityHistory(2)
{
    init();
}

TvQuickView::TvQuickView(QQmlEngine *engine, QWindow *parent)
    : QQuickView(engine, parent), m_visibilityHistory(2)
{
    engine->setParent(this);
    init();
}

void TvQuickView::init()
{
    new FocusScroller(this);
    m_keysKeeper = new KeysKeeper(this);
    connect(this, &QQuickWindow::activeFocusItemChanged, this, &TvQuickView::watchPopupKeys);
    m_wheelLatch = new WheelLatch(this);
    m_visibilityHistory.push_back(visibility());
    connect(this, &QWindow::visibilityChanged, this, &TvQuickView::onVisibilityChanged);
    // The frame may be swapped on the render thread; the scene hears of it on this one, after.
    connect(
            this, &QQuickWindow::frameSwapped, this,
            [this] {
                m_firstFrameShown = true;
                emit firstFrameShownChanged();
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

TvQuickView::~TvQuickView()
{
    // The base destructor hides the window; the history it would record is gone by then.
    disconnect(this, &QWindow::visibilityChanged, this, &TvQuickView::onVisibilityChanged);
}

void TvQuickView::onVisibilityChanged(QWindow::Visibility visibility)
{
    if (visibility == QWindow::Windowed && m_visibilityHistory.full() &&
        m_visibilityHistory[0] == QWindow::Maximized &&
        m_visibilityHistory[1] == QWindow::Minimized) {
        m_visibilityHistory.push_back(this->visibility());
        setVisibility(QWindow::Maximized);
        return;
    }
    m_visibilityHistory.push_back(this->visibility());
}

bool TvQuickView::event(QEvent *event)
{
    // A busy window finds the clicks and keys that came meanwhile all at once, and hands them on
    // one after the other before it draws again. What one of them changed (another element's
    // editor, made for a click on its title) is laid out only for the next frame, so the next
    // click would find the new items where they were made, not yet in their rows, and land on
    // whichever lay there: another field, or a button. The layouts waiting for that frame are done
    // first, so that each event that acts reaches what the window shows once it has taken in those
    // before.
    if (actsOnWhatItMeets(event))
        QuickInternals::layOutPending(this);
    if (event->type() != QEvent::Wheel || !m_wheelLatch)
        return QQuickView::event(event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (m_wheelLatch->takes(wheel))
        return true;
    const bool handled = QQuickView::event(event);
    m_wheelLatch->handedOn(wheel);
    return handled;
}

void TvQuickView::keyPressEvent(QKeyEvent *event)
{
    // Keys a view left without a control when it made its delegates anew go back to the control
    // in the lost one's place before the key is handled.
    if (m_keysKeeper)
        m_keysKeeper->restore();
    // Where the key takes the keys is the user's doing.
    const KeysKeeper::KeyHandled handled(m_keysKeeper);
    // In a popup, the undo keys that a text field would take with no typing of its own to take
    // back are the popup's, as on its background.
    QQuickItem *focus = activeFocusItem();
    if (m_keysInPopup && focus && rootObject() && undoWithNothingToUndo(focus, event)) {
        event->accept();
        QCoreApplication::sendEvent(rootObject(), event);
        if (event->isAccepted())
            return;
    }
    // Tab through a view's delegates goes in its model's order, not in the order it made them.
    if (ViewTabOrder::moveKeys(this, event))
        return;
    QQuickView::keyPressEvent(event);
    // The scene takes the keys back from the content item only after the events already queued:
    // a key typed while the window was busy, right after the click that closed a popup, would be
    // lost there.
    if (!event->isAccepted() && activeFocusItem() == contentItem()) {
        emit keysLeftOnContentItem();
        if (activeFocusItem() != contentItem())
            QQuickView::keyPressEvent(event);
    }
    if (!event->isAccepted() && event->key() == Qt::Key_Escape) {
        emit unhandledEscape();
        event->accept();
    }
}

void TvQuickView::watchPopupKeys()
{
    QQuickItem *popup = QuickInternals::popupItemOf(activeFocusItem());
    if (m_keysInPopup != (popup != nullptr)) {
        m_keysInPopup = popup != nullptr;
        emit keysInPopupChanged();
    }
    // A popup's own item takes every key that reaches it, its items' keys they did not take among
    // them: they never reach the scene's items. The popup that has the keys hands them to the
    // scene's root item first.
    if (!popup || m_keysOfPopups.contains(popup))
        return;
    m_keysOfPopups.insert(popup);
    popup->installEventFilter(this);
    connect(popup, &QObject::destroyed, this, [this, popup] { m_keysOfPopups.remove(popup); });
}

bool TvQuickView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !rootObject() || !m_keysOfPopups.contains(watched))
        return QQuickView::eventFilter(watched, event);
    // Handed on accepted, as the window hands a key to each item; taken if it stays so.
    event->accept();
    QCoreApplication::sendEvent(rootObject(), event);
    if (event->isAccepted())
        return true;
    event->accept();
    return false;
}

bool TvQuickView::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // The window system here sends neither a background erase nor a non-client size request;
    // the frameless look comes from the window flags alone.
    return QQuickView::nativeEvent(eventType, message, result);
}

#include "moc_tvquickview.cpp"
