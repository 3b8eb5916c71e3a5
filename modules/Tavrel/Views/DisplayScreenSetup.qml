import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page

    // Settings the main window gives the screen editor.
    property bool showZoomSlider: false
    // The file dialogs' filter in the source language, translated here.
    property string exportedScreenFileName

    // The static screens stand in for the screens behind the developer option.
    readonly property string listPath: staticScreens.checked ? "screens.staticScreenConfigs"
                                                             : "screens.screenConfigs"

    sections: [ "screens.screenConfigs" ]

    // The size of new screens: the display's, or 1920 by 720 where it gives none.
    ConfigField {
        id: displayWidth
        root: Published.config.root
        path: "screens.screenWidth"
    }
    ConfigField {
        id: displayHeight
        root: Published.config.root
        path: "screens.screenHeight"
    }

    ConfigScrollArea {
        id: scrollArea
        anchors.fill: parent

        RowLayout {
            spacing: Style.dimensionSpacing * 4
            ScreenExchangeBar {
                id: screenExchange
                objectName: "screenExchange"
                listPath: "screens.screenConfigs"
                nameFilter: qsTranslate("DisplayScreenSetup", page.exportedScreenFileName)
                // The screen shown is the one exported; the static screens are not exported.
                enabled: !staticScreens.checked
                currentIndex: staticScreens.checked ? -1 : screens.currentIndex
            }
            Connections {
                target: screenExchange
                function onChosen(index: int) { screens.currentIndex = index }
            }
            TvCheckBox {
                id: staticScreens
                objectName: "editStaticScreens"
                visible: Published.access.developer
                text: qsTr("[DEV] Edit Static Screens")
            }
        }

        ConfigTabbedList {
            id: screens
            objectName: "screenTabs"
            Layout.fillWidth: true
            listPath: page.listPath
            addText: qsTr("New Screen")
            titleOf: (read, row) => read("name") || qsTr("New Screen")
            newElement: function (count) {
                return { "name": qsTr("New Screen"), "screenWidth": displayWidth.value || 1920,
                         "screenHeight": displayHeight.value || 720 }
            }

            TvButton {
                objectName: "previewOnDevice"
                text: qsTr("Preview On Device")
                enabled: Published.device.connected && screens.currentIndex >= 0 && !staticScreens.checked
                onClicked: Published.device.setActiveScreen(screens.currentIndex)
            }

            // Each screen keeps an undo history of its own.
            content: FocusUndoScope {
                undoTag: screens.currentPath
                implicitHeight: screenColumn.implicitHeight
                ConfigField {
                    id: screenWidth
                    root: Published.config.root
                    path: screens.currentPath + ".screenWidth"
                }
                ConfigField {
                    id: screenHeight
                    root: Published.config.root
                    path: screens.currentPath + ".screenHeight"
                }
                ColumnLayout {
                    id: screenColumn
                    width: parent.width
                    spacing: Style.dimensionSpacing * 2
                    ConfigMessageEditor {
                        Layout.fillWidth: true
                        path: screens.currentPath
                        exclude: [ "gaugeConfigs" ]
                    }
                    // A screen without a size of its own is edited as 1920 by 720.
                    GaugeListEditor {
                        Layout.fillWidth: true
                        listPath: screens.currentPath + ".gaugeConfigs"
                        areaWidth: screenWidth.value || 1920
                        view: scrollArea
                        areaHeight: screenHeight.value || 720
                    }
                }
            }
        }
    }
}
