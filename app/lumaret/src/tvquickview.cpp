#include "tvquickview.h"

#include "focusscroller.h"
#include "keyskeeper.h"
#include "viewtaborder.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QtQuick/private/qquickwindow_p.h>

namespace {

// The events that reach an item by where it lies or by which item has the keys.
bool isInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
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
    // first, so that each event reaches what the window shows once it has taken in those before.
    if (isInput(event)) {
        QQuickWindowPrivate *window = QQuickWindowPrivate::get(this);
        if (!window->itemsToPolish.isEmpty())
            window->polishItems();
    }
    return QQuickView::event(event);
}

void TvQuickView::keyPressEvent(QKeyEvent *event)
{
    // Keys a view left without a control when it made its delegates anew go back to the control
    // in the lost one's place before the key is handled.
    if (m_keysKeeper)
        m_keysKeeper->restore();
    // Where the key takes the keys is the user's doing.
    const KeysKeeper::KeyHandled handled(m_keysKeeper);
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

bool TvQuickView::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // The window system here sends neither a background erase nor a non-client size request;
    // the frameless look comes from the window flags alone.
    return QQuickView::nativeEvent(eventType, message, result);
}

#include "moc_tvquickview.cpp"
