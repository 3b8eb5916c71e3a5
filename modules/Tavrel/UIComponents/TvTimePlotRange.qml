import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The value range of a time plot and its autoscale choice: "Off", or the channel of a slot.
RowLayout {
    id: row

    required property TvTimePlotCore plot

    spacing: 2 * Style.dimensionSpacing

    TvText {
        text: qsTr("Min")
    }

    TvTextField {
        undoesConfiguration: false
        objectName: "valueMinField"
        Layout.preferredWidth: 80
        text: row.plot.valueMin
        selectByMouse: true
        validator: DoubleValidator { notation: DoubleValidator.StandardNotation }
        onEditingFinished: row.plot.valueMin = Number(text)
    }

    TvText {
        text: qsTr("Max")
    }

    TvTextField {
        undoesConfiguration: false
        objectName: "valueMaxField"
        Layout.preferredWidth: 80
        text: row.plot.valueMax
        selectByMouse: true
        validator: DoubleValidator { notation: DoubleValidator.StandardNotation }
        onEditingFinished: row.plot.valueMax = Number(text)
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
