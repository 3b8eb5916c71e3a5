#pragma once

#include <boost/circular_buffer.hpp>

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>

class KeysKeeper;
class WheelLatch;

/// The application's one top-level window. It brings a window back maximised when the system
/// restores a minimised, previously maximised window as a normal one, reports an Escape that
/// no item of the scene took, has the scene take the keys back from its content item when a key
/// finds them there, tells the scene once its first frame is on screen, scrolls what the keys
/// move to into view (FocusScroller), keeps the keys in their place when a view makes the
/// delegate that held them anew (KeysKeeper), lays out what the scene changed before it hands on
/// the next click or key, keeps a turn of the wheel on the view that took its first notch
/// (WheelLatch), and hands the keys no item of a popup took to the scene's item for them.
class TvQuickView : public QQuickView
{
    Q_OBJECT
    /// True once the window has put its first frame on screen: the scene makes what that frame
    /// does not show after it.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)
    /// The item of the scene that takes the keys no item of a popup took, wherever the keys are in
    /// it (its background, a button, a list): a popup shows in the window's overlay, outside the
    /// scene's own items, whose key handlers never see them. None by default.
    Q_PROPERTY(QQuickItem *popupKeys READ popupKeys WRITE setPopupKeys NOTIFY popupKeysChanged)

public:
    explicit TvQuickView(QWindow *parent = nullptr);
    /// A window on an engine made before it; the window takes the engine over, as it owns the
    /// engine it makes itself.
    explicit TvQuickView(QQmlEngine *engine, QWindow *parent = nullptr);
    ~TvQuickView() override;

    bool firstFrameShown() const { return m_firstFrameShown; }
    QQuickItem *popupKeys() const { return m_popupKeys; }
    void setPopupKeys(QQuickItem *item);

signals:
    void unhandledEscape();
    /// A key came while the keys rest on the content item, where a popup that closed leaves them
    /// until the scene takes them back: the scene takes them now, and the key goes there.
    void keysLeftOnContentItem();
    void firstFrameShownChanged();
    void popupKeysChanged();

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
    QPointer<QQuickItem> m_popupKeys;
    // The items of the popups whose keys the window has watched since they first had them.
    QSet<QObject *> m_keysOfPopups;
};
