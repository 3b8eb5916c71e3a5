/*
 * Builds the axes and series lists of a plot, merges their change signals into updated(), and
 * turns the settings into JSON text and back. Saving reads the Qt properties of axes and series by
 * reflection, and loading writes them back by name through their setters. Loading works in place:
 * the axis and list objects stay the same, so pointers to them remain good. The title is not part
 * of the JSON.
 */
#include "plotconfig.h"

#include "assignproperty.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

namespace {

/// The object's own properties (not inherited ones) as a JSON object keyed by name.
QJsonObject propertiesToJson(const QObject *object)
{
    QJsonObject json;
    if (!object)
        return json;
    // propertyOffset() skips what QObject declares, such as objectName. A fresh axis gives four
    // keys: majorDivisions 10, minorDivisions 5, isVisible true and additionalScaleVisible true.
    const QMetaObject *meta = object->metaObject();
    for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p) {
        const QMetaProperty property = meta->property(p);
        json.insert(QLatin1String(property.name()), QJsonValue::fromVariant(property.read(object)));
    }
    return json;
}

/// Writes every own property named in json through the property system, so that its setter and
/// change signal run; properties without a key keep their values.
void propertiesFromJson(QObject *object, const QJsonObject &json)
{
    if (!object)
        return;
    const QMetaObject *meta = object->metaObject();
    for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p) {
        const QMetaProperty property = meta->property(p);
        const auto value = json.constFind(QLatin1String(property.name()));
        if (value != json.constEnd())
            property.write(object, value->toVariant());
    }
}

}

// The QObject base is complete before the member initialisers run, so the axes and lists can take
// this object as parent. The lists are filled and tagged before the connections below exist, so
// building them raises no updated().
PlotConfig::PlotConfig(QObject *parent)
    : QObject(parent), m_xAxis(new PlotAxisConfig(this)), m_yAxis(new PlotAxisConfig(this)),
      m_zAxis(new PlotAxisConfig(this)), m_xSeries(makeSeriesList(1, QStringLiteral("xSeries"))),
      m_ySeries(makeSeriesList(8, QStringLiteral("ySeries"))),
      m_zSeries(makeSeriesList(0, QString()))
{
    for (PlotAxisConfig *axis : { m_xAxis, m_yAxis, m_zAxis })
        connect(axis, &PlotAxisConfig::updated, this, &PlotConfig::updated);
    // Joins an axis that is put in later, as the loop above reaches just the first three. The
    // check is needed because the axis setters take null too.
    const auto followAxis = [this](PlotAxisConfig *axis) {
        if (axis)
            connect(axis, &PlotAxisConfig::updated, this, &PlotConfig::updated);
    };
    connect(this, &PlotConfig::xAxisChanged, this, followAxis);
    connect(this, &PlotConfig::yAxisChanged, this, followAxis);
    connect(this, &PlotConfig::zAxisChanged, this, followAxis);
    // dataChanged covers edits to existing rows but not a model reset, which is why load() emits
    // updated() itself.
    for (PlotSeriesConfigs *list : { m_xSeries, m_ySeries, m_zSeries })
        connect(list, &QAbstractItemModel::dataChanged, this, &PlotConfig::updated);
    connect(this, &PlotConfig::scaleAllYSeriesOffFirstChannelChanged, this, &PlotConfig::updated);
}

PlotSeriesConfigs *PlotConfig::makeSeriesList(int count, const QString &tag)
{
    // The list comes before its series among this object's children, so that it is destroyed
    // first and its series are not deleted twice.
    auto *list = new PlotSeriesConfigs(this);
    // The series go straight into the list's storage, so the reset has to enclose the appends for
    // the model to report the new rows.
    list->beginResetModel();
    for (int i = 0; i < count; ++i)
        list->elements().append(makeDefaultSeries(this));
    list->endResetModel();
    // Tagging addresses the series by row, so it has to wait until the rows are in place. With a
    // count of 0 the tag is not used.
    for (int row = 0; row < count; ++row)
        list->setRowRoleData(row, tag, QStringLiteral("tag"));
    return list;
}

PlotSeriesConfig *PlotConfig::makeDefaultSeries(QObject *parent)
{
    return new PlotSeriesConfig(parent);
}

QJsonArray PlotConfig::seriesToJson(const PlotSeriesConfigs *series)
{
    QJsonArray array;
    if (!series)
        return array;
    // A null entry becomes an empty object rather than being left out, so the series after it keep
    // their positions.
    for (const PlotSeriesConfig *element : series->elements())
        array.append(element ? propertiesToJson(element) : QJsonObject());
    return array;
}

