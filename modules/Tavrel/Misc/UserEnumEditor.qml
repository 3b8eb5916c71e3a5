import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Dialogs
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "userEnums" ]

    // A new enumeration takes the smallest number (bits 0-19) no enumeration uses, with bit 20.
    function newEnumId() {
        const enums = ConfigSchema.value(Published.config.root, "userEnums.enums") || []
        const used = enums.map(e => (e.id || 0) & 0xFFFFF).sort((a, b) => a - b)
        let number = 0
        for (const id of used) {
            if (id === number)
                ++number
            else if (id > number)
                break
        }
        return (number | 0x100000) >>> 0
    }

    // A new value is one more than the largest of its enumeration, or 0 for the first.
    function newValue(listPath) {
        const values = ConfigSchema.value(Published.config.root, listPath) || []
        return values.length === 0 ? 0 : Math.max(...values.map(v => v.value || 0)) + 1
    }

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
            uniqueFields: [ "id" ]
            newElement: function (count) { return { "id": page.newEnumId(), "name": qsTr("New Enum") } }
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
                    newElement: function (count) { return { "value": page.newValue(listPath) } }
                }
            }
        }
    }
}
