import QtQuick
import Tavrel
import Tavrel.UIComponents

// A field of a schema enumeration as a choice list of the enumeration's values, in declaration
// order and named in words. A number the enumeration lacks shows no choice and is kept.
ConfigControl {
    id: control

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    TvComboBox {
        id: box
        objectName: "configEnum"
        anchors.fill: parent
        focus: true
        implicitWidth: 200
        enabled: !control.readOnly
        model: ConfigEnumListModel {
            root: control.root
            name: control.info.enumName || ""
        }
        textRole: "text"
        valueRole: "number"
        currentIndex: count, indexOfValue(control.value === undefined ? -1 : control.value)
        onActivated: control.write(currentValue)
    }
}
