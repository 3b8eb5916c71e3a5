#pragma once

#include "defaultdevice.h"
#include "focusscroller.h"
#include "messages_dash.pb.h"
#include "pagecontrols.h"
#include "sampleconfig.h"
#include "statewait.h"
#include "visibleitems.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWindow>

namespace TestSupport {

/// The simulator's configuration with every section of the sample configuration that it lacks, so
/// that the pages' lists hold elements to choose between.
inline api::DashFunctionConfig documentWithLists()
{
    api::DashFunctionConfig config = DefaultDevice::functionConfig();
    addLackingSections(config, *sampleFunctionConfig());
    return config;
}

/// Every list whose titles or tabs choose what its editor shows, as the walks over the pages of the
/// sample document meet them ("page key › list path"): one that drops out of a walk (no longer
/// found, or no longer choosing) fails it, and a new one is named here to be walked on purpose.
inline const QStringList elementListsToMeet = {
    QStringLiteral("userChannels › userChannels.channels"),
    QStringLiteral("userEvents › userChannels.events"),
    QStringLiteral("userEnumEditor › userEnums.enums"),
    QStringLiteral("enumAssociations › enumAssociations.associations"),
    QStringLiteral("canBus › canBuses[3].receiveGroups"),
    QStringLiteral("canBus › canBuses[0].receiveGroups"),
    QStringLiteral("canBus › canBuses[0].receiveGroups[0].configs"),
    QStringLiteral("canBus › canBuses[2].receiveGroups"),
    QStringLiteral("canBus › canBuses[3].receiveGroups[0].configs"),
    QStringLiteral("canBus › canBuses[0].transmitGroups"),
    QStringLiteral("canBus › canBuses[2].transmitGroups"),
    QStringLiteral("canBus › canBuses[3].transmitGroups"),
    QStringLiteral("canBus › canBuses[0].obd2Client.services"),
    QStringLiteral("canBus › canBuses[2].obd2Client.services"),
    QStringLiteral("canBus › canBuses[3].obd2Client.services"),
    QStringLiteral("canBus › canBuses[0].obd2Server.services"),
    QStringLiteral("canBus › canBuses[2].obd2Server.services"),
    QStringLiteral("canBus › canBuses[3].obd2Server.services"),
    QStringLiteral("canBus › canBuses[1].receiveGroups"),
    QStringLiteral("canBus › canBuses[0].transmitGroups[0].configs"),
    QStringLiteral("canBus › canBuses[1].transmitGroups"),
    QStringLiteral("canBus › canBuses[3].transmitGroups[0].configs"),
    QStringLiteral("canBus › canBuses[0].obd2Client.services[0].pidDecoding"),
    QStringLiteral("canBus › canBuses[1].obd2Client.services"),
    QStringLiteral("canBus › canBuses[3].obd2Client.services[0].pidDecoding"),
    QStringLiteral("canBus › canBuses[1].obd2Server.services"),
    QStringLiteral("canBus › canBuses[1].receiveGroups[0].configs"),
    QStringLiteral("canBus › canBuses[2].receiveGroups[0].configs"),
    QStringLiteral("canBus › canBuses[1].transmitGroups[0].configs"),
    QStringLiteral("canBus › canBuses[2].transmitGroups[0].configs"),
    QStringLiteral("canBus › canBuses[1].obd2Client.services[0].pidDecoding"),
    QStringLiteral("canBus › canBuses[2].obd2Client.services[0].pidDecoding"),
    QStringLiteral("linBusConfig › lin.schedule"),
    QStringLiteral("frequencyInputs › analog.frequencyConfigs"),
    QStringLiteral("analogInputs › analog.voltageConfigs"),
    QStringLiteral("virtualInputs › virtualInputs.groups"),
    QStringLiteral("logging › logging.groups"),
    QStringLiteral("alarmSetup › alarms.alarms"),
    QStringLiteral("countersSetup › channelIncrements"),
    QStringLiteral("timersConfig › genericTimers"),
    QStringLiteral("conditionalLogic › conditions.conditionTypes.groups"),
    QStringLiteral("conditionalLogic › conditions.conditionTypes.groups[0].conditionSets"),
    QStringLiteral("switchesConfig › switches"),
    QStringLiteral("pidControlConfig › pidControllers.controllers"),
    QStringLiteral("trackSetupView › location.locations"),
    QStringLiteral("trackSetupView › location.locations[0].lines"),
    QStringLiteral("trackSetupView › location.locations[0].zones"),
    QStringLiteral("mathConfig › math.groups"),
    QStringLiteral("tables › tableChannels.tableChannels"),
    QStringLiteral("textCommunicationSetup › textCommunication.quickMessages"),
    QStringLiteral("displayScreenSetup › screens.screenConfigs"),
    QStringLiteral("displayScreenSetup › screens.screenConfigs[0].gaugeConfigs"),
    QStringLiteral("displayLayersSetup › screens.layers"),
    QStringLiteral("displayOverlaySetup › screens.overlays"),
};

/// Whether the whole item shows inside the window and every clipping item around it, so that a
/// click at its middle reaches it.
inline bool inView(QQuickItem *item)
{
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (rect.width() < 6 || rect.height() < 6)
        return false;
    if (!QRectF(QPointF(0, 0), item->window()->size()).contains(rect))
        return false;
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip() && !up->mapRectToScene(up->boundingRect()).contains(rect))
            return false;
    }
    return true;
}

/// The titles or tabs of the list at `listPath` that the page shows now.
inline QQuickItem *chooserOf(QQuickItem *page, const QString &listPath)
{
    for (QQuickItem *item : visibleItems(page)) {
        if (choosesElements(item) && listEditorOf(item)
            && listEditorOf(item)->property("listPath").toString() == listPath)
            return item;
    }
    return nullptr;
}

/// The row an element's title takes among those shown: titles grouped under headings stand in
/// another order than their elements.
inline int viewRowOf(QQuickItem *editor, int row)
{
    int shown = row;
    if (editor->metaObject()->indexOfMethod("viewRow(int)") >= 0)
        QMetaObject::invokeMethod(editor, "viewRow", Q_RETURN_ARG(int, shown), Q_ARG(int, row));
    return shown;
}

/// The title or tab at a row of those shown, brought into view and standing still; null when the
/// list does not show it.
inline QQuickItem *entryOf(QQuickItem *chooser, int row)
{
    QMetaObject::invokeMethod(chooser, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
    QQuickItem *entry = nullptr;
    const bool shown = waitForState([&] {
        entry = nullptr;
        QMetaObject::invokeMethod(chooser, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, row));
        if (entry)
            FocusScroller::bringIntoView(entry);
        return entry && inView(entry) && standsStill(entry);
    });
    return shown ? entry : nullptr;
}

}
