/*
 * Declares a PlotDataSource whose data is one list of points held by the object itself. QML
 * empties and extends that list through the two slots, and a plot reads through the overridden
 * methods.
 */
#pragma once

#include "plotdatasource.h"

#include <QList>
#include <QPointF>

/// A plot data source of one fixed list of (x, y) points that QML fills and clears.
class StaticPlotPresenter : public PlotDataSource
{
    Q_OBJECT

public:
    explicit StaticPlotPresenter(QObject *parent = nullptr);

    void getTimeSeries(int index, TavrelId::Raw id, TraceData &data) override;
    void getXySeries(int index, TavrelId::Raw xId, TavrelId::Raw yId, TraceData &data) override;
    std::pair<double, double> getValueRange(int index, TavrelId::Raw id) override;
    double getValueAtTime(int index, TavrelId::Raw id, qint64 time) override;
    double getValueAtValue(int index, TavrelId::Raw id, TavrelId::Raw valueId,
                           double value) override;
    double getCursorValue(int index, TavrelId::Raw id) override;
    DataIndices availableDataIndices() override;
    void setCursorFromTimeValue(int index, double time) override;
    void setCursorFromValue(int index, TavrelId::Raw id, double value) override;
    void offsetCursorLogPosition(int index, TavrelId::Raw id, int offset) override;
    QString channelName(TavrelId::Raw id) override;
    QString channelUnits(TavrelId::Raw id) override;
    int decPlaces(TavrelId::Raw id) override;

public slots:
    // Being public slots, this and appendToSeries can be called from QML by name without
    // Q_INVOKABLE.
    void clearSeries();
    void appendToSeries(double xVal, double yVal);

private:
    // One list serves the whole object, so the points carry no channel id or series index of their
    // own.
    QList<QPointF> m_series;
};
