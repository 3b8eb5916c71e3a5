import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// A live value of the display beside its label: the catalogue's text of the channel's current
// value, or `formatted(value)` where the page gives its own form; `missing` while none has come.
RowLayout {
    id: live

    property var channelId: 0
    property string label
    property string missing: "---"
    property var format: null
    property int labelWidth: 190
    readonly property bool valid: model.valid
    readonly property var value: model.value

    spacing: Style.dimensionSpacing * 3

    RealtimeChannelValueModel {
        id: model
        realTimeDataSource: Published.realtimeChannelData
        channelId: live.channelId || 0
    }

    TvText {
        Layout.preferredWidth: live.labelWidth
        text: live.label
    }
    TvText {
        objectName: "liveValue"
        Layout.fillWidth: true
        color: Style.colorForegroundActive
        text: {
            var format = live.format
            return !model.valid ? live.missing
                                : format ? format(model.value)
                                         : model.displayValue + (model.units !== "" ? " " + model.units : "")
        }
    }
}
