import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    title: qsTr("PID Control")
    sections: [ "pidControllers" ]

    readonly property var tableFields: [ "feedForwardTable", "pGainTable", "iGainTable", "dGainTable",
                                         "awGainTable" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: controllers
            objectName: "controllerList"
            Layout.fillWidth: true
            listPath: "pidControllers.controllers"
            paneWidthKey: "PIDSelectWidth"
            addText: qsTr("Add Controller")
            detail: ColumnLayout {
                spacing: Style.dimensionSpacing * 2
                ConfigMessageEditor {
                    Layout.fillWidth: true
                    path: controllers.currentPath
                    exclude: page.tableFields
                }
                TvTabBar {
                    id: tableTabs
                    objectName: "pidTableTabs"
                    TvTabButton { text: qsTr("Feed Forward") }
                    TvTabButton { text: qsTr("P Gain") }
                    TvTabButton { text: qsTr("I Gain") }
                    TvTabButton { text: qsTr("D Gain") }
                    TvTabButton { text: qsTr("AW Gain") }
                }
                TvTableEdit {
                    objectName: "pidTableEditor"
                    Layout.fillWidth: true
                    path: controllers.currentPath + "." + page.tableFields[tableTabs.currentIndex]
                }
            }
        }
    }
}
