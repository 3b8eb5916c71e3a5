import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "conditions" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: groups
            objectName: "conditionGroupList"
            Layout.fillWidth: true
            listPath: "conditions.conditionTypes.groups"
            addText: qsTr("Add Condition Group")
            detail: ColumnLayout {
                spacing: Style.dimensionSpacing * 2
                ConfigFieldRow {
                    Layout.fillWidth: true
                    path: groups.currentPath + ".name"
                }
                ConfigFieldRow {
                    Layout.fillWidth: true
                    path: groups.currentPath + ".note"
                }
                TvText {
                    color: Style.colorForegroundActive
                    font.pixelSize: Style.fontSizeLargePx
                    text: qsTr("Condition Sets")
                }
                ConfigListEditor {
                    objectName: "conditionSetList"
                    Layout.fillWidth: true
                    listPath: groups.currentPath + ".conditionSets"
                    addText: qsTr("Add Condition Set")
                }
            }
        }
    }
}
