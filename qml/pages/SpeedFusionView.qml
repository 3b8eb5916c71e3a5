import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "speedFusionConfig" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigMessageEditor {
            objectName: "speedFusionEditor"
            Layout.fillWidth: true
            path: "speedFusionConfig"
        }
    }
}
