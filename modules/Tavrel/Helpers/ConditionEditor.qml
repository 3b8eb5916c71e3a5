import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// One condition on one row: the channel, the comparison and the right-hand value. "Always False"
// and "Always True" consult neither, so both are hidden for them.
RowLayout {
    id: condition

    property string path
    property int configType: ConfigurationPresenter.Function
    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                   : Published.config.root

    spacing: Style.dimensionSpacing * 2

    ConfigField {
        id: comparison
        root: condition.root
        path: ConfigPaths.child(condition.path, "comparison")
    }
    readonly property bool constant: comparison.value === undefined || comparison.value === 0
                                     || comparison.value === 7

    // The channel, the comparison and the value give way together, down to their least, on a
    // narrow page.
    ConfigChannelPicker {
        objectName: "conditionChannel"
        visible: !condition.constant
        Layout.fillWidth: true
        Layout.preferredWidth: 240
        Layout.maximumWidth: 240
        Layout.minimumWidth: 140
        configType: condition.configType
        path: ConfigPaths.child(condition.path, "channelId")
        notePlace: "below"
    }
    ConfigEnumPicker {
        objectName: "conditionComparison"
        Layout.fillWidth: true
        Layout.preferredWidth: 200
        Layout.maximumWidth: 200
        Layout.minimumWidth: 120
        configType: condition.configType
        path: ConfigPaths.child(condition.path, "comparison")
    }
    ConfigNumberField {
        objectName: "conditionValue"
        visible: !condition.constant
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        Layout.maximumWidth: 100
        Layout.minimumWidth: 70
        configType: condition.configType
        path: ConfigPaths.child(condition.path, "rhs")
        notePlace: "below"
    }
}
