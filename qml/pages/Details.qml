import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import SortFilterProxyModel
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

// The constant values of the vehicle's detail channels (the catalogue's stored settings, such as
// the fuel tank's capacity), kept in the configuration one entry per channel.
TvPage {
    id: page
    sections: [ "constantChannelValues" ]

    ConfigEdit { id: configEdit }

    // Writes a detail channel's value (a text, or a number in the channel's base unit), adding
    // the channel's entry when it is first given one: the entry and its value are one undo step,
    // so that an undo leaves no entry without a value.
    function writeValue(channelId: int, isString: bool, value: var) {
        // A number typed half ("-", ".") is none.
        if (!isString && value !== "" && isNaN(value))
            return
        const entries = configEdit.value("constantChannelValues") || []
        let index = entries.findIndex(entry => (entry.channelId || 0) === channelId)
        const adding = index < 0
        if (adding) {
            if (value === "")
                return
            configEdit.startGesture()
            configEdit.modify(ConfigurationCommand.Append, "constantChannelValues", { "channelId": channelId })
            index = Published.config.size("constantChannelValues") - 1
        }
        const path = "constantChannelValues[" + index + "]." + (isString ? "valueStr" : "value")
        configEdit.modify(ConfigurationCommand.Edit, path, isString ? value : value === "" ? 0 : value)
        if (adding)
            configEdit.endGesture()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvTextField {
            id: search
            objectName: "detailsSearch"
            Layout.preferredWidth: 300
            placeholderText: qsTr("Search")
        }

        TvListView {
            id: details
            objectName: "detailsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Style.dimensionSpacing
            model: BossModelFilter {
                sourceModel: Published.channelManager.persistentChannels
                filterTextRoleName: "name"
                pattern: search.text
                // Filtered as each key comes: the rows never move later, under a click aimed at one.
                filterDelayMs: 0
            }
            ScrollBar.vertical: TvScrollBar { }
            delegate: RowLayout {
                id: detail
                required property var channelId
                required property string name
                required property bool isString
                required property string units
                width: ListView.view.width - 16
                spacing: Style.dimensionSpacing * 3

                ConfigMapModel {
                    id: entry
                    root: Published.config.root
                    path: "constantChannelValues"
                    keyField: "channelId"
                    key: detail.channelId
                }
                // A number in the unit the user chose for the channel, stored in its base unit,
                // shown at the catalogue's places for that unit.
                ChannelUnits {
                    id: units
                    channelId: detail.isString ? 0 : detail.channelId
                }
                readonly property bool held: !entry.missingKey && !!entry.data
                readonly property real shownNumber: !detail.held ? 0
                    : units.active ? units.toShown(entry.data.value || 0) : (entry.data.value || 0)
                readonly property string shown: !detail.held ? ""
                    : detail.isString ? String(entry.data.valueStr || "")
                    : units.places >= 0 ? detail.shownNumber.toFixed(units.places) : String(detail.shownNumber)
                // Whether a typed number reads as the value shown, at the places shown.
                function showsAlready(text: string): bool {
                    return detail.held && text.trim() !== ""
                            && ConfigSchema.sameNumber(Number(text), detail.shownNumber, units.places)
                }

                TvText {
                    Layout.preferredWidth: 260
                    text: detail.name
                }
                TvTextField {
                    objectName: "configDetailValue"
                    Layout.preferredWidth: 220
                    undoContext: page
                    shownText: detail.shown
                    text: detail.shown
                    validator: RegularExpressionValidator {
                        regularExpression: detail.isString ? /[\s\S]*/ : /^-?[0-9]*\.?[0-9]*([eE][-+]?[0-9]+)?$/
                    }
                    // The channel whose unit the number is in.
                    readonly property var unitChannelId: units.active ? detail.channelId : 0
                    onEditingFinished: {
                        if (detail.isString || !detail.showsAlready(text))
                            page.writeValue(detail.channelId, detail.isString,
                                            detail.isString || text === "" ? text : units.toStored(Number(text)))
                        text = Qt.binding(() => detail.shown)
                    }
                }
                TvText {
                    objectName: "detailUnit"
                    Layout.fillWidth: true
                    color: Style.colorForegroundDisabled
                    text: units.symbol || detail.units || ""
                }
            }
        }
    }
}
