import QtQuick
import Tavrel.UIComponents
import Tavrel.Views

TvPage {
    title: qsTr("Home")
    sections: [ "systemSummary" ]

    LogsDownload {
        objectName: "logsDownload"
        anchors.fill: parent
        anchors.bottomMargin: 10
        visible: device.connected
    }
}
