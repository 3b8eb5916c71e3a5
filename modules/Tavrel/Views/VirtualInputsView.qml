import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    title: qsTr("Virtual Inputs")
    sections: [ "virtualInputs.groups" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: groups
            objectName: "virtualGroupList"
            Layout.fillWidth: true
            listPath: "virtualInputs.groups"
            paneWidthKey: "VirtualInputGroupsWidth"
            addText: qsTr("Add Group")
            exportText: qsTr("Export Group")
            importText: qsTr("Import Group")
            detail: ColumnLayout {
                ConfigFieldRow {
                    Layout.fillWidth: true
                    path: groups.currentPath + ".name"
                }
                ConfigListEditor {
                    objectName: "virtualInputList"
                    Layout.fillWidth: true
                    listPath: groups.currentPath + ".inputs"
                    addText: qsTr("Add Input")
                }
            }
        }
    }
}
