import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Dialogs
import Tavrel.Helpers
import Tavrel.UIComponents

// The receive or transmit data sets of one CAN bus: the data sets, the messages of the selected
// one and the signals of the selected message, with the data set's fragment and DBC files.
ColumnLayout {
    id: sets

    property string listPath
    property bool transmit: false
    // CAN identifiers in hexadecimal ("0x" and upper-case digits) instead of decimal.
    property bool hexadecimal: false

    readonly property var idOverrides: hexadecimal ? ({ "canId": { "kind": "hex", "hexDigits": 1 },
                                                        "canIdMask": { "kind": "hex", "hexDigits": 1 } })
                                                   : ({})
    // Transmitted signals show the decoding factor and offset, the reciprocal and the negation
    // of what is stored.
    readonly property var signalOverrides: transmit ? ({ "factor": { "transform": "reciprocal", "decimals": 6 },
                                                         "offset": { "transform": "negate" } })
                                                    : ({})

    function idText(id) {
        return sets.hexadecimal ? "0x" + Number(id >>> 0).toString(16).toUpperCase() : String(id)
    }

    ConfigEdit { id: configEdit }

    // The start values of a new signal: the first one's are fixed; a further one continues the last
    // signal of the message.
    function newSignal(signalsPath: string, count: int): var {
        if (count === 0)
            return { "channelId": 0, "bitStart": 0, "length": 16, "endianness": 0, "factor": 1,
                     "isSigned": false, "offset": 0, "multiplexing": 0, "multiplexor": false,
                     "multiplexed": false }
        const last = configEdit.value(signalsPath + "[-1]") || {}
        const element = {}
        for (const name of [ "channelId", "length", "factor", "offset", "multiplexing" ])
            element[name] = last[name] || 0
        for (const name of [ "isSigned", "multiplexor", "multiplexed" ])
            element[name] = last[name] || false
        element.endianness = last.endianness === "BigEndian" || last.endianness === 1 ? 1 : 0
        element.bitStart = (last.bitStart || 0) + (last.length || 0)
        return element
    }

    spacing: Style.dimensionSpacing * 2

    // Under a signal read from a DBC file that no channel's name matched: its DBC name and units,
    // and a button that clears the name.
    Component {
        id: dbcLine
        RowLayout {
            id: line
            property string path
            visible: (dbcName.value || "") !== ""
            spacing: Style.dimensionSpacing * 2
            ConfigField {
                id: dbcName
                root: Published.config.root
                path: line.path !== "" ? line.path + ".dbcSignalName" : ""
            }
            ConfigField {
                id: dbcUnits
                root: Published.config.root
                path: line.path !== "" ? line.path + ".dbcUnits" : ""
            }
            TvText {
                objectName: "dbcSignalLine"
                color: Style.colorForegroundDisabled
                text: qsTr("DBC: ") + (dbcName.value || "")
                      + ((dbcUnits.value || "") !== "" ? " (" + dbcUnits.value + ")" : "")
            }
            TvButton {
                objectName: "clearDbcName"
                text: qsTr("Clear")
                onClicked: lineEdit.modify(ConfigurationCommand.Edit, line.path + ".dbcSignalName", "")
            }
            ConfigEdit { id: lineEdit }
        }
    }

    DbcFileDialog {
        id: dbcExport
        context: sets
        mode: "export"
        transmit: sets.transmit
        path: dataSets.currentPath
    }
    DbcFileDialog {
        id: dbcImport
        context: sets
        mode: "import"
        transmit: sets.transmit
        path: sets.listPath
    }
    ConfigField {
        id: currentName
        root: Published.config.root
        path: dataSets.currentPath + ".name"
    }

    RowLayout {
        spacing: Style.dimensionSpacing * 2
        TvButton {
            objectName: "exportDbcButton"
            text: qsTr("Export as DBC")
            enabled: dataSets.currentIndex >= 0
            onClicked: {
                dbcExport.groupName = currentName.value || ""
                dbcExport.start()
            }
        }
        TvButton {
            objectName: "importDbcButton"
            text: qsTr("Import from DBC")
            onClicked: dbcImport.start()
        }
    }

    TvText {
        color: Style.colorForegroundActive
        font.bold: true
        text: qsTr("Data Sets")
    }
    ConfigListEditor {
        id: dataSets
        objectName: "dataSetList"
        Layout.fillWidth: true
        listPath: sets.listPath
        addText: qsTr("New")
        exportName: currentName.value || ""
        newElement: function (count) {
            return dataSets.currentIndex >= 0 ? { "name": qsTr("New Data Set") } : {}
        }
        detail: ColumnLayout {
            spacing: Style.dimensionSpacing * 2
            ConfigFieldRow {
                Layout.fillWidth: true
                path: dataSets.currentPath + ".name"
            }
            ConfigFieldRow {
                Layout.fillWidth: true
                path: dataSets.currentPath + ".note"
            }
            TvText {
                color: Style.colorForegroundActive
                font.bold: true
                text: qsTr("Data Set Messages")
            }
            ConfigListEditor {
                id: messages
                objectName: "messageList"
                Layout.fillWidth: true
                layout: "detail"
                listPath: dataSets.currentPath + ".configs"
                addText: qsTr("Add Message")
                // A transmitted message of no bytes sends nothing: it starts as a whole frame.
                newElement: function (count) { return sets.transmit ? { "length": 8 } : {} }
                titleOf: (read, row) => sets.idText(read("canId") || 0) + ": " + (read("name") || "")
                detail: ColumnLayout {
                    spacing: Style.dimensionSpacing * 2
                    ConfigMessageEditor {
                        Layout.fillWidth: true
                        path: messages.currentPath
                        exclude: [ "signalConfigs" ]
                        overrides: sets.idOverrides
                    }
                    CanFrameDiagram {
                        Layout.fillWidth: true
                        signalsPath: messages.currentPath + ".signalConfigs"
                        bytes: sets.transmit ? (lengthField.value || 8) : 8
                        ConfigField {
                            id: lengthField
                            root: Published.config.root
                            path: messages.currentPath + ".length"
                        }
                    }
                    TvText {
                        color: Style.colorForegroundActive
                        font.bold: true
                        text: qsTr("Signals")
                    }
                    ConfigListEditor {
                        objectName: "signalList"
                        Layout.fillWidth: true
                        layout: "rows"
                        listPath: messages.currentPath + ".signalConfigs"
                        addText: qsTr("Add Signal")
                        canCopy: false
                        detailExclude: sets.transmit ? [ "dbcSignalName", "dbcUnits" ]
                                                     : [ "txType", "constant", "dbcSignalName", "dbcUnits" ]
                        fieldOverrides: sets.signalOverrides
                        newElement: function (count) { return sets.newSignal(listPath, count) }
                        rowFooter: dbcLine
                    }
                }
            }
        }
    }
}
