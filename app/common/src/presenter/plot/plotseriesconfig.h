/*
 * Declares the settings of a plot series as Qt properties with a getter, a setter slot and a
 * change signal apiece. PlotConfig lists these properties by reflection to save a series and
 * writes them by name to load it, so a property added here becomes part of the saved JSON with no
 * further code. The names are the JSON keys, and renaming one leaves older saved values unread.
 * Unlike an axis, a series has no combined change signal; PlotConfig hears of edits through the
 * dataChanged signal of the list that holds it.
 */
#pragma once

#include <QObject>
#include <QString>

/// One series of a plot configuration: the channel it shows and its display overrides, limits,
/// reference lines and additional scale.
class PlotSeriesConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 seriesId READ seriesId WRITE set_seriesId NOTIFY seriesIdChanged)
    Q_PROPERTY(bool overrideChannelManager READ overrideChannelManager WRITE
                       set_overrideChannelManager NOTIFY overrideChannelManagerChanged)
    Q_PROPERTY(QString nameOverride READ nameOverride WRITE set_nameOverride NOTIFY
                       nameOverrideChanged)
    Q_PROPERTY(QString unitsOverride READ unitsOverride WRITE set_unitsOverride NOTIFY
                       unitsOverrideChanged)
    Q_PROPERTY(quint32 decPlaces READ decPlaces WRITE set_decPlaces NOTIFY decPlacesChanged)
    Q_PROPERTY(QString tag READ tag WRITE set_tag NOTIFY tagChanged)
    Q_PROPERTY(QString displayColor READ displayColor WRITE set_displayColor NOTIFY
                       displayColorChanged)
    Q_PROPERTY(double displayMin READ displayMin WRITE set_displayMin NOTIFY displayMinChanged)
    Q_PROPERTY(double displayMax READ displayMax WRITE set_displayMax NOTIFY displayMaxChanged)
    Q_PROPERTY(double warningMin READ warningMin WRITE set_warningMin NOTIFY warningMinChanged)
    Q_PROPERTY(double warningMax READ warningMax WRITE set_warningMax NOTIFY warningMaxChanged)
    Q_PROPERTY(double referenceLineMin READ referenceLineMin WRITE set_referenceLineMin NOTIFY
                       referenceLineMinChanged)
    Q_PROPERTY(double referenceLineMax READ referenceLineMax WRITE set_referenceLineMax NOTIFY
                       referenceLineMaxChanged)
    Q_PROPERTY(bool referenceLineMinVisible READ referenceLineMinVisible WRITE
                       set_referenceLineMinVisible NOTIFY referenceLineMinVisibleChanged)
    Q_PROPERTY(bool referenceLineMaxVisible READ referenceLineMaxVisible WRITE
                       set_referenceLineMaxVisible NOTIFY referenceLineMaxVisibleChanged)
    Q_PROPERTY(bool additionalScaleVisible READ additionalScaleVisible WRITE
                       set_additionalScaleVisible NOTIFY additionalScaleVisibleChanged)
    Q_PROPERTY(double additionalScaleMultiplier READ additionalScaleMultiplier WRITE
                       set_additionalScaleMultiplier NOTIFY additionalScaleMultiplierChanged)
    Q_PROPERTY(QString additionalScaleName READ additionalScaleName WRITE set_additionalScaleName
                       NOTIFY additionalScaleNameChanged)
    Q_PROPERTY(QString additionalScaleUnits READ additionalScaleUnits WRITE set_additionalScaleUnits
                       NOTIFY additionalScaleUnitsChanged)

public:
    // Q_ENUM makes the names known to the meta-object system, so they can be turned into text and
    // back. The numbers are written out, which keeps them fixed if the entries are reordered.
    enum class ScalingMode { Manual = 0, Dynamic = 1, PlotDefined = 2 };
    Q_ENUM(ScalingMode)

    explicit PlotSeriesConfig(QObject *parent = nullptr) : QObject(parent) { }

    // PlotConfig's saving reads through these getters, as they are the READ side of the
    // properties. A getter that computed or altered its value would therefore change what is
    // stored.
    quint32 seriesId() const { return m_seriesId; }
    bool overrideChannelManager() const { return m_overrideChannelManager; }
    // Returned by value, which is cheap because QString shares its data until one copy is
    // modified.
    QString nameOverride() const { return m_nameOverride; }
    QString unitsOverride() const { return m_unitsOverride; }
    quint32 decPlaces() const { return m_decPlaces; }
    QString tag() const { return m_tag; }
    QString displayColor() const { return m_displayColor; }
    double displayMin() const { return m_displayMin; }
    double displayMax() const { return m_displayMax; }
    double warningMin() const { return m_warningMin; }
    double warningMax() const { return m_warningMax; }
    double referenceLineMin() const { return m_referenceLineMin; }
    double referenceLineMax() const { return m_referenceLineMax; }
    bool referenceLineMinVisible() const { return m_referenceLineMinVisible; }
    bool referenceLineMaxVisible() const { return m_referenceLineMaxVisible; }
    bool additionalScaleVisible() const { return m_additionalScaleVisible; }
    double additionalScaleMultiplier() const { return m_additionalScaleMultiplier; }
    QString additionalScaleName() const { return m_additionalScaleName; }
    QString additionalScaleUnits() const { return m_additionalScaleUnits; }

