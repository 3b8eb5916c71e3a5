import QtQuick
import QtQuick.Layouts
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    title: qsTr("Brightness Control")
    sections: [ "brightnessControl" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigMessageEditor {
            objectName: "brightnessEditor"
            Layout.fillWidth: true
            path: "brightnessControl"
        }
    }
}
