#pragma once

#include "listmodel.h"
#include "plotaxisconfig.h"
#include "plotseriesconfig.h"

#include <QJsonArray>
#include <QObject>
#include <QString>

/// The series lists of a plot configuration.
using PlotSeriesConfigs = ListModel<PlotSeriesConfig, 0>;

/// What a plot view shows and how: a title, three axes and the x, y and z series lists. Every
/// change that the drawing shows is gathered into updated(); the configuration saves itself to
/// and loads itself from JSON text.
class PlotConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE set_title NOTIFY titleChanged)
    Q_PROPERTY(PlotAxisConfig *xAxis READ xAxis WRITE set_xAxis NOTIFY xAxisChanged)
    Q_PROPERTY(PlotAxisConfig *yAxis READ yAxis WRITE set_yAxis NOTIFY yAxisChanged)
    Q_PROPERTY(PlotAxisConfig *zAxis READ zAxis WRITE set_zAxis NOTIFY zAxisChanged)
    Q_PROPERTY(PlotSeriesConfigs *xSeries READ xSeries WRITE set_xSeries NOTIFY xSeriesChanged)
    Q_PROPERTY(PlotSeriesConfigs *ySeries READ ySeries WRITE set_ySeries NOTIFY ySeriesChanged)
    Q_PROPERTY(PlotSeriesConfigs *zSeries READ zSeries WRITE set_zSeries NOTIFY zSeriesChanged)
    Q_PROPERTY(
            bool scaleAllYSeriesOffFirstChannel READ scaleAllYSeriesOffFirstChannel WRITE
                    set_scaleAllYSeriesOffFirstChannel NOTIFY scaleAllYSeriesOffFirstChannelChanged)

public:
    explicit PlotConfig(QObject *parent = nullptr);

    QString title() const { return m_title; }
    PlotAxisConfig *xAxis() const { return m_xAxis; }
    PlotAxisConfig *yAxis() const { return m_yAxis; }
    PlotAxisConfig *zAxis() const { return m_zAxis; }
    PlotSeriesConfigs *xSeries() const { return m_xSeries; }
    PlotSeriesConfigs *ySeries() const { return m_ySeries; }
    PlotSeriesConfigs *zSeries() const { return m_zSeries; }
    bool scaleAllYSeriesOffFirstChannel() const { return m_scaleAllYSeriesOffFirstChannel; }

    /// A series with the default values, a child of parent.
    static PlotSeriesConfig *makeDefaultSeries(QObject *parent);
    /// One series list as a JSON array of series objects, in list order.
    static QJsonArray seriesToJson(const PlotSeriesConfigs *series);

public slots:
    QString save();
    bool load(const QString &config);
    void notifyPlotsOfChange();
    PlotSeriesConfig *getXSeriesConfig(int index);
    PlotSeriesConfig *getYSeriesConfig(int index);

    bool set_title(const QString &title);
    bool set_xAxis(PlotAxisConfig *xAxis);
    bool set_yAxis(PlotAxisConfig *yAxis);
    bool set_zAxis(PlotAxisConfig *zAxis);
    bool set_xSeries(PlotSeriesConfigs *xSeries);
    bool set_ySeries(PlotSeriesConfigs *ySeries);
    bool set_zSeries(PlotSeriesConfigs *zSeries);
    bool set_scaleAllYSeriesOffFirstChannel(bool scaleAllYSeriesOffFirstChannel);

signals:
    void titleChanged(const QString &title);
    void xAxisChanged(PlotAxisConfig *xAxis);
    void yAxisChanged(PlotAxisConfig *yAxis);
    void zAxisChanged(PlotAxisConfig *zAxis);
    void xSeriesChanged(PlotSeriesConfigs *xSeries);
    void ySeriesChanged(PlotSeriesConfigs *ySeries);
    void zSeriesChanged(PlotSeriesConfigs *zSeries);
    void scaleAllYSeriesOffFirstChannelChanged(bool scaleAllYSeriesOffFirstChannel);
    void updated();

private:
    PlotSeriesConfigs *makeSeriesList(int count, const QString &tag);
    void reloadSeries(PlotSeriesConfigs *list, const QJsonArray &array);

    QString m_title;
    PlotAxisConfig *m_xAxis;
    PlotAxisConfig *m_yAxis;
    PlotAxisConfig *m_zAxis;
    PlotSeriesConfigs *m_xSeries;
    PlotSeriesConfigs *m_ySeries;
    PlotSeriesConfigs *m_zSeries;
    bool m_scaleAllYSeriesOffFirstChannel = false;
};
