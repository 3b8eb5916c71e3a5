import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents
import Lumaret.Views

TvPage {
    sections: [ "lin" ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvTabBar {
            id: tabs
            objectName: "linTabs"
            TvTabButton { text: qsTr("Settings") }
            TvTabButton { text: qsTr("Schedule") }
        }

        ConfigScrollArea {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ConfigMessageEditor {
                objectName: "linSettingsEditor"
                visible: tabs.currentIndex === 0
                Layout.fillWidth: true
                path: "lin"
                only: [ "enabled", "baudRate" ]
            }

            ConfigListEditor {
                id: frames
                objectName: "frameList"
                visible: tabs.currentIndex === 1
                Layout.fillWidth: true
                listPath: "lin.schedule"
                addText: qsTr("Add Frame")
                exportText: qsTr("Export Frame")
                importText: qsTr("Import Frame")
                detail: ColumnLayout {
                    spacing: Style.dimensionSpacing * 2
                    ConfigField {
                        id: length
                        root: Published.config.root
                        path: frames.currentPath + ".length"
                    }
                    ConfigMessageEditor {
                        Layout.fillWidth: true
                        path: frames.currentPath
                        exclude: [ "signalConfigs" ]
                    }
                    CanFrameDiagram {
                        Layout.fillWidth: true
                        signalsPath: frames.currentPath + ".signalConfigs"
                        bytes: Math.max(1, Math.min(8, length.value || 1))
                    }
                    TvText {
                        color: Style.colorForegroundActive
                        font.bold: true
                        text: qsTr("Signals")
                    }
                    ConfigListEditor {
                        objectName: "linSignalList"
                        Layout.fillWidth: true
                        layout: "rows"
                        listPath: frames.currentPath + ".signalConfigs"
                        addText: qsTr("Add Signal")
                        canCopy: false
                        // A signal of no bits carries nothing: it starts as one byte.
                        newElement: function (count) { return { "length": 8 } }
                        detailOnly: [ "bitStart", "channelId", "dataType", "endianness", "factor",
                                      "offset", "length" ]
                        fieldOverrides: ({ "bitStart": { "label": qsTr("Bit Offset") },
                                           "endianness": { "options": [ { "text": qsTr("Little Endian"), "value": 0 },
                                                                        { "text": qsTr("Big Endian"), "value": 1 } ] } })
                    }
                }
            }
        }
    }
}