public slots:
    // A direct call gives the caller the result of assignProperty; a write through the property
    // system drops it. The parameter types match those of the change signals, so a signal of one
    // series can be connected straight to the same setter of another.
    bool set_seriesId(quint32 seriesId);
    bool set_overrideChannelManager(bool overrideChannelManager);
    bool set_nameOverride(const QString &nameOverride);
    bool set_unitsOverride(const QString &unitsOverride);
    bool set_decPlaces(quint32 decPlaces);
    bool set_tag(const QString &tag);
    bool set_displayColor(const QString &displayColor);
    // The limits come in pairs that are set one by one, so code that reads both can meet a new
    // minimum beside an old maximum.
    bool set_displayMin(double displayMin);
    bool set_displayMax(double displayMax);
    bool set_warningMin(double warningMin);
    bool set_warningMax(double warningMax);
    bool set_referenceLineMin(double referenceLineMin);
    bool set_referenceLineMax(double referenceLineMax);
    bool set_referenceLineMinVisible(bool referenceLineMinVisible);
    bool set_referenceLineMaxVisible(bool referenceLineMaxVisible);
    bool set_additionalScaleVisible(bool additionalScaleVisible);
    bool set_additionalScaleMultiplier(double additionalScaleMultiplier);
    bool set_additionalScaleName(const QString &additionalScaleName);
    bool set_additionalScaleUnits(const QString &additionalScaleUnits);

signals:
    // The signals carry the new value, so a listener need not call the getter. They are also the
    // NOTIFY signals of the properties, which is what makes QML bindings re-evaluate.
    void seriesIdChanged(quint32 seriesId);
    void overrideChannelManagerChanged(bool overrideChannelManager);
    void nameOverrideChanged(const QString &nameOverride);
    void unitsOverrideChanged(const QString &unitsOverride);
    void decPlacesChanged(quint32 decPlaces);
    void tagChanged(const QString &tag);
    void displayColorChanged(const QString &displayColor);
    void displayMinChanged(double displayMin);
    void displayMaxChanged(double displayMax);
    void warningMinChanged(double warningMin);
    void warningMaxChanged(double warningMax);
    void referenceLineMinChanged(double referenceLineMin);
    void referenceLineMaxChanged(double referenceLineMax);
    void referenceLineMinVisibleChanged(bool referenceLineMinVisible);
    void referenceLineMaxVisibleChanged(bool referenceLineMaxVisible);
    void additionalScaleVisibleChanged(bool additionalScaleVisible);
    void additionalScaleMultiplierChanged(double additionalScaleMultiplier);
    void additionalScaleNameChanged(const QString &additionalScaleName);
    void additionalScaleUnitsChanged(const QString &additionalScaleUnits);

private:
    // The initial values below also serve as the fallback for loading: a newly made series keeps
    // them for each key its JSON object lacks. Changing one therefore changes how incomplete saved
    // configurations come out. An unsigned 32-bit number passes through JSON intact, since a
    // double holds every such value exactly.
    quint32 m_seriesId = 0;
    bool m_overrideChannelManager = false;
    QString m_nameOverride;
    QString m_unitsOverride;
    // Unsigned, so a negative number of places cannot be stored.
    quint32 m_decPlaces = 3;
    QString m_tag;
    QString m_displayColor;
    // The display range starts at 0 to 100, the same span as the two reference lines below.
    double m_displayMin = 0;
    double m_displayMax = 100.0;
    // Both warning limits start at 0, and there is no separate flag beside them as there is for
    // the reference lines.
    double m_warningMin = 0;
    double m_warningMax = 0;
    double m_referenceLineMin = 0;
    double m_referenceLineMax = 100.0;
    // The lines start hidden although they already have positions, so switching one on shows it at
    // 0 or 100 unless it was moved.
    bool m_referenceLineMinVisible = false;
    bool m_referenceLineMaxVisible = false;
    bool m_additionalScaleVisible = false;
    // Starts at 0 rather than 1, so code that turns the additional scale on should set the
    // multiplier as well.
    double m_additionalScaleMultiplier = 0;
    QString m_additionalScaleName;
    QString m_additionalScaleUnits;
};
