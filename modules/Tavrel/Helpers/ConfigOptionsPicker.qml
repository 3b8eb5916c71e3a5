import QtQuick
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A field whose page lists its own texts for the stored values (the hint table's "options",
// each a text and the value it stores), also for a boolean shown as two choices.
ConfigControl {
    id: control

    readonly property var options: info.options || []

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    TvComboBox {
        id: box
        objectName: "configOptions"
        anchors.fill: parent
        focus: true
        implicitWidth: 200
        enabled: !control.readOnly
        model: control.options.map(option => ConfigPaths.text(option.text))
        currentIndex: ConfigSchema.optionIndex(control.options, control.value)
    }
    Connections {
        target: box
        function onActivated(index: int) { control.write(control.options[index].value) }
    }
}
