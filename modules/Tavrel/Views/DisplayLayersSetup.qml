import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Gauges
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "screens.layers" ]

    ConfigEdit { id: configEdit }

    // Removes a layer after the layer-group entries of every screen that name it.
    function removeLayer(index: int) {
        const layerId = configEdit.value("screens.layers[" + index + "].layerId")
        configEdit.removeElementsHolding("screens.screenConfigs", "layerConfigs", "layerId", layerId)
        configEdit.removeElementsHolding("screens.staticScreenConfigs", "layerConfigs", "layerId", layerId)
        configEdit.modify(ConfigurationCommand.Remove, "screens.layers[" + index + "]")
    }

    ConfigScrollArea {
        id: scrollArea
        anchors.fill: parent

        ScreenExchangeBar {
            id: layerExchange
            objectName: "layerExchange"
            listPath: "screens.layers"
            nameFilter: qsTr("Tavrel Layer Files (*.vxlayer)")
            // The layer shown is the one exported.
            currentIndex: layers.currentIndex
        }
        Connections {
            target: layerExchange
            function onChosen(index: int) { layers.currentIndex = index }
        }

        ConfigTabbedList {
            id: layers
            objectName: "layerTabs"
            Layout.fillWidth: true
            listPath: "screens.layers"
            addText: qsTr("New Layer")
            removeText: qsTr("Delete Layer")
            titleOf: (read, row) => read("name") || qsTr("New Layer")
            // The smallest layer id, 0 or more, that no layer uses, as the rules give it. A
            // duplicate takes one there too.
            newElement: function (count) {
                return { "layerId": configEdit.newIdentifier("screens.layers", "layerId"), "width": 600, "height": 600, "name": qsTr("New Layer") }
            }
            removeElement: function (index) { page.removeLayer(index) }

            TvButton {
                objectName: "duplicateLayer"
                text: qsTr("Duplicate Layer")
                enabled: layers.currentIndex >= 0
                onClicked: {
                    var before = layers.count
                    var name = configEdit.value(layers.currentPath + ".name") || ""
                    configEdit.modify(ConfigurationCommand.Duplicate, layers.currentPath, { "name": qsTr("Copy of ") + name })
                    if (layers.count > before)
                        layers.currentIndex = layers.count - 1
                }
            }

            content: FocusUndoScope {
                undoTag: layers.currentPath
                implicitHeight: layerColumn.implicitHeight
                ConfigField {
                    id: layerWidth
                    root: Published.config.root
                    path: layers.currentPath + ".width"
                }
                ConfigField {
                    id: layerHeight
                    root: Published.config.root
                    path: layers.currentPath + ".height"
                }
                ColumnLayout {
                    id: layerColumn
                    width: parent.width
                    spacing: Style.dimensionSpacing * 2
                    ConfigMessageEditor {
                        Layout.fillWidth: true
                        path: layers.currentPath
                        exclude: [ "gaugeConfigs" ]
                    }
                    // The layer editor offers no layer groups.
                    GaugeListEditor {
                        Layout.fillWidth: true
                        listPath: layers.currentPath + ".gaugeConfigs"
                        areaWidth: layerWidth.value || 600
                        view: scrollArea
                        areaHeight: layerHeight.value || 600
                        excludedTypes: [ GaugeType.LayerGroup ]
                    }
                }
            }
        }
    }
}
