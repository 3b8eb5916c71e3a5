import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ColorPicker

// The value range of a time plot and its autoscale choice: "Off", or the channel of a slot.
RowLayout {
    id: row

    required property TvTimePlotCore plot

    spacing: 2 * Style.dimensionSpacing

    TvText {
        id: minLabel
        text: qsTr("Min")
    }

    TvTextField {
        undoesConfiguration: false
        objectName: "valueMinField"
        Layout.preferredWidth: 80
        text: row.plot.valueMin
        selectByMouse: true
        z: minNumbers.refusal !== "" ? 1 : 0
        validator: TextFieldDoubleValidator {
            id: minNumbers
            label: minLabel.text
        }
        onEditingFinished: row.plot.valueMin = minNumbers.number(text)

        // A key no number holds, refused as it is typed.
        TvNote {
            objectName: "configNote"
            below: true
            y: parent.height + 2
            width: Math.min(implicitWidth, 320)
            text: minNumbers.refusal
        }
    }

    TvText {
        id: maxLabel
        text: qsTr("Max")
    }

    TvTextField {
        undoesConfiguration: false
        objectName: "valueMaxField"
        Layout.preferredWidth: 80
        text: row.plot.valueMax
        selectByMouse: true
        z: maxNumbers.refusal !== "" ? 1 : 0
        validator: TextFieldDoubleValidator {
            id: maxNumbers
            label: maxLabel.text
        }
        onEditingFinished: row.plot.valueMax = maxNumbers.number(text)

        // A key no number holds, refused as it is typed.
        TvNote {
            objectName: "configNote"
            below: true
            y: parent.height + 2
            width: Math.min(implicitWidth, 320)
            text: maxNumbers.refusal
        }
    }

    TvText {
        text: qsTr("Autoscale")
    }

    TvComboBox {
        id: autoscaleChoice
        objectName: "autoscaleChoice"
        Layout.preferredWidth: 120
        model: Array.from({ length: row.plot.slotCount + 1 },
                          (_, i) => i === 0 ? qsTr("Off") : qsTr("Channel %1").arg(i))
        currentIndex: row.plot.autoscaleIndex >= 0 && row.plot.autoscaleIndex < row.plot.slotCount
                      ? row.plot.autoscaleIndex + 1 : 0
    }
    Connections {
        target: autoscaleChoice
        function onActivated(index: int) { row.plot.autoscaleIndex = index - 1 }
    }
}
