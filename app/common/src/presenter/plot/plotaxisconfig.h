/*
 * Declares the settings of a plot axis as Qt properties, so that they can be bound, written by
 * name and stored as JSON by PlotConfig. The property names double as the JSON keys: after a
 * rename, a value saved under the old name is skipped on loading.
 */
#pragma once

#include <QObject>

/// One axis of a plot configuration: its grid divisions and visibility.
class PlotAxisConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 majorDivisions READ majorDivisions WRITE set_majorDivisions NOTIFY
                       majorDivisionsChanged)
    Q_PROPERTY(quint32 minorDivisions READ minorDivisions WRITE set_minorDivisions NOTIFY
                       minorDivisionsChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE set_isVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(bool additionalScaleVisible READ additionalScaleVisible WRITE
                       set_additionalScaleVisible NOTIFY additionalScaleVisibleChanged)

public:
    explicit PlotAxisConfig(QObject *parent = nullptr);

    quint32 majorDivisions() const { return m_majorDivisions; }
    quint32 minorDivisions() const { return m_minorDivisions; }
    bool isVisible() const { return m_isVisible; }
    bool additionalScaleVisible() const { return m_additionalScaleVisible; }

public slots:
    bool set_majorDivisions(quint32 majorDivisions);
    bool set_minorDivisions(quint32 minorDivisions);
    bool set_isVisible(bool isVisible);
    bool set_additionalScaleVisible(bool additionalScaleVisible);

signals:
    void majorDivisionsChanged(quint32 majorDivisions);
    void minorDivisionsChanged(quint32 minorDivisions);
    void isVisibleChanged(bool isVisible);
    // Stands apart from updated(), which does not follow it.
    void additionalScaleVisibleChanged(bool additionalScaleVisible);
    /// A change that the drawing shows: divisions or visibility.
    void updated();

private:
    // These defaults are set without a signal, and a new axis keeps them for any key that a loaded
    // JSON object lacks.
    quint32 m_majorDivisions = 10;
    quint32 m_minorDivisions = 5;
    bool m_isVisible = true;
    bool m_additionalScaleVisible = true;
};
