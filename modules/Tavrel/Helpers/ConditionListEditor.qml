import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A list of conditions read as one expression: a row per condition (channel, comparison, value,
// delete), the operator that joins it to the next one between the rows, and "Add Condition" at
// the end. The value is enabled only while the comparison is not "Always False".
ColumnLayout {
    id: conditions

    property string listPath
    property var listInfo: ({})
    property int configType: ConfigurationPresenter.Function
    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                   : Published.config.root

    spacing: Style.dimensionSpacing

    ConfigEdit {
        id: configEdit
        configType: conditions.configType
    }

    ConfigListModel {
        id: model
        root: conditions.root
        path: conditions.listPath
    }

    Repeater {
        model: model
        delegate: ColumnLayout {
            id: entry
            Layout.fillWidth: true
            required property int index
            required property string path
            required property var comparison
            // A note under a field lies over the conditions after it.
            z: model.length - index + 1
            spacing: Style.dimensionSpacing

            RowLayout {
                // Its notes lie over the logic below it.
                z: 1
                Layout.fillWidth: true
                spacing: Style.dimensionSpacing * 2
                // The channel, the comparison and the value give way together, down to their
                // least, on a narrow page.
                ConfigChannelPicker {
                    objectName: "conditionChannel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 240
                    Layout.maximumWidth: 240
                    Layout.minimumWidth: 140
                    configType: conditions.configType
                    path: entry.path + ".channelId"
                    notePlace: "below"
                }
                ConfigEnumPicker {
                    objectName: "conditionComparison"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 200
                    Layout.maximumWidth: 200
                    Layout.minimumWidth: 120
                    configType: conditions.configType
                    path: entry.path + ".comparison"
                }
                ConfigNumberField {
                    objectName: "conditionValue"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.maximumWidth: 100
                    Layout.minimumWidth: 70
                    notePlace: "below"
                    enabled: (entry.comparison || 0) !== 0
                    configType: conditions.configType
                    path: entry.path + ".rhs"
                }
                TvFontIconButton {
                    objectName: "removeCondition"
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26
                    iconPixelSize: 16
                    glyph: "\ue872"
                    toolTipText: qsTr("Delete")
                    onClicked: configEdit.modify(ConfigurationCommand.Remove, entry.path, null)
                }
            }
            ConfigEnumPicker {
                objectName: "conditionLogic"
                visible: entry.index < model.length - 1
                Layout.preferredWidth: 140
                Layout.leftMargin: 60
                configType: conditions.configType
                path: entry.path + ".logic"
            }
        }
    }

    TvButton {
        objectName: "addCondition"
        text: qsTr("Add Condition")
        onClicked: configEdit.modify(ConfigurationCommand.Append, conditions.listPath, null)
    }
}
