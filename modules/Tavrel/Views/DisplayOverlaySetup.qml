import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "screens.overlays" ]

    readonly property var newConfig: ({ "triggerEvent": 0, "cancelEvent": 0, "valueChannel": 0, "text": "",
                                        "timeoutSeconds": 3, "decimalPlaces": 1,
                                        "backgroundColor": "#FFFFFF", "foregroundColor": "#000000" })

    // A new overlay comes with one configuration.
    function addFirstConfig(index) {
        Published.config.modify(page, ConfigurationCommand.Append, "screens.overlays[" + index + "].configs",
                      page.newConfig)
    }

    ConfigScrollArea {
        anchors.fill: parent

        ConfigTabbedList {
            id: overlays
            objectName: "overlayTabs"
            Layout.fillWidth: true
            listPath: "screens.overlays"
            addText: qsTr("New Overlay")
            titleOf: (read, row) => read("name") || qsTr("New Overlay")
            newElement: function (count) {
                return { "name": qsTr("New Overlay"), "x": 450, "y": 150, "width": 1000, "height": 400,
                         "opacity": 100, "shadowOpacity": 80 }
            }
            onAdded: (index) => page.addFirstConfig(index)

            content: ColumnLayout {
                spacing: Style.dimensionSpacing * 2
                ConfigMessageEditor {
                    Layout.fillWidth: true
                    path: overlays.currentPath
                    exclude: [ "configs" ]
                }
                TvText {
                    color: Style.colorForegroundActive
                    font.pixelSize: Style.fontSizeLargePx
                    text: qsTr("Configs")
                }
                ConfigListEditor {
                    id: configs
                    objectName: "overlayConfigList"
                    Layout.fillWidth: true
                    layout: "detail"
                    listPath: overlays.currentPath + ".configs"
                    addText: qsTr("Add Overlay Config")
                    newElement: function (count) { return page.newConfig }
                }
                OverlayPreview {
                    Layout.fillWidth: true
                    overlayPath: overlays.currentPath
                    configPath: configs.currentPath
                }
            }
        }
    }
}
