/*
 * Makes the configuration models known to QML under one module name and version, so that pages can
 * create them by name. The single function has to run before an engine loads a page that imports
 * the module, or the page's types are not found. ConfigSchema differs from the rest: it is a
 * singleton that pages use but do not create.
 */
#include "configqmltypes.h"

#include "bossmodelfilter.h"
#include "configchannellistmodel.h"
#include "configenumlistmodel.h"
#include "configfield.h"
#include "configfieldlistmodel.h"
#include "configlistmodel.h"
#include "configmapmodel.h"
#include "configmodel.h"
#include "configproblems.h"
#include "configschema.h"
#include "configtableaxismodel.h"
#include "configtablemodel.h"
#include "configvariantlistmodel.h"

#include <QQmlEngine>

void registerConfigModelQmlTypes()
{
    const char *const uri = "Tavrel";
    qmlRegisterType<ConfigChannelListModel>(uri, 1, 0, "ConfigChannelListModel");
    qmlRegisterType<ConfigEnumListModel>(uri, 1, 0, "ConfigEnumListModel");
    qmlRegisterType<ConfigListModel>(uri, 1, 0, "ConfigListModel");
    qmlRegisterType<ConfigMapModel>(uri, 1, 0, "ConfigMapModel");
    qmlRegisterType<ConfigFieldListModel>(uri, 1, 0, "ConfigFieldListModel");
    qmlRegisterType<ConfigModel>(uri, 1, 0, "ConfigModel");
    qmlRegisterType<ConfigTableModel>(uri, 1, 0, "ConfigTableModel");
    qmlRegisterType<ConfigTableAxisModel>(uri, 1, 0, "ConfigTableAxisModel");
    qmlRegisterType<ConfigVariantListModel>(uri, 1, 0, "ConfigVariantListModel");
    qmlRegisterType<BossModelFilter>(uri, 1, 0, "BossModelFilter");
    // What the generic section editor of the pages lays out from, and binds each control to.
    qmlRegisterType<ConfigField>(uri, 1, 0, "ConfigField");
    qmlRegisterType<ConfigProblemModel>(uri, 1, 0, "ConfigProblemModel");
    qmlRegisterSingletonType<ConfigSchema>(uri, 1, 0, "ConfigSchema",
                                           [](QQmlEngine *, QJSEngine *) -> QObject * {
                                               // Called when an engine first needs the singleton,
                                               // once for each engine. The engine takes ownership
                                               // of the returned object, so it must be a new one
                                               // and not one shared or deleted elsewhere.
                                               return new ConfigSchema;
                                           });
}
