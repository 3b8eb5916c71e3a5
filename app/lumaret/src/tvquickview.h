#pragma once

#include <boost/circular_buffer.hpp>

#include <QPointer>
#include <QQuickView>
#include <QSet>

class KeysKeeper;
class WheelLatch;

/// The application's one top-level window. It brings a window back maximised when the system
/// restores a minimised, previously maximised window as a normal one, reports an Escape that
/// no item of the scene took, has the scene take the keys back from its content item when a key
/// finds them there, tells the scene once its first frame is on screen, scrolls what the keys
/// move to into view (FocusScroller), keeps the keys in their place when a view makes the
/// delegate that held them anew (KeysKeeper), has Tab go through a view's delegates in its
/// model's order (ViewTabOrder), lays out what the scene changed before it hands on the next
/// click or key, keeps a turn of the wheel on the view that took its first notch (WheelLatch),
/// and hands the keys no item of a popup took to the scene's root item.
class TvQuickView : public QQuickView
{
    Q_OBJECT
    /// True once the window has put its first frame on screen: the scene makes what that frame
    /// does not show after it.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)
    /// The keys rest in a popup (a dialog, a choice list, a menu). A popup shows in the window's
    /// overlay, outside the scene's own items, and its own item takes every key that reaches it:
    /// the keys no item of the popup took go to the scene's root item first, wherever the keys are
    /// in it (its background, a button, a list), and the scene takes those that act there.
    Q_PROPERTY(bool keysInPopup READ keysInPopup NOTIFY keysInPopupChanged)

public:
    explicit TvQuickView(QWindow *parent = nullptr);
    /// A window on an engine made before it; the window takes the engine over, as it owns the
    /// engine it makes itself.
    explicit TvQuickView(QQmlEngine *engine, QWindow *parent = nullptr);
    ~TvQuickView() override;

    bool firstFrameShown() const { return m_firstFrameShown; }
    bool keysInPopup() const { return m_keysInPopup; }

signals:
    void unhandledEscape();
    /// A key came while the keys rest on the content item, where a popup that closed leaves them
    /// until the scene takes them back: the scene takes them now, and the key goes there.
    void keysLeftOnContentItem();
    void firstFrameShownChanged();
    void keysInPopupChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void init();
    void onVisibilityChanged(QWindow::Visibility visibility);
    void watchPopupKeys();

    // The two latest visibilities, older first.
    boost::circular_buffer<QWindow::Visibility> m_visibilityHistory;
    bool m_firstFrameShown = false;
    QPointer<KeysKeeper> m_keysKeeper;
    QPointer<WheelLatch> m_wheelLatch;
    bool m_keysInPopup = false;
    // The items of the popups whose keys the window has watched since they first had them.
    QSet<QObject *> m_keysOfPopups;
};
