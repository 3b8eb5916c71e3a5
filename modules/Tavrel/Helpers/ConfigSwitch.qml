import QtQuick
import Tavrel.UIComponents

// A boolean field as a check box.
ConfigControl {
    id: control

    property alias text: box.text

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    TvCheckBox {
        id: box
        objectName: "configSwitch"
        anchors.fill: parent
        focus: true
        enabled: !control.readOnly
        checked: control.value === true
        onToggled: control.write(checked)
    }
}
