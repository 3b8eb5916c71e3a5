import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "enumAssociations" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            objectName: "associationList"
            Layout.fillWidth: true
            listPath: "enumAssociations.associations"
            addText: qsTr("Add Association")
            layout: "detail"
        }
    }
}
