#pragma once

#include <boost/circular_buffer.hpp>

#include <QQuickView>

/// The application's one top-level window. It brings a window back maximised when the system
/// restores a minimised, previously maximised window as a normal one, and reports an Escape that
/// no item of the scene took.
class TvQuickView : public QQuickView
{
    Q_OBJECT

public:
    explicit TvQuickView(QWindow *parent = nullptr);
    ~TvQuickView() override;

signals:
    void unhandledEscape();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void onVisibilityChanged(QWindow::Visibility visibility);

    // The two latest visibilities, older first.
    boost::circular_buffer<QWindow::Visibility> m_visibilityHistory;
};
