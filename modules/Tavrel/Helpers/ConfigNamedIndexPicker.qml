import QtQuick
import Tavrel
import Tavrel.UIComponents

// A field that names an element of another list by a number, chosen by the element's name: the
// starting screen by its position in the screen list, a layer of a layer group by its layer id and
// the default track by its id. The field's hints name the list ("indexList") and the field of an
// element that the stored number matches ("indexKey"); without a key the number is the element's
// position, and there is no "None" (-1).
ConfigControl {
    id: control

    readonly property string listPath: info.indexList || ""
    readonly property string keyField: info.indexKey || ""
    readonly property bool allowsNone: keyField !== ""
    // The number each entry of the box stands for, in its order.
    readonly property var values: elements.values

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    ConfigNamedIndex {
        id: elements
        root: control.root
        listPath: control.listPath
        keyField: control.keyField
        noneText: control.allowsNone ? qsTr("None") : ""
        value: control.value
    }

    TvComboBox {
        id: box
        objectName: "configNamedIndex"
        anchors.fill: parent
        focus: true
        implicitWidth: 200
        enabled: !control.readOnly
        model: elements.texts
        currentIndex: elements.index
    }
    Connections {
        target: box
        function onActivated(index: int) { control.write(elements.values[index]) }
    }
}
