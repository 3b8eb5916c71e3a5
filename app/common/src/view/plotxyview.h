#pragma once

#include "plotview.h"

#include <QPoint>
#include <QRect>

/// The XY plot painted into a framebuffer: up to 16 y channels against one x channel for every
/// data index its sources supply, with a hover read-out toggled by the right button, a cursor set
/// by clicking and dragging, and cursor steps on the arrow keys.
class PlotXYView : public PlotView
{
    Q_OBJECT
    Q_PROPERTY(QRect plottingSurfaceRect READ plottingSurfaceRect NOTIFY plottingSurfaceRectChanged)

public:
    explicit PlotXYView(QQuickItem *parent = nullptr);

    Renderer *createRenderer() const override;

    QRect plottingSurfaceRect() const { return m_plottingSurfaceRect; }
    bool hovering() const { return m_hovering; }
    bool hoverTrackingEnabled() const { return m_hoverTrackingEnabled; }
    QPoint hoverPosition() const { return m_hoverPosition; }
    QPoint cursorPosition() const { return m_cursorPosition; }

    /// Steps the source's cursor along the first x series by offset log positions.
    void moveCursorBy(int offset);

signals:
    void plottingSurfaceRectChanged(const QRect &plottingSurfaceRect);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    friend class XYRenderer;

    /// Called by the renderer while the GUI thread waits: stores the rectangle and announces it
    /// later on the GUI thread, where bindings may run.
    void storePlottingSurfaceRect(const QRect &rect);

    QRect m_plottingSurfaceRect;
    bool m_hovering = false;
    bool m_hoverTrackingEnabled = false;
    QPoint m_hoverPosition;
    QPoint m_cursorPosition;
};
