import QtQuick
import QtQuick.Layouts
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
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
