#pragma once

// The C++ types of the QML module Tavrel 1.0. The classes live in the libraries of their layers;
// each is declared here under its QML name, so that the module's type information tells qmllint
// and the QML compiler every property, signal and enumeration the pages use.

#include "accesslevel.h"
#include "bossmodelfilter.h"
#include "canframelayout.h"
#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "channelproperty.h"
#include "channelunits.h"
#include "colorvalue.h"
#include "configchannellistmodel.h"
#include "configcondition.h"
#include "configenumlistmodel.h"
#include "configfield.h"
#include "configfieldlistmodel.h"
#include "configlistmodel.h"
#include "configmapmodel.h"
#include "configmodel.h"
#include "confignamedindex.h"
#include "configproblems.h"
#include "configroot.h"
#include "configschema.h"
#include "configtableaxismodel.h"
#include "configtablemodel.h"
#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "configvariantlistmodel.h"
#include "dataloggerpresenter.h"
#include "enumlistmodel.h"
#include "filespresenter.h"
#include "gputimeplot.h"
#include "helppresenter.h"
#include "highlighterwrapper.h"
#include "listmodelconcatenator.h"
#include "logdownloadlistmodel.h"
#include "logdownloadpresenter.h"
#include "maptilecache.h"
#include "objectserializer.h"
#include "pagerows.h"
#include "persistentfilter.h"
#include "plotaxisconfig.h"
#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "plotxyview.h"
#include "published.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluemodel.h"
#include "releasenotesmodel.h"
#include "releasenotespresenter.h"
#include "serialconsolelinemodel.h"
#include "settingspresenter.h"
#include "staticplotpresenter.h"
#include "supportedpids.h"
#include "tablesurfaceplot.h"
#include "tavrelenum.h"
#include "toastmanager.h"
#include "trackmap.h"

#include <QSqlQueryModel>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// Registers the types of the module Tavrel (generated from this header).
void qml_register_types_Tavrel();

struct ExprHighlighterForeign
{
    Q_GADGET
    QML_FOREIGN(HighlighterWrapper)
    QML_NAMED_ELEMENT(ExprHighlighter)
};

struct RealtimeChannelValueModelForeign
{
    Q_GADGET
    QML_FOREIGN(RealtimeChannelValueModel)
    QML_NAMED_ELEMENT(RealtimeChannelValueModel)
};

struct ConfigChannelListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigChannelListModel)
    QML_NAMED_ELEMENT(ConfigChannelListModel)
};

struct ConfigEnumListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigEnumListModel)
    QML_NAMED_ELEMENT(ConfigEnumListModel)
};

struct ConfigListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigListModel)
    QML_NAMED_ELEMENT(ConfigListModel)
};

struct ConfigMapModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigMapModel)
    QML_NAMED_ELEMENT(ConfigMapModel)
};

struct ConfigFieldListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigFieldListModel)
    QML_NAMED_ELEMENT(ConfigFieldListModel)
};

struct ConfigModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigModel)
    QML_NAMED_ELEMENT(ConfigModel)
};

struct ConfigTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigTableModel)
    QML_NAMED_ELEMENT(ConfigTableModel)
};

struct ConfigTableAxisModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigTableAxisModel)
    QML_NAMED_ELEMENT(ConfigTableAxisModel)
};

struct ConfigVariantListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigVariantListModel)
    QML_NAMED_ELEMENT(ConfigVariantListModel)
};

// Whether a condition of the hint table holds for a message, following its fields.
struct ConfigConditionForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigCondition)
    QML_NAMED_ELEMENT(ConfigCondition)
};

// The bits of a frame by the signals that occupy them.
struct CanFrameLayoutForeign
{
    Q_GADGET
    QML_FOREIGN(CanFrameLayout)
    QML_NAMED_ELEMENT(CanFrameLayout)
};

// The PIDs an OBD-II service reports as supported, from its live masks.
struct SupportedPidsForeign
{
    Q_GADGET
    QML_FOREIGN(SupportedPids)
    QML_NAMED_ELEMENT(SupportedPids)
};

// The elements a field that names one of them by a number offers.
struct ConfigNamedIndexForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigNamedIndex)
    QML_NAMED_ELEMENT(ConfigNamedIndex)
};

struct BossModelFilterForeign
{
    Q_GADGET
    QML_FOREIGN(BossModelFilter)
    QML_NAMED_ELEMENT(BossModelFilter)
};

struct ConfigProblemModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigProblemModel)
    QML_NAMED_ELEMENT(ConfigProblemModel)
};

// What the generic section editor of the pages lays out from, and binds each control to.
struct ConfigFieldForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigField)
    QML_NAMED_ELEMENT(ConfigField)
};

// One per engine, made by the engine.
struct ConfigSchemaForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigSchema)
    QML_NAMED_ELEMENT(ConfigSchema)
    QML_SINGLETON
};

// A row of the table of field kinds, as the field editor reads it.
struct ConfigFieldKindForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigFieldKind)
    QML_VALUE_TYPE(configFieldKind)
};

