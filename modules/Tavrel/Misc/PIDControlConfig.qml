import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "pidControllers" ]

    readonly property list<string> tableFields: [ "feedForwardTable", "pGainTable", "iGainTable", "dGainTable",
                                         "awGainTable" ]
    // The channels that receive the terms and gains, shown below the plots.
    readonly property list<string> diagnosticFields: [ "diagnosticFFOutputChannelId", "diagnosticPOutputChannelId",
                                              "diagnosticIOutputChannelId", "diagnosticDOutputChannelId",
                                              "diagnosticPGainChannelId", "diagnosticIGainChannelId",
                                              "diagnosticDGainChannelId", "diagnosticAWOutputChannelId",
                                              "diagnosticAWGainChannelId" ]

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
                id: controllerDetail
                readonly property ConfigListEditor controllerList: controllers
                readonly property PIDControlConfig view: page
                spacing: Style.dimensionSpacing * 2
                ConfigModel {
                    id: controller
                    root: Published.config.root
                    path: controllerDetail.controllerList.currentPath
                }
                ConfigMessageEditor {
                    Layout.fillWidth: true
                    path: controllerDetail.controllerList.currentPath
                    exclude: controllerDetail.view.tableFields.concat(controllerDetail.view.diagnosticFields)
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
                    path: controllerDetail.controllerList.currentPath + "." + controllerDetail.view.tableFields[tableTabs.currentIndex]
                }
                // The controller at work: its input, set point, output and error, then the terms
                // and gains it reports.
                ConfigTimePlot {
                    objectName: "pidPlot"
                    readonly property var c: controller.data || ({})
                    channels: [ c.inputChannelId, c.setPointChannelId, c.outputChannelId, c.errorChannelId ]
                }
                ConfigTimePlot {
                    objectName: "pidDiagnosticPlot"
                    readonly property var c: controller.data || ({})
                    channels: controllerDetail.view.diagnosticFields.map(field => c[field])
                }
                ConfigMessageEditor {
                    Layout.fillWidth: true
                    path: controllerDetail.controllerList.currentPath
                    only: controllerDetail.view.diagnosticFields
                }
            }
        }
    }
}
