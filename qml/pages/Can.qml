import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents
import Lumaret.Views

// The CAN buses of the configuration, one tab each, and the traffic the display sees on them.
TvPage {
    id: page
    sections: [ "canBuses" ]

    property int selectedTab: 0

    ConfigListModel {
        id: buses
        root: Published.config.root
        path: "canBuses"
    }

    // "CAN 1" to "CAN 4" after the bus's interface name, then its own name where it has one.
    function busTitle(address, name, index) {
        const match = /^can([0-9]+)$/.exec(address || "")
        const title = "CAN " + (match ? Number(match[1]) + 1 : index + 1)
        return name ? title + " - " + name : title
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvTabBar {
            id: tabs
            objectName: "canTabs"
            Layout.fillWidth: true
            Repeater {
                model: buses
                // The bar moves its current tab as tabs are inserted before it: the page's choice
                // stands, the first bus at first.
                onItemAdded: Qt.callLater(() => { if (page) tabs.setCurrentIndex(page.selectedTab) })
                delegate: TvTabButton {
                    objectName: "busTab"
                    required property string address
                    required property string name
                    required property int index
                    text: page.busTitle(address, name, index)
                    onClicked: page.selectedTab = index
                }
            }
            TvTabButton {
                objectName: "monitorTab"
                text: qsTr("Monitor")
                onClicked: page.selectedTab = buses.length
            }
        }

        ConfigScrollArea {
            visible: page.selectedTab < buses.length
            Layout.fillWidth: true
            Layout.fillHeight: true
            CanBusView {
                objectName: "canBusView"
                Layout.fillWidth: true
                busPath: "canBuses[" + Math.max(0, Math.min(page.selectedTab, buses.length - 1)) + "]"
            }
        }

        CanMonitorView {
            objectName: "canMonitor"
            visible: page.selectedTab >= buses.length
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
