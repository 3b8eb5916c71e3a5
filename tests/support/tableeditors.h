#pragma once

#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "sampleconfig.h"
#include "windowfixture.h"

#include <QString>
#include <QVariantMap>

namespace TestSupport {

/// Mounts the sample configuration with a PID controller, a table channel and the shift lights'
/// brightness by table, so that every table editor of the pages shows; whether it holds them.
inline bool mountEveryTableEditor(const WindowFixture &app)
{
    app.mount(sampleFunctionConfig());
    ConfigurationPresenter *config = app.graph->config.get();
    for (const char *list : { "pidControllers.controllers", "tableChannels.tableChannels" }) {
        if (config->size(QLatin1String(list)) == 0)
            config->modify(ConfigurationCommand::Append, QLatin1String(list),
                           QVariantMap { { "name", "Boost" } });
        if (config->size(QLatin1String(list)) < 1)
            return false;
    }
    config->modify(ConfigurationCommand::Edit, QStringLiteral("shiftPattern.brightnessMode"), 1);
    return true;
}

}
