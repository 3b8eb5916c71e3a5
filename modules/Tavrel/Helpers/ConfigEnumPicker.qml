import QtQuick
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A field of a schema enumeration as a choice list of the enumeration's values, in declaration
// order, each under its label in the user's language. A number the enumeration lacks shows no
// choice and is kept.
ConfigControl {
    id: control

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    // The values offered, less those a page leaves out ("excludeValues").
    readonly property var offered: {
        const excluded = control.info.excludeValues || []
        return ConfigSchema.enumOptions(control.root, control.info.enumName || "")
                .filter(option => excluded.indexOf(option.number) < 0)
                .map(option => ({ "text": ConfigPaths.text(option.text), "number": option.number }))
    }

    TvComboBox {
        id: box
        objectName: "configEnum"
        anchors.fill: parent
        focus: true
        implicitWidth: 200
        enabled: !control.readOnly
        model: control.offered
        textRole: "text"
        valueRole: "number"
        currentIndex: count, indexOfValue(control.value === undefined ? -1 : control.value)
        onActivated: control.write(currentValue)
    }
}