struct ColorValueForeign
{
    Q_GADGET
    QML_FOREIGN(ColorValue)
    QML_NAMED_ELEMENT(ColorValue)
};

struct ConfigurationPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigurationPresenter)
    QML_NAMED_ELEMENT(ConfigurationPresenter)
    QML_UNCREATABLE("")
};

struct DataLoggerPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(DataLoggerPresenter)
    QML_NAMED_ELEMENT(DataLoggerPresenter)
    QML_UNCREATABLE("Can not create this class")
};

namespace AccessLevelForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(AccessLevel)
QML_NAMED_ELEMENT(AccessLevel)
}

// The runs of page lines of the main menu (pagerows.h), which the menu names (`PageMenu.Setup`).
namespace PageMenuForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(PageMenu)
QML_NAMED_ELEMENT(PageMenu)
}

struct GpuTimePlotForeign
{
    Q_GADGET
    QML_FOREIGN(GpuTimePlot)
    QML_NAMED_ELEMENT(GpuTimePlot)
};

struct TableSurfacePlotForeign
{
    Q_GADGET
    QML_FOREIGN(TableSurfacePlot)
    QML_NAMED_ELEMENT(TableSurfacePlot)
};

struct PlotXYViewForeign
{
    Q_GADGET
    QML_FOREIGN(PlotXYView)
    QML_NAMED_ELEMENT(PlotXYView)
};

struct StaticPlotPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(StaticPlotPresenter)
    QML_NAMED_ELEMENT(StaticPlotPresenter)
};

struct PlotConfigForeign
{
    Q_GADGET
    QML_FOREIGN(PlotConfig)
    QML_NAMED_ELEMENT(PlotConfig)
};

struct PlotSeriesConfigForeign
{
    Q_GADGET
    QML_FOREIGN(PlotSeriesConfig)
    QML_NAMED_ELEMENT(PlotSeriesConfig)
};

struct PlotAxisConfigForeign
{
    Q_GADGET
    QML_FOREIGN(PlotAxisConfig)
    QML_NAMED_ELEMENT(PlotAxisConfig)
};

struct ChannelPropertyForeign
{
    Q_GADGET
    QML_FOREIGN(ChannelProperty)
    QML_NAMED_ELEMENT(ChannelProperty)
};

// A value of a channel in the unit the user chose for it.
struct ChannelUnitsForeign
{
    Q_GADGET
    QML_FOREIGN(ChannelUnits)
    QML_NAMED_ELEMENT(ChannelUnits)
};

// The track setup page's street map and its tiles.
struct MapTileCacheForeign
{
    Q_GADGET
    QML_FOREIGN(MapTileCache)
    QML_NAMED_ELEMENT(MapTileCache)
};

struct TrackMapForeign
{
    Q_GADGET
    QML_FOREIGN(TrackMap)
    QML_NAMED_ELEMENT(TrackMap)
};

// The application's one toast manager in every engine; the engine never deletes it.
struct ToastManagerForeign
{
    Q_GADGET
    QML_FOREIGN(ToastManager)
    QML_NAMED_ELEMENT(ToastManager)
    QML_SINGLETON

public:
    static ToastManager *create(QQmlEngine *, QJSEngine *);
};

// Published objects that a page names by type, to reach their members.
struct ChannelPreferencesPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(ChannelPreferencesPresenter)
    QML_NAMED_ELEMENT(ChannelPreferencesPresenter)
    QML_UNCREATABLE("Published by the application")
};

struct ChannelManagerForeign
{
    Q_GADGET
    QML_FOREIGN(ChannelManager)
    QML_NAMED_ELEMENT(ChannelManager)
    QML_UNCREATABLE("Published by the application")
};

struct HelpPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(HelpPresenter)
    QML_NAMED_ELEMENT(HelpPresenter)
    QML_UNCREATABLE("Can not create this class")
};

// The verbs, read as ConfigurationCommand.Edit: a namespace that takes the class's enumeration,
// since qmllint looks no enumeration up by the name of a value type.
namespace ConfigurationCommandForeign {
Q_NAMESPACE
QML_NAMED_ELEMENT(ConfigurationCommand)
QML_NAMESPACE_EXTENDED(ConfigurationCommand)
}

namespace TavrelEnumForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TavrelEnum)
QML_NAMED_ELEMENT(TavrelEnum)
}

// A configuration document's root, which the editors hold to read and write its fields.
struct ConfigRootForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigRoot)
    QML_NAMED_ELEMENT(ConfigRoot)
    QML_UNCREATABLE("Made by the configuration presenter")
};

// Types the pages only hand on between the published objects and the types above: known by
// their properties, never named in QML.

// The catalogue's list of every unit.
struct QStringListModelForeign
{
    Q_GADGET
    QML_FOREIGN(QStringListModel)
    QML_ANONYMOUS
};

