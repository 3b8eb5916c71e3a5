import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// A repeated number field: its values one per row, each editable and removable, and a new value
// appended at the end. A list of channels ("channelList") shows each channel's name and takes new
// channels from the catalogue picker, up to `maxCount` of them.
ColumnLayout {
    id: values

    property string listPath
    property var listInfo: ({})
    property int configType: ConfigurationPresenter.Function

    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                   : Published.config.root
    readonly property bool channels: listInfo.kind === "channelList"
    readonly property int maxCount: listInfo.maxCount !== undefined ? listInfo.maxCount : -1
    readonly property bool full: maxCount >= 0 && items.count >= maxCount

    spacing: Style.dimensionSpacing

    ConfigEdit {
        id: configEdit
        configType: values.configType
    }

    ConfigFieldListModel {
        id: fieldList
        root: values.root
        path: values.listPath
    }

    Repeater {
        id: items
        model: fieldList
        delegate: RowLayout {
            id: entry
            readonly property ConfigValueList list: values
            required property int index
            required property var display
            spacing: Style.dimensionSpacing * 2

            TvText {
                Layout.preferredWidth: 28
                color: Style.colorForegroundDisabled
                text: (entry.index + 1) + "."
            }
            TvText {
                visible: entry.list.channels
                Layout.preferredWidth: 260
                color: Style.colorForegroundActive
                text: channelName.text
                Text {
                    id: channelName
                    visible: false
                    ChannelProperty on text {
                        channelId: entry.list.channels ? entry.display : 0
                        property: ChannelProperty.NameWithUnits
                    }
                }
            }
            ConfigNumberField {
                visible: !entry.list.channels
                Layout.preferredWidth: 120
                configType: entry.list.configType
                path: entry.list.channels ? "" : ConfigPaths.element(entry.list.listPath, entry.index)
            }
            TvFontIconButton {
                objectName: "removeValue"
                Layout.preferredWidth: 26
                Layout.preferredHeight: 26
                iconPixelSize: 16
                glyph: "\ue872"
                toolTipText: qsTr("Remove")
                onClicked: configEdit.modify(ConfigurationCommand.Remove, ConfigPaths.element(entry.list.listPath, entry.index))
            }
        }
    }

    RowLayout {
        spacing: Style.dimensionSpacing * 2

        TvChannelPicker {
            id: picker
            objectName: "addChannel"
            configType: values.configType
            visible: values.channels
            enabled: !values.full
            Layout.preferredWidth: 260
            channelId: 0
        }
        Connections {
            target: picker
            function onPicked(channelId: var) {
                if (channelId !== 0)
                    configEdit.modify(ConfigurationCommand.Append, values.listPath, channelId)
            }
        }
        TvButton {
            objectName: "addValue"
            visible: !values.channels
            text: qsTr("Add")
            onClicked: configEdit.modify(ConfigurationCommand.Append, values.listPath, 0)
        }
        TvText {
            visible: values.full && values.listInfo.maxTip !== undefined
            color: Style.colorWarning
            text: ConfigPaths.text(values.listInfo.maxTip)
        }
    }
}
