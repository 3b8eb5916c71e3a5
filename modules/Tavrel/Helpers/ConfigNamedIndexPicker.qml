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

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    ConfigVariantListModel {
        id: elements
        root: control.root
        path: control.listPath
    }

    readonly property var entries: {
        const list = control.allowsNone ? [ { text: qsTr("None"), value: -1 } ] : []
        const items = elements.list
        for (let i = 0; i < items.length; ++i) {
            const item = items[i]
            const key = control.keyField === "" ? i : (item[control.keyField] || 0)
            list.push({ text: item.name || String(key), value: key })
        }
        return list
    }

    TvComboBox {
        id: box
        objectName: "configNamedIndex"
        anchors.fill: parent
        focus: true
        implicitWidth: 200
        enabled: !control.readOnly
        model: control.entries.map(entry => entry.text)
        currentIndex: {
            const value = control.value === undefined ? 0 : control.value
            for (let i = 0; i < control.entries.length; ++i)
                if (control.entries[i].value === value)
                    return i
            return -1
        }
    }
    Connections {
        target: box
        function onActivated(index: int) { control.write(control.entries[index].value) }
    }
}
