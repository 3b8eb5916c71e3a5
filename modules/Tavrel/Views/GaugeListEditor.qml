import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

// The gauges of a screen or a layer: the area with the gauges at their places beside the gauge
// list and the selected gauge's settings. A new gauge is centred in the area with the type of the
// selected one; a pasted gauge lands 20 pixels right of and below the one it copies.
ColumnLayout {
    id: editor

    property string listPath
    property int areaWidth: 1920
    property int areaHeight: 720
    // Gauge types the place does not offer (a layer offers no layer group).
    property var excludedTypes: []

    spacing: Style.dimensionSpacing * 2

    // "Dial - Engine Speed", "Image - logo.png", "Text - \"Coolant\"".
    function gaugeTitle(read, row) {
        const type = read("type") || 0
        const typeText = ConfigSchema.enumText(config.root, "GaugeType", type)
        if (type === 0)
            return typeText
        if (type === 4)
            return typeText + " - " + (read("imageConfig_fileName") || "")
        if (type === 13)
            return typeText + " - " + (read("layerGroupConfig_name") || "")
        const channel = read("channelId") || 0
        const name = channel !== 0 ? channelManager.name(channel) : ""
        if (channel === 0 || name.indexOf("Unknown - ") === 0)
            return type === 6 ? typeText + " - \"" + (read("textConfig_text") || "") + "\"" : typeText
        return typeText + " - " + name
    }

    RowLayout {
        spacing: Style.dimensionSpacing * 2
        TvCheckBox {
            id: snap
            objectName: "snapToGrid"
            text: qsTr("Snap to Grid")
        }
    }

    ScreenCanvas {
        objectName: "screenCanvas"
        Layout.fillWidth: true
        Layout.maximumWidth: 960
        listPath: editor.listPath
        areaWidth: editor.areaWidth
        areaHeight: editor.areaHeight
        snapToGrid: snap.checked
        currentIndex: gauges.currentIndex
        titleOf: editor.gaugeTitle
        onSelected: (index) => gauges.currentIndex = index
    }

    ConfigListEditor {
        id: gauges
        objectName: "gaugeList"
        Layout.fillWidth: true
        layout: "detail"
        listPath: editor.listPath
        addText: qsTr("New Gauge")
        pasteAtEnd: true
        titleOf: editor.gaugeTitle
        fieldOverrides: editor.excludedTypes.length > 0 ? ({ "type": { "excludeValues": editor.excludedTypes } })
                                                        : ({})
        newElement: function (count) {
            const type = gauges.currentIndex >= 0
                    ? (ConfigSchema.value(config.root, gauges.currentPath + ".type") || 0) : 0
            return { "xPos": Math.round(editor.areaWidth / 2 - 100), "yPos": Math.round(editor.areaHeight / 2 - 100),
                     "w": 200, "h": 200, "zLayer": 0, "type": type, "testValueMin": 0, "testValueMax": 100,
                     "opacity": 100 }
        }
        onPasted: (index) => {
            const path = editor.listPath + "[" + index + "]"
            for (const field of [ "xPos", "yPos" ])
                config.modify(gauges, ConfigurationCommand.Edit, path + "." + field,
                              (ConfigSchema.value(config.root, path + "." + field) || 0) + 20)
        }
    }
}
