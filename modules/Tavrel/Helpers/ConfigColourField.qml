import QtQuick
import Tavrel.UIComponents

// A colour field of the configuration: the colour editor bound to the field.
ConfigControl {
    id: control

    implicitWidth: edit.implicitWidth
    implicitHeight: edit.implicitHeight

    TvColorEdit {
        id: edit
        objectName: "configColour"
        anchors.fill: parent
        enabled: !control.readOnly
        undoContext: control
        colorText: control.value === undefined ? "" : control.value
        onColorChosen: (text) => control.write(text)
    }
}
