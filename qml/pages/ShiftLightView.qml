import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "shiftCalculation", "shiftPattern" ]

    readonly property string gearsPath: "shiftCalculation.shiftCalcuationPoints"
    readonly property string rowsPath: "shiftPattern.shiftPatternPoints"

    // n gears and neutral: the list resized to n + 1, element i numbered i.
    function setGearCount(gears: int) {
        configEdit.startGesture()
        configEdit.modify(ConfigurationCommand.Resize, gearsPath, gears + 1)
        for (var i = 0; i <= gears; ++i)
            configEdit.modify(ConfigurationCommand.Edit, gearsPath + "[" + i + "].gear", i)
        configEdit.endGesture()
    }

    // The input value of row i of a pattern of n rows: 1, then even steps up to 99 and 100.
    function patternValue(i: int, n: int): int {
        if (i === 0)
            return 1
        if (i === n - 2)
            return 99
        if (i === n - 1)
            return 100
        return Math.floor(i * 100 / (n - 2) + 0.5)
    }

    function setPatternSize(rows: int) {
        configEdit.startGesture()
        configEdit.modify(ConfigurationCommand.Resize, rowsPath, rows)
        for (var i = 0; i < rows; ++i)
            configEdit.modify(ConfigurationCommand.Edit, rowsPath + "[" + i + "].value", patternValue(i, rows))
        configEdit.endGesture()
    }

    ConfigEdit { id: configEdit }

    ConfigListModel {
        id: gears
        root: Published.config.root
        path: page.gearsPath
    }
    ConfigListModel {
        id: patternRows
        root: Published.config.root
        path: page.rowsPath
    }
    ConfigField {
        id: brightnessMode
        root: Published.config.root
        path: "shiftPattern.brightnessMode"
    }

    // The colour chooser of an LED, made when it is asked for.
    property string choosingPath
    Loader {
        id: chooser
        active: false
        sourceComponent: TvColorPicker {
            title: qsTr("Please choose a color")
            DocumentBound.type: ConfigurationPresenter.Function
            Component.onCompleted: {
                var current = configEdit.value(page.choosingPath)
                color = current ? current : "black"
                open()
            }
            onAccepted: configEdit.modify(ConfigurationCommand.Edit, page.choosingPath, color.toString().toLowerCase())
            onClosed: chooser.active = false
        }
    }

    ConfigScrollArea {
        anchors.fill: parent

        TvText {
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: qsTr("Shift Calculation")
        }
        ConfigFieldRow {
            Layout.fillWidth: true
            path: "shiftCalculation.inputChannelId"
        }
        RowLayout {
            spacing: Style.dimensionSpacing * 3
            TvText {
                Layout.preferredWidth: 190
                text: qsTr("Gears")
            }
            // A configuration without gears reads 0; the first step gives one gear.
            TvSpinBox {
                objectName: "gearCount"
                label: qsTr("Gears")
                from: gears.length > 1 ? 1 : 0
                to: 20
                editable: true
                value: Math.max(0, gears.length - 1)
                onValueModified: page.setGearCount(Math.max(1, value))
            }
        }
        // The gears' inputs under their headings, each column as wide as its heading.
        ColumnLayout {
            spacing: Style.dimensionSpacing
            RowLayout {
                objectName: "gearHeadings"
                visible: gears.length > 0
                spacing: Style.dimensionSpacing * 3
                Repeater {
                    model: [ { "text": qsTr("Gear"), "width": 40 }, { "text": qsTr("1%"), "width": 100 },
                             { "text": qsTr("99%"), "width": 100 }, { "text": qsTr("100%"), "width": 100 },
                             { "text": qsTr("Disable"), "width": -1 } ]
                    delegate: TvText {
                        required property var modelData
                        Layout.preferredWidth: modelData.width
                        color: Style.colorForegroundActive
                        font.bold: true
                        text: modelData.text
                    }
                }
            }
            Repeater {
                model: gears
                delegate: RowLayout {
                    id: gearRow
                    required property int index
                    required property string path
                    // A note under a cell lies over the gears after it.
                    z: gears.length - index
                    spacing: Style.dimensionSpacing * 3
                    TvText {
                        Layout.preferredWidth: 40
                        text: gearRow.index === 0 ? "N" : String(gearRow.index)
                    }
                    Repeater {
                        model: [ "inputFor1PercentOutput", "inputFor99PercentOutput", "inputFor100PercentOutput" ]
                        delegate: ConfigNumberField {
                            required property string modelData
                            required property int index
                            objectName: "gearCell"
                            Layout.preferredWidth: 100
                            z: noteShown ? 3 - index : 0
                            cell: true
                            notePlace: "below"
                            path: gearRow.path + "." + modelData
                        }
                    }
                    ConfigSwitch { path: gearRow.path + ".disableLEDs" }
                }
            }
        }

        TvText {
            Layout.topMargin: Style.dimensionSpacing * 4
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: qsTr("Shift Pattern")
        }
        ConfigFieldRow {
            Layout.fillWidth: true
            path: "shiftPattern.inputChannelId"
        }
        RowLayout {
            spacing: Style.dimensionSpacing * 3
            TvText {
                Layout.preferredWidth: 190
                text: qsTr("Pattern Size")
            }
            // A pattern of fewer rows than a pattern takes reads as it is; the first step gives
            // the smallest one.
            TvSpinBox {
                objectName: "patternSize"
                label: qsTr("Pattern Size")
                from: Math.min(3, patternRows.length)
                to: 32
                editable: true
                value: patternRows.length
                onValueModified: page.setPatternSize(Math.max(3, value))
            }
        }
        ConfigMessageEditor {
            Layout.fillWidth: true
            path: "shiftPattern"
            only: [ "brightnessMode", "baseBrightness", "flashOnTimeMs", "flashOffTimeMs" ]
        }

        // The pattern: a row per input value, an LED per column. A click chooses an LED's colour;
        // an LED dragged onto another gives it its colour.
        Repeater {
            model: patternRows
            delegate: RowLayout {
                id: patternRow
                required property string path
                required property var model
                required property int index
                // A note under the value lies over the rows after it.
                z: patternRows.length - index
                spacing: 3
                ConfigNumberField {
                    objectName: "patternValue"
                    Layout.preferredWidth: 70
                    cell: true
                    notePlace: "below"
                    path: patternRow.path + ".value"
                }
                Repeater {
                    model: 16
                    delegate: Rectangle {
                        id: led
                        required property int index
                        readonly property string fieldPath: patternRow.path + ".led" + index
                        readonly property string colour: patternRow.model["led" + index] || ""
                        implicitWidth: 22
                        implicitHeight: 22
                        radius: 11
                        color: colour !== "" ? colour : Style.colorBackgroundAlt
                        border.color: led.activeFocus || drop.containsDrag ? Style.colorFocusHint : Style.colorBorder
                        border.width: led.activeFocus || drop.containsDrag ? 2 : 1
                        // Tab reaches each LED; Space or Return chooses its colour, as a click does.
                        activeFocusOnTab: true
                        function choose() {
                            page.choosingPath = led.fieldPath
                            chooser.active = true
                        }
                        Keys.onPressed: (event) => {
                            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                                led.choose()
                                event.accepted = true
                            }
                        }
                        // What the drag carries: the LED itself stays in its row.
                        Item {
                            id: proxy
                            width: led.width
                            height: led.height
                            Drag.active: dragArea.drag.active
                            Drag.mimeData: { "application/x-color": led.colour }
                            Drag.dragType: Drag.Automatic
                            Drag.supportedActions: Qt.CopyAction
                        }
                        MouseArea {
                            id: dragArea
                            anchors.fill: parent
                            drag.target: led.colour !== "" ? proxy : null
                            onReleased: {
                                proxy.x = 0
                                proxy.y = 0
                            }
                            onClicked: led.choose()
                        }
                        DropArea {
                            id: drop
                            anchors.fill: parent
                            keys: [ "application/x-color" ]
                            onDropped: (event) => {
                                const name = event.getDataAsString("application/x-color")
                                if (name)
                                    configEdit.modify(ConfigurationCommand.Edit, led.fieldPath, name.toLowerCase())
                            }
                        }
                    }
                }
                ConfigSwitch {
                    path: patternRow.path + ".flash"
                    text: qsTr("Flash")
                }
            }
        }

        TvText {
            visible: brightnessMode.value === 1
            Layout.topMargin: Style.dimensionSpacing * 3
            color: Style.colorForegroundActive
            font.bold: true
            text: qsTr("Brightness Table")
        }
        TvTableEdit {
            objectName: "brightnessTable"
            visible: brightnessMode.value === 1
            Layout.fillWidth: true
            path: "shiftPattern.brightnessScaleTable"
            decimals: 0
        }
    }
}
