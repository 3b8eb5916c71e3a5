/*
 * Extends the shared plot item with a horizontal axis taken from a channel, and with a choice
 * between dots and lines. The properties are plain stored values: setters change them, signals
 * report them, and the constructor in the source file turns each signal into a redraw request.
 */
#pragma once

#include "gpuplotitem.h"

/// Logged channels drawn against the values of another logged channel on the GPU, as dots or
/// connected lines, with a grid and the cursor line. No page places it.
class GpuXyPlot : public GpuPlotItem
{
    Q_OBJECT
    Q_PROPERTY(TavrelId::Raw xChannelId READ xChannelId WRITE set_xChannelId NOTIFY
                       xChannelIdChanged)
    Q_PROPERTY(double xValueMin READ xValueMin WRITE set_xValueMin NOTIFY xValueMinChanged)
    Q_PROPERTY(double xValueMax READ xValueMax WRITE set_xValueMax NOTIFY xValueMaxChanged)
    Q_PROPERTY(bool autoScaleX READ autoScaleX WRITE set_autoScaleX NOTIFY autoScaleXChanged)
    Q_PROPERTY(bool connectPoints READ connectPoints WRITE set_connectPoints NOTIFY
                       connectPointsChanged)

public:
    explicit GpuXyPlot(QQuickItem *parent = nullptr);

    TavrelId::Raw xChannelId() const { return m_xChannelId; }
    double xValueMin() const { return m_xValueMin; }
    double xValueMax() const { return m_xValueMax; }
    bool autoScaleX() const { return m_autoScaleX; }
    bool connectPoints() const { return m_connectPoints; }

public slots:
    bool set_xChannelId(TavrelId::Raw xChannelId);
    // The two edges are set one at a time, so going from 0..1 to 5..6 with the minimum first
    // passes through 5..1.
    bool set_xValueMin(double xValueMin);
    bool set_xValueMax(double xValueMax);
    bool set_autoScaleX(bool autoScaleX);
    bool set_connectPoints(bool connectPoints);

signals:
    // Each of these signals is connected to update() in the constructor, so emitting one schedules
    // a frame.
    void xChannelIdChanged(TavrelId::Raw xChannelId);
    void xValueMinChanged(double xValueMin);
    void xValueMaxChanged(double xValueMax);
    void autoScaleXChanged(bool autoScaleX);
    void connectPointsChanged(bool connectPoints);

protected:
    RhiItemRenderer *createRenderer() override;

private:
    TavrelId::Raw m_xChannelId = 0;
    // Both edges start at 0, so the fixed range has no width until at least one is set.
    double m_xValueMin = 0;
    double m_xValueMax = 0;
    bool m_autoScaleX = false;
    bool m_connectPoints = false;
};
