import QtQuick
import QtQuick.Controls.Basic
import Tavrel
import Tavrel.UIComponents

// One channel's unit, chosen from the units the channel's base unit converts into, the base unit
// first: an override is always a conversion of the base value, as Channel Preferences offers it.
// The choice applies to every instance of the channel, as the catalogue keeps units per base
// channel.
TvComboBox {
    id: root

    property int channelId: 0
    // The units are kept per base channel, the instance bits cleared.
    readonly property int baseChannelId: channelId & 0xffff
    property ChannelPreferencesPresenter presenter: Published.channelPreferencesPresenter

    // The channel's current unit, kept current when it changes.
    property string units
    ChannelProperty on units {
        channelId: root.channelId
        property: ChannelProperty.Units
    }

    // The base unit and every unit it converts into; nothing while the channel has no unit.
    readonly property list<string> choices: root.units !== "" ? Published.channelManager.availableUnits(root.channelId)
                                                              : []

    model: root.choices
    currentIndex: root.choices.indexOf(root.units)
    displayText: units

    Connections {
        target: root
        function onActivated(index: int) {
            root.presenter.overrideChannelUnit(root.baseChannelId, root.textAt(index))
        }
    }
}
