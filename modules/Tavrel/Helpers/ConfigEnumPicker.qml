import QtQuick
import Tavrel
import Tavrel.UIComponents

// A field of a schema enumeration as a choice list of the enumeration's values, in declaration
// order and named in words. A number the enumeration lacks shows no choice and is kept.
ConfigControl {
    id: control

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    ConfigEnumListModel {
        id: values
        root: control.root
        name: control.info.enumName || ""
    }
    // The values a page offers when it leaves some out ("excludeValues").
    readonly property var offered: {
        const list = []
        const excluded = control.info.excludeValues || []
        for (let row = 0; row < values.rowCount(); ++row) {
            const number = values.data(values.index(row, 0), Qt.UserRole)
            if (excluded.indexOf(number) < 0)
                list.push({ "text": values.data(values.index(row, 0), Qt.UserRole + 1), "number": number })
        }
        return list
    }

    TvComboBox {
        id: box
        objectName: "configEnum"
        anchors.fill: parent
        focus: true
        implicitWidth: 200
        enabled: !control.readOnly
        model: control.info.excludeValues === undefined ? values : control.offered
        textRole: "text"
        valueRole: "number"
        currentIndex: count, indexOfValue(control.value === undefined ? -1 : control.value)
        onActivated: control.write(currentValue)
    }
}
