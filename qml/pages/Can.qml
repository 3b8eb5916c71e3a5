import QtQuick
import Tavrel.UIComponents
import "../views"

// The CAN buses of the configuration, and the traffic the display sees on them.
TvPage {
    title: "CAN"
    sections: [ "canBuses" ]

    CanMonitorView {
        objectName: "canMonitor"
        anchors.fill: parent
    }
}
