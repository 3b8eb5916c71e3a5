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
    // The id as the catalogue's calls take it, typed so that qmllint checks those calls.
    readonly property int catalogueId: units.channelId || 0

    // Counts the catalogue's changes, so that what is shown follows a unit the user changes.
    property int revision: 0
    readonly property bool active: {
        units.revision
        return (units.channelId || 0) !== 0 && Published.channelManager.hasChannel(units.catalogueId)
    }
    readonly property string symbol: {
        units.revision
        return units.active ? Published.channelManager.units(units.catalogueId) : ""
    }

    function toShown(stored) {
        units.revision
        if (!units.active)
            return stored
        const shown = units.shownOf(stored)
        return units.delta ? shown - units.shownOf(0) : shown
    }
    function toStored(shown) {
        units.revision
        if (!units.active)
            return shown
        const stored = units.storedOf(shown)
        return units.delta ? stored - units.storedOf(0) : stored
    }
    // The catalogue's conversions, typed so that qmllint checks the calls.
    function shownOf(stored: double): double {
        return Published.channelManager.value(units.catalogueId, stored)
    }
    function storedOf(shown: double): double {
        return Published.channelManager.rawValue(units.catalogueId, shown)
    }

    property Connections follow: Connections {
        target: Published.channelManager
        function onChannelUnitsChanged() { ++units.revision }
        function onChannelPropertiesChanged() { ++units.revision }
    }
}
