import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "switches" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            objectName: "switchList"
            Layout.fillWidth: true
            listPath: "switches"
            addText: qsTr("Add Switch")
        }
    }
}