QString PlotConfig::save()
{
    QJsonObject json;
    json.insert(QStringLiteral("scaleAllYSeriesOffFirstChannel"), m_scaleAllYSeriesOffFirstChannel);
    // A null axis is written as an empty object, which changes nothing when it is loaded.
    json.insert(QStringLiteral("xAxis"), propertiesToJson(m_xAxis));
    json.insert(QStringLiteral("yAxis"), propertiesToJson(m_yAxis));
    json.insert(QStringLiteral("zAxis"), propertiesToJson(m_zAxis));
    json.insert(QStringLiteral("xSeries"), seriesToJson(m_xSeries));
    json.insert(QStringLiteral("ySeries"), seriesToJson(m_ySeries));
    json.insert(QStringLiteral("zSeries"), seriesToJson(m_zSeries));
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

bool PlotConfig::load(const QString &config)
{
    // Text that does not parse gives a null document, so it fails the same test as a top-level
    // array, and load() returns before anything is changed.
    const QJsonDocument document = QJsonDocument::fromJson(config.toUtf8());
    if (!document.isObject())
        return false;
    const QJsonObject json = document.object();

    // A missing axis key gives an empty object, and the axis keeps its values. The setters signal
    // as they run, so a listener to updated() can be called while later parts still hold their old
    // settings.
    propertiesFromJson(m_xAxis, json.value(QStringLiteral("xAxis")).toObject());
    propertiesFromJson(m_yAxis, json.value(QStringLiteral("yAxis")).toObject());
    propertiesFromJson(m_zAxis, json.value(QStringLiteral("zAxis")).toObject());

    // The x list is taken with exactly 1 entry and the y list with exactly 8. An array of 7 y
    // series leaves the present list as it is, and load() still returns true.
    const QJsonValue x = json.value(QStringLiteral("xSeries"));
    if (x.isArray() && x.toArray().size() == 1)
        reloadSeries(m_xSeries, x.toArray());
    const QJsonValue y = json.value(QStringLiteral("ySeries"));
    if (y.isArray() && y.toArray().size() == 8)
        reloadSeries(m_ySeries, y.toArray());
    // The z list may have any length; a missing key gives an empty array and so empties the list.
    reloadSeries(m_zSeries, json.value(QStringLiteral("zSeries")).toArray());

    // A missing or non-boolean value counts as false here, whereas missing axis values are kept.
    set_scaleAllYSeriesOffFirstChannel(
            json.value(QStringLiteral("scaleAllYSeriesOffFirstChannel")).toBool());
    emit updated();
    return true;
}

// Fits the list to the array's length, then fills it by position. From 0 series, an array of 2
// appends two defaults; a later array of 1 cuts the list back to one, which is updated in place.
void PlotConfig::reloadSeries(PlotSeriesConfigs *list, const QJsonArray &array)
{
    if (!list)
        return;
    list->beginResetModel();
    QList<PlotSeriesConfig *> &elements = list->elements();
    const qsizetype count = array.size();
    // Series cut off stay children of this configuration, which deletes them in the end.
    if (elements.size() > count)
        elements.resize(count);
    while (elements.size() < count)
        elements.append(makeDefaultSeries(this));
    // A series that was already in the list keeps its value for any key its object lacks; an
    // appended one keeps the default.
    for (qsizetype i = 0; i < count; ++i)
        propertiesFromJson(elements.at(i), array.at(i).toObject());
    list->endResetModel();
}

void PlotConfig::notifyPlotsOfChange()
{
    emit updated();
}

PlotSeriesConfig *PlotConfig::getXSeriesConfig(int index)
{
    // The result is null for an index outside the list. With the list built by the constructor, 0
    // is the one valid index.
    if (!m_xSeries || index < 0 || index >= m_xSeries->elements().size())
        return nullptr;
    return m_xSeries->elements().at(index);
}

PlotSeriesConfig *PlotConfig::getYSeriesConfig(int index)
{
    // With the eight series made by the constructor, 0 to 7 are valid and 8 gives null.
    if (!m_ySeries || index < 0 || index >= m_ySeries->elements().size())
        return nullptr;
    return m_ySeries->elements().at(index);
}

bool PlotConfig::set_title(const QString &title)
{
    return assignProperty(this, m_title, title, &PlotConfig::titleChanged);
}

// xAxisChanged also runs the constructor's followAxis, which joins the new axis to updated(). The
// y and z setters work the same way.
bool PlotConfig::set_xAxis(PlotAxisConfig *xAxis)
{
    return assignProperty(this, m_xAxis, xAxis, &PlotConfig::xAxisChanged);
}

bool PlotConfig::set_yAxis(PlotAxisConfig *yAxis)
{
    return assignProperty(this, m_yAxis, yAxis, &PlotConfig::yAxisChanged);
}

bool PlotConfig::set_zAxis(PlotAxisConfig *zAxis)
{
    return assignProperty(this, m_zAxis, zAxis, &PlotConfig::zAxisChanged);
}

bool PlotConfig::set_xSeries(PlotSeriesConfigs *xSeries)
{
    return assignProperty(this, m_xSeries, xSeries, &PlotConfig::xSeriesChanged);
}

bool PlotConfig::set_ySeries(PlotSeriesConfigs *ySeries)
{
    return assignProperty(this, m_ySeries, ySeries, &PlotConfig::ySeriesChanged);
}

bool PlotConfig::set_zSeries(PlotSeriesConfigs *zSeries)
{
    return assignProperty(this, m_zSeries, zSeries, &PlotConfig::zSeriesChanged);
}

bool PlotConfig::set_scaleAllYSeriesOffFirstChannel(bool scaleAllYSeriesOffFirstChannel)
{
    return assignProperty(this, m_scaleAllYSeriesOffFirstChannel, scaleAllYSeriesOffFirstChannel,
                          &PlotConfig::scaleAllYSeriesOffFirstChannelChanged);
}

#include "moc_plotconfig.cpp"
