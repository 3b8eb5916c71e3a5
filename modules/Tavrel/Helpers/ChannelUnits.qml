import QtQuick
import Tavrel

// A value of one channel as the user sees it: in the unit the user chose for the channel (File ›
// Channel Preferences), while documents hold every value in the channel's base unit. Every field
// that shows a channel's unit shows and takes its number through one of these. A difference of two
// values ("delta") converts without the unit's offset. Without a channel, or for a channel the
// catalogue does not hold, values pass unchanged and no unit is shown.
QtObject {
    id: units

    property var channelId: 0
    property bool delta: false

    // Counts the catalogue's changes, so that what is shown follows a unit the user changes.
    property int revision: 0
    readonly property bool active: {
        units.revision
        return (units.channelId || 0) !== 0 && Published.channelManager.hasChannel(units.channelId)
    }
    readonly property string symbol: {
        units.revision
        return units.active ? Published.channelManager.units(units.channelId) : ""
    }

    function toShown(stored) {
        units.revision
        if (!units.active)
            return stored
        const shown = Published.channelManager.value(units.channelId, stored)
        return units.delta ? shown - Published.channelManager.value(units.channelId, 0) : shown
    }
    function toStored(shown) {
        units.revision
        if (!units.active)
            return shown
        const stored = Published.channelManager.rawValue(units.channelId, shown)
        return units.delta ? stored - Published.channelManager.rawValue(units.channelId, 0) : stored
    }

    property Connections follow: Connections {
        target: Published.channelManager
        function onChannelUnitsChanged() { ++units.revision }
        function onChannelPropertiesChanged() { ++units.revision }
    }
}
