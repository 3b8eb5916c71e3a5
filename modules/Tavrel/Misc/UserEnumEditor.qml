import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Dialogs
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "userEnums" ]

    // A new enumeration takes the smallest number (bits 0-19) no enumeration uses, with bit 20; a
    // new value one more than the largest of its enumeration, or 0 for the first: as the rules
    // give them.
    ConfigEdit { id: configEdit }

    // A DBC file's value tables become new enumerations at the end of the list.
    DbcFileDialog {
        id: dbcImport
        context: page
        mode: "enums"
    }

    ConfigScrollArea {
        anchors.fill: parent

        TvButton {
            objectName: "importDbcButton"
            text: qsTr("Import from DBC")
            onClicked: dbcImport.start()
        }

        ConfigListEditor {
            id: enums
            objectName: "userEnumList"
            Layout.fillWidth: true
            listPath: "userEnums.enums"
            addText: qsTr("Add Enum")
            newElement: function (count) { return { "id": configEdit.newIdentifier("userEnums.enums", "id"), "name": qsTr("New Enum") } }
            detail: ColumnLayout {
                ConfigFieldRow {
                    Layout.fillWidth: true
                    path: enums.currentPath + ".name"
                }
                TvText {
                    color: Style.colorForegroundActive
                    font.pixelSize: Style.fontSizeLargePx
                    text: qsTr("Values")
                }
                ConfigListEditor {
                    objectName: "enumValueList"
                    Layout.fillWidth: true
                    listPath: enums.currentPath + ".values"
                    addText: qsTr("Add Value")
                    layout: "rows"
                    newElement: function (count) { return { "value": configEdit.newIdentifier(listPath, "value") } }
                }
            }
        }
    }
}
