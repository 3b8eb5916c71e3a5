import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "channelIncrements" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            objectName: "counterList"
            Layout.fillWidth: true
            listPath: "channelIncrements"
            addText: qsTr("Add Counter")
        }
    }
}
