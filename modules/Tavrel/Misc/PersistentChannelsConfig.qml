import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "persistentChannels" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            objectName: "persistentList"
            Layout.fillWidth: true
            listPath: "persistentChannels.channels"
            addText: qsTr("Add Channel")
        }
    }
}
