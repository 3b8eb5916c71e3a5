import QtQuick
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A colour field of the configuration: the colour editor bound to the field. Typed text that
// names no colour is not saved, and the note says why.
ConfigControl {
    id: control

    implicitWidth: edit.implicitWidth
    implicitHeight: edit.implicitHeight
    noteText: edit.refused ? qsTr("Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800")
                             .arg(ConfigPaths.text(control.info.label))
                           : control.problem

    TvColorEdit {
        id: edit
        objectName: "configColour"
        anchors.fill: parent
        enabled: !control.readOnly
        undoContext: control
        configType: control.configType
        colorText: control.value === undefined ? "" : control.value
    }
    Connections {
        target: edit
        function onColorChosen(colorText: string) { control.write(colorText) }
    }
}
