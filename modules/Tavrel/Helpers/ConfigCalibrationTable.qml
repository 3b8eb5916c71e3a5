import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.Dialogs
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A calibration table (api.AnalogCalibrationTable at `path`): its name, its number of points (2 to
// 50) and the points left to right in stored order, the input row as stored with three decimals
// and the output row in the units the user sees the output channel in, converted back to the
// channel's base units when written; "Import Cal Table" and "Export Cal Table" load and save it.
ColumnLayout {
    id: calibration

    property string path
    property var info: ({})
    property int configType: ConfigurationPresenter.Function
    readonly property var root: config.root
    readonly property string valuesPath: path + ".values"
    // The output channel is the sibling channel field of the input that holds the table.
    readonly property string outputPath: {
        const owner = ConfigPaths.parent(path)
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
    readonly property string inputLabel: info.inputLabel !== undefined ? ConfigPaths.text(info.inputLabel)
                                         : inputType.value === 1 ? qsTr("Input [Ω]") : qsTr("Input [V]")

    ConfigField {
        id: outputChannel
        root: calibration.root
        path: calibration.outputPath
    }
    readonly property int outputId: outputChannel.value || 0

    ConfigListModel {
        id: points
        root: calibration.root
        path: calibration.valuesPath
    }

    FragmentFileDialog {
        id: exportDialog
        kind: "caltable"
        path: calibration.path
        saving: true
    }
    FragmentFileDialog {
        id: importDialog
        kind: "caltable"
        path: calibration.path
        saving: false
    }

    // The name and the number of points, with the file buttons on a line of their own, so that
    // they keep their room beside the live data drawer.
    RowLayout {
        spacing: Style.dimensionSpacing * 2
        TvText { text: qsTr("Name") }
        ConfigTextField {
            Layout.preferredWidth: 200
            configType: calibration.configType
            path: calibration.path + ".name"
        }
        TvText {
            Layout.leftMargin: Style.dimensionSpacing * 4
            text: qsTr("Calibration Points")
        }
        TvSpinBox {
            objectName: "calibrationPoints"
            from: 2
            to: 50
            editable: true
            value: Math.max(2, points.length)
            onValueModified: config.modify(calibration, ConfigurationCommand.Resize,
                                           calibration.valuesPath, value, calibration.configType)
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

    Flickable {
        Layout.fillWidth: true
        Layout.preferredHeight: grid.implicitHeight + 14
        contentWidth: grid.implicitWidth
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: TvScrollBar { }

        GridLayout {
            id: grid
            rows: 2
            flow: GridLayout.TopToBottom
            rowSpacing: Style.dimensionSpacing
            columnSpacing: Style.dimensionSpacing

            TvText {
                Layout.preferredWidth: 110
                text: calibration.inputLabel
            }
            TvText {
                Layout.preferredWidth: 110
                text: (ConfigPaths.text(calibration.info.outputLabel) || qsTr("Output"))
                      + (calibration.outputId !== 0 ? " [" + channelManager.units(calibration.outputId) + "]" : "")
            }

            Repeater {
                model: points
                delegate: ColumnLayout {
                    id: point
                    required property int index
                    required property string path
                    required property var output
                    Layout.rowSpan: 2
                    spacing: Style.dimensionSpacing

                    ConfigNumberField {
                        objectName: "calibrationInput"
                        Layout.preferredWidth: 80
                        configType: calibration.configType
                        path: point.path + ".input"
                    }
                    TvTextField {
                        id: outputText
                        objectName: "calibrationOutput"
                        Layout.preferredWidth: 80
                        horizontalAlignment: TextInput.AlignRight
                        undoContext: calibration
                        readonly property real shownValue: calibration.outputId !== 0
                            ? channelManager.value(calibration.outputId, point.output || 0)
                            : (point.output || 0)
                        shownText: String(Number(shownValue.toPrecision(7)))
                        text: shownText
                        validator: DoubleValidator { notation: DoubleValidator.StandardNotation }
                        onEditingFinished: {
                            const typed = Number(text)
                            if (text !== shownText && !isNaN(typed)) {
                                const base = calibration.outputId !== 0
                                        ? channelManager.rawValue(calibration.outputId, typed) : typed
                                config.modify(calibration, ConfigurationCommand.Edit, point.path + ".output",
                                              base, calibration.configType)
                            }
                            text = Qt.binding(() => outputText.shownText)
                        }
                    }
                }
            }
        }
    }
}
