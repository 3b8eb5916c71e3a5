import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "serial" ]

    ConfigScrollArea {
        anchors.fill: parent

        TvText {
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: qsTr("Serial Bus Settings")
        }
        ConfigMessageEditor {
            objectName: "serialEditor"
            Layout.fillWidth: true
            path: "serial"
        }
    }
}
