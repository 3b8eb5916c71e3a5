#include "configqmltypes.h"

#include "bossmodelfilter.h"
#include "configchannellistmodel.h"
#include "configenumlistmodel.h"
#include "configfieldlistmodel.h"
#include "configlistmodel.h"
#include "configmapmodel.h"
#include "configmodel.h"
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
    // The table and table-axis models register here.
    qmlRegisterType<ConfigVariantListModel>(uri, 1, 0, "ConfigVariantListModel");
    qmlRegisterType<BossModelFilter>(uri, 1, 0, "BossModelFilter");
}