struct RealtimeChannelDataForeign
{
    Q_GADGET
    QML_FOREIGN(RealtimeChannelData)
    QML_ANONYMOUS
};

// Published objects that the views take as typed properties: known by name and members, made
// only by the application.
struct LogDownloadPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(LogDownloadPresenter)
    QML_NAMED_ELEMENT(LogDownloadPresenter)
    QML_UNCREATABLE("Published by the application")
};

struct FilesPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(FilesPresenter)
    QML_NAMED_ELEMENT(FilesPresenter)
    QML_UNCREATABLE("Published by the application")
};

// A list of one category's files that the files presenter gives a page.
struct AssetFileListForeign
{
    Q_GADGET
    QML_FOREIGN(AssetFileList)
    QML_NAMED_ELEMENT(AssetFileList)
    QML_UNCREATABLE("Made by the files presenter")
};

struct ReleaseNotesPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(ReleaseNotesPresenter)
    QML_NAMED_ELEMENT(ReleaseNotesPresenter)
    QML_UNCREATABLE("Published by the application")
};

struct ObjectSerializerForeign
{
    Q_GADGET
    QML_FOREIGN(ObjectSerializer)
    QML_NAMED_ELEMENT(ObjectSerializer)
    QML_UNCREATABLE("Published by the application")
};

struct SettingsPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(SettingsPresenter)
    QML_NAMED_ELEMENT(SettingsPresenter)
    QML_UNCREATABLE("Published by the application")
};

struct LogDownloadListModelForeign
{
    Q_GADGET
    QML_FOREIGN(LogDownloadListModel)
    QML_ANONYMOUS
};

struct ReleaseNotesModelForeign
{
    Q_GADGET
    QML_FOREIGN(ReleaseNotesModel)
    QML_ANONYMOUS
};

// The other published objects, read through Published (published.h): known by their properties.

struct AccessPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(AccessPresenter)
    QML_ANONYMOUS
};

struct CanMessageFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(CanMessageFilterModel)
    QML_ANONYMOUS
};

struct CanMessageListModelForeign
{
    Q_GADGET
    QML_FOREIGN(CanMessageListModel)
    QML_ANONYMOUS
};

struct CursorPositionProviderForeign
{
    Q_GADGET
    QML_FOREIGN(CursorPositionProvider)
    QML_ANONYMOUS
};

struct DevicePresenterForeign
{
    Q_GADGET
    QML_FOREIGN(DevicePresenter)
    QML_ANONYMOUS
};

struct LiveDataListModelForeign
{
    Q_GADGET
    QML_FOREIGN(LiveDataListModel)
    QML_ANONYMOUS
};

struct LiveEventListModelForeign
{
    Q_GADGET
    QML_FOREIGN(LiveEventListModel)
    QML_ANONYMOUS
};

struct PagePresenterForeign
{
    Q_GADGET
    QML_FOREIGN(PagePresenter)
    QML_ANONYMOUS
};

struct ProcessPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(ProcessPresenter)
    QML_ANONYMOUS
};

struct SerialConsolePresenterForeign
{
    Q_GADGET
    QML_FOREIGN(SerialConsolePresenter)
    QML_ANONYMOUS
};

struct StatusPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(StatusPresenter)
    QML_ANONYMOUS
};

struct TrackFilesPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(TrackFilesPresenter)
    QML_ANONYMOUS
};

// A frame of the CAN monitor's send form, or why it gives none.
struct CanFrameEntryForeign
{
    Q_GADGET
    QML_FOREIGN(CanFrameEntry)
    QML_VALUE_TYPE(canFrameEntry)
};

// A track file's record, as the lap-timing page reads it.
struct TrackRecordForeign
{
    Q_GADGET
    QML_FOREIGN(TrackRecord)
    QML_VALUE_TYPE(trackRecord)
};

struct TvQuickViewForeign
{
    Q_GADGET
    QML_FOREIGN(TvQuickView)
    QML_ANONYMOUS
};

struct CommunicationsForeign
{
    Q_GADGET
    QML_FOREIGN(communications)
    QML_ANONYMOUS
};

struct CommunicationsCommonForeign
{
    Q_GADGET
    QML_FOREIGN(CommunicationsCommon)
    QML_ANONYMOUS
};

// And the models they hand on.

struct EnumListModelForeign
{
    Q_GADGET
    QML_FOREIGN(EnumListModel)
    QML_ANONYMOUS
};

struct ListModelConcatenatorForeign
{
    Q_GADGET
    QML_FOREIGN(ListModelConcatenator)
    QML_ANONYMOUS
};

struct PersistentFilterForeign
{
    Q_GADGET
    QML_FOREIGN(PersistentFilter)
    QML_ANONYMOUS
};

struct SerialConsoleLineModelForeign
{
    Q_GADGET
    QML_FOREIGN(SerialConsoleLineModel)
    QML_ANONYMOUS
};

struct QSqlQueryModelForeign
{
    Q_GADGET
    QML_FOREIGN(QSqlQueryModel)
    QML_ANONYMOUS
};
