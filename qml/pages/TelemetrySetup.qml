import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel.Dialogs
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: telemetry
    sections: [ "telemetryProvider", "telemetryConsumer" ]

    FragmentFileDialog {
        id: exportProvider
        context: telemetry
        kind: "telcfg"
        path: "telemetryProvider"
        saving: true
    }
    FragmentFileDialog {
        id: importProvider
        context: telemetry
        kind: "telcfg"
        path: "telemetryProvider"
        saving: false
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvTabBar {
            id: tabs
            objectName: "telemetryTabs"
            TvTabButton { text: qsTr("Provider") }
            TvTabButton { text: qsTr("Consumer") }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            ConfigScrollArea {
                TvText {
                    color: Style.colorForegroundActive
                    font.pixelSize: Style.fontSizeLargePx
                    text: qsTr("Provider Master")
                }
                RowLayout {
                    spacing: Style.dimensionSpacing * 2
                    TvButton {
                        objectName: "exportTelemetryButton"
                        text: qsTr("Export")
                        onClicked: exportProvider.open()
                    }
                    TvButton {
                        objectName: "importTelemetryButton"
                        text: qsTr("Import")
                        onClicked: importProvider.open()
                    }
                }
                ConfigMessageEditor {
                    objectName: "providerEditor"
                    Layout.fillWidth: true
                    path: "telemetryProvider"
                }
            }

            ConfigScrollArea {
                TvText {
                    color: Style.colorForegroundActive
                    font.pixelSize: Style.fontSizeLargePx
                    text: qsTr("Consumer Master")
                }
                ConfigMessageEditor {
                    objectName: "consumerEditor"
                    Layout.fillWidth: true
                    path: "telemetryConsumer"
                }
            }
        }
    }
}
