#pragma once

#include "dataloggerpresenter.h"
#include "rhiitem.h"
#include "tavrelid.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <type_traits>

using IdList = QList<TavrelId::Raw>;
static_assert(std::is_same_v<IdList, QList<quint32>>, "the plottedIds property names the type");
using ColorList = QList<QColor>;

/// What the GPU plots share: the data logger presenter they draw from, their colours, the
/// plotted channels with their colours, the value axis, and the keys and wheel that zoom, pan
/// and move the cursor through the presenter. The window, the cursor and the data belong to
/// the presenter; an item keeps none of its own.
class GpuPlotItem : public RhiItem
{
    Q_OBJECT
    Q_PROPERTY(DataLoggerPresenter *presenter READ presenter WRITE set_presenter NOTIFY
                       presenterChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE set_backgroundColor NOTIFY
                       backgroundColorChanged)
    Q_PROPERTY(QColor gridlineColor READ gridlineColor WRITE set_gridlineColor NOTIFY
                       gridlineColorChanged)
    // The lists spelt out, not by their aliases, so that the QML tools know the element types.
    Q_PROPERTY(QList<quint32> plottedIds READ plottedIds WRITE set_plottedIds NOTIFY
                       plottedIdsChanged)
    Q_PROPERTY(QList<QColor> plottedColors READ plottedColors WRITE set_plottedColors NOTIFY
                       plottedColorsChanged)
    Q_PROPERTY(double valueMin READ valueMin WRITE set_valueMin NOTIFY valueMinChanged)
    Q_PROPERTY(double valueMax READ valueMax WRITE set_valueMax NOTIFY valueMaxChanged)
    Q_PROPERTY(int autoscaleIndex READ autoscaleIndex WRITE set_autoscaleIndex NOTIFY
                       autoscaleIndexChanged)
    Q_PROPERTY(bool disableRendering READ disableRendering WRITE set_disableRendering NOTIFY
                       disableRenderingChanged)

public:
    explicit GpuPlotItem(QQuickItem *parent = nullptr);

    DataLoggerPresenter *presenter() const { return m_presenter; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor gridlineColor() const { return m_gridlineColor; }
    IdList plottedIds() const { return m_plottedIds; }
    ColorList plottedColors() const { return m_plottedColors; }
    double valueMin() const { return m_valueMin; }
    double valueMax() const { return m_valueMax; }
    int autoscaleIndex() const { return m_autoscaleIndex; }
    bool disableRendering() const { return m_disableRendering; }

public slots:
    bool set_presenter(DataLoggerPresenter *presenter);
    bool set_backgroundColor(const QColor &backgroundColor);
    bool set_gridlineColor(const QColor &gridlineColor);
    bool set_plottedIds(const IdList &plottedIds);
    bool set_plottedColors(const ColorList &plottedColors);
    bool set_valueMin(double valueMin);
    bool set_valueMax(double valueMax);
    bool set_autoscaleIndex(int autoscaleIndex);
    bool set_disableRendering(bool disableRendering);

signals:
    void presenterChanged(DataLoggerPresenter *presenter);
    void backgroundColorChanged(const QColor &backgroundColor);
    void gridlineColorChanged(const QColor &gridlineColor);
    void plottedIdsChanged(const IdList &plottedIds);
    void plottedColorsChanged(const ColorList &plottedColors);
    void valueMinChanged(double valueMin);
    void valueMaxChanged(double valueMax);
    void autoscaleIndexChanged(int autoscaleIndex);
    void disableRenderingChanged(bool disableRendering);

protected:
    /// Arrow keys and the wheel, while there is a presenter; the event then goes on to the base
    /// handling.
    bool event(QEvent *event) override;

private:
    void onKeyPress(const QKeyEvent &key);

    // Guarded, so that a presenter destroyed before the item is never drawn from.
    QPointer<DataLoggerPresenter> m_presenter;
    QColor m_backgroundColor;
    QColor m_gridlineColor;
    IdList m_plottedIds;
    ColorList m_plottedColors;
    double m_valueMin = 0;
    double m_valueMax = 0;
    int m_autoscaleIndex = 0;
    bool m_disableRendering = false;
};

/// The value axis of a frame: the range of the channel at autoscaleIndex when that position
/// exists in the plotted ids (even when it holds 0), else the fixed edges.
std::pair<float, float> plotValueAxis(DataLoggerPresenter *presenter, const IdList &ids,
                                      int autoscaleIndex, float valueMin, float valueMax);
