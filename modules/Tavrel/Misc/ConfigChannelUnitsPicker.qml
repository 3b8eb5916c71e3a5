import QtQuick
import QtQuick.Controls.Basic
import Tavrel
import Tavrel.UIComponents

// One channel's unit, chosen from the units its current one converts into. The choice applies to
// every instance of the channel, as the catalogue keeps units per base channel.
TvComboBox {
    id: root

    property int channelId: 0
    property ChannelPreferencesPresenter presenter: Published.channelPreferencesPresenter

    // The channel's current unit, kept current when it changes.
    property string units
    ChannelProperty on units {
        channelId: root.channelId
        property: ChannelProperty.Units
    }

    model: units !== "" ? presenter.conversionsForUnitName(units) : []
    currentIndex: -1
    displayText: units

    onActivated: (index) => presenter.overrideChannelUnit(channelId & 0xffff, textAt(index))
}
