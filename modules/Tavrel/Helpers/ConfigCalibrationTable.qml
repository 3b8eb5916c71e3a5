import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import ColorPicker
import Tavrel
import Tavrel.Dialogs
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A calibration table (api.AnalogCalibrationTable at `path`): its name, its number of points (2 to
// 50) and the points left to right in stored order, the input row as stored with three decimals
// and the output row in the units the user sees the output channel in, converted back to the
// channel's base units when written; "Import Cal Table" and "Export Cal Table" load and save it.
// Points added go on from the last one, so that the inputs keep rising. A table with too few
// points shows its true count and says so.
ColumnLayout {
    id: calibration
    objectName: "calibrationTable"

    property string path
    property var info: ({})
    property int configType: ConfigurationPresenter.Function
    readonly property ConfigRoot root: Published.config.root
    readonly property string valuesPath: path + ".values"
    // The output channel is the sibling channel field of the input that holds the table.
    readonly property string outputPath: {
        var owner = ConfigPaths.parent(path)
        return ConfigSchema.field(root, ConfigPaths.child(owner, "outputChannelId")).name !== undefined
                ? ConfigPaths.child(owner, "outputChannelId") : ConfigPaths.child(owner, "channelId")
    }

    spacing: Style.dimensionSpacing * 2

    // A voltage input measures volts or ohms by its channel type.
    ConfigField {
        id: inputType
        root: calibration.root
        path: ConfigPaths.child(ConfigPaths.parent(calibration.path), "typeConfig.type")
    }
    // What the output is, as its column and its fields' notes name it.
    readonly property string outputLabel: ConfigPaths.text(calibration.info.outputLabel) || qsTr("Output")
    readonly property string inputLabel: info.inputLabel !== undefined ? ConfigPaths.text(info.inputLabel)
                                         : inputType.value === 1 ? qsTr("Input [Ω]") : qsTr("Input [V]")

    ConfigField {
        id: outputChannel
        root: calibration.root
        path: calibration.outputPath
    }
    readonly property int outputId: outputChannel.value || 0
    // The output row in the unit the user chose for the output channel, stored in its base unit.
    ChannelUnits {
        id: outputUnits
        channelId: calibration.outputId
    }

    ConfigListModel {
        id: points
        root: calibration.root
        path: calibration.valuesPath
    }
    ConfigField {
        id: count
        root: calibration.root
        path: calibration.valuesPath
    }

    // Sets the number of points. New points continue the last step of the table (a rising step
    // of 1 where there is none), so that they never fall below the points before them.
    function resize(wanted: int) {
        var n = points.length
        if (wanted <= n) {
            configEdit.modify(ConfigurationCommand.Resize, calibration.valuesPath, wanted)
            return
        }
        var input = n > 0 ? calibration.pointValue(n - 1, "input") : -1
        var output = n > 0 ? calibration.pointValue(n - 1, "output") : -1
        var inputStep = 1
        var outputStep = n > 0 ? 0 : 1
        if (n >= 2 && input > calibration.pointValue(n - 2, "input")) {
            inputStep = input - calibration.pointValue(n - 2, "input")
            outputStep = output - calibration.pointValue(n - 2, "output")
        }
        configEdit.startGesture()
        configEdit.modify(ConfigurationCommand.Resize, calibration.valuesPath, wanted)
        for (var i = n; i < wanted; ++i) {
            input += inputStep
            output += outputStep
            var point = calibration.valuesPath + "[" + i + "]"
            configEdit.modify(ConfigurationCommand.Edit, point + ".input", input)
            configEdit.modify(ConfigurationCommand.Edit, point + ".output", output)
        }
        configEdit.endGesture()
    }

    // A point's input or output as stored; 0 where it has none.
    function pointValue(index: int, name: string): real {
        return Number(configEdit.value(calibration.valuesPath + "[" + index + "]." + name) || 0)
    }

    ConfigEdit {
        id: configEdit
        configType: calibration.configType
    }

    FragmentFileDialog {
        id: exportDialog
        context: calibration
        kind: "caltable"
        path: calibration.path
        saving: true
    }
    FragmentFileDialog {
        id: importDialog
        context: calibration
        kind: "caltable"
        path: calibration.path
        saving: false
    }

    // The name and the number of points, with the file buttons on a line of their own, so that
    // they keep their room beside the live data drawer; on a narrow page the name gives way.
    RowLayout {
        Layout.fillWidth: true
        spacing: Style.dimensionSpacing * 2
        TvText { text: qsTr("Name") }
        ConfigTextField {
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            Layout.maximumWidth: 200
            Layout.minimumWidth: 80
            configType: calibration.configType
            path: calibration.path + ".name"
        }
        TvText {
            Layout.leftMargin: Style.dimensionSpacing * 4
            text: qsTr("Calibration Points")
        }
        TvSpinBox {
            objectName: "calibrationPoints"
            label: qsTr("Calibration Points")
            // A table that came with fewer points than it needs shows how many it has.
            from: Math.min(2, points.length)
            to: 50
            editable: true
            value: points.length
            onValueModified: calibration.resize(value)
        }
    }
    RowLayout {
        spacing: Style.dimensionSpacing * 2
        TvButton {
            objectName: "importCalTable"
            text: qsTr("Import Cal Table")
            onClicked: importDialog.open()
        }
        TvButton {
            objectName: "exportCalTable"
            text: qsTr("Export Cal Table")
            onClicked: exportDialog.open()
        }
    }

    TvNote {
        objectName: "configNote"
        Layout.fillWidth: true
        text: count.problem
    }

    Flickable {
        Layout.fillWidth: true
        Layout.preferredHeight: grid.implicitHeight + 14
        contentWidth: grid.implicitWidth
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: TvScrollBar { }

        // The points as columns, the inputs a row above the outputs: each row is laid out, and
        // so gone through with Tab, whole before the next, as it is drawn.
        GridLayout {
            id: grid
            columns: points.length + 1
            rowSpacing: Style.dimensionSpacing
            columnSpacing: Style.dimensionSpacing

            TvText {
                Layout.preferredWidth: 110
                text: calibration.inputLabel
            }
            Repeater {
                model: points
                delegate: ColumnLayout {
                    id: inputPoint
                    required property int index
                    required property string path
                    // A note under a cell lies over the points after it and the outputs below.
                    z: 2 * points.length - index

                    ConfigNumberField {
                        objectName: "calibrationInput"
                        Layout.preferredWidth: 80
                        cell: true
                        notePlace: "below"
                        configType: calibration.configType
                        path: inputPoint.path + ".input"
                    }
                }
            }

            TvText {
                Layout.preferredWidth: 110
                text: calibration.outputLabel
                      + (outputUnits.symbol !== "" ? " [" + outputUnits.symbol + "]" : "")
            }
            Repeater {
                model: points
                delegate: ColumnLayout {
                    id: outputPoint
                    required property string path
                    required property var output

                    TvTextField {
                        id: outputText
                        objectName: "calibrationOutput"
                        Layout.preferredWidth: 80
                        horizontalAlignment: TextInput.AlignRight
                        undoContext: calibration
                        selectsOnFocus: true
                        // The output at the catalogue's places for the channel's unit; without a
                        // channel at the seven digits a point holds.
                        readonly property int places: outputUnits.places
                        readonly property real shownValue: {
                            var shown = outputUnits.toShown(outputPoint.output || 0)
                            return outputText.places >= 0 ? shown : Number(shown.toPrecision(7))
                        }
                        // The channel whose unit the number is in.
                        readonly property var unitChannelId: outputUnits.active ? calibration.outputId : 0
                        shownText: outputText.places >= 0 ? shownValue.toFixed(outputText.places)
                                                          : String(shownValue)
                        text: shownText
                        validator: TextFieldDoubleValidator {
                            id: outputNumbers
                            label: calibration.outputLabel
                        }
                        onEditingFinished: {
                            var typed = outputNumbers.number(text)
                            // A number that reads as the one shown leaves the point as it is.
                            if (!isNaN(typed) && !ConfigSchema.sameNumber(typed, outputText.shownValue, outputText.places))
                                configEdit.modify(ConfigurationCommand.Edit, outputPoint.path + ".output",
                                                   outputUnits.toStored(typed))
                            text = Qt.binding(() => outputText.shownText)
                        }

                        // A key no number holds, refused as it is typed.
                        TvNote {
                            objectName: "configNote"
                            below: true
                            y: parent.height + 2
                            width: Math.min(implicitWidth, 320)
                            text: outputNumbers.refusal
                        }
                    }
                }
            }
        }
    }
}
