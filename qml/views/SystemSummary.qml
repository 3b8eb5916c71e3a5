import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The display's buses and inputs as the configuration's system summary lists them: a column per
// group, each item with its live status dot (grey not configured, green active, red otherwise),
// its icon, its name and a description read from elsewhere in the configuration.
Flow {
    id: summary

    spacing: Style.dimensionSpacing * 6

    Repeater {
        model: ConfigListModel {
            root: Published.config.root
            path: "systemSummary.busGroups"
        }

        delegate: Column {
            id: group
            required property string path
            required property string name
            readonly property int rowsPerColumn: 4

            objectName: "summaryGroup"
            spacing: Style.dimensionSpacing * 2

            TvText {
                objectName: "summaryGroupName"
                color: Style.colorForegroundActive
                font.bold: true
                text: group.name
            }

            // A long group (a display's many inputs) runs on in further columns, so the summary
            // stays short and leaves the page's room to the logs below.
            Grid {
                flow: Grid.TopToBottom
                rows: Math.max(1, Math.min(group.rowsPerColumn, items.count))
                columnSpacing: Style.dimensionSpacing * 4
                rowSpacing: Style.dimensionSpacing * 2

                Repeater {
                    id: items
                    model: ConfigListModel {
                        root: Published.config.root
                        path: group.path + ".busSummary"
                    }

                    delegate: RowLayout {
                        id: entry
                        required property string name
                        required property string subnamePath
                        required property var statusChannelId
                        required property string icon

                        // The status its channel reports: 0 not configured, 1 inactive, 2 active.
                        // No channel, or none reported yet, counts as not configured.
                        readonly property real reported: live.valid ? Number(live.value) : 0
                        readonly property int status: Number(entry.statusChannelId) === 0 || entry.reported === 0 ? 0
                                                      : entry.reported === 2 ? 2 : 1
                        readonly property string description: subname.valid && subname.value !== undefined
                                                              ? String(subname.value) : ""

                        objectName: "summaryItem"
                        spacing: Style.dimensionSpacing * 2
                        opacity: status === 0 ? 0.45 : 1

                        RealtimeChannelValueModel {
                            id: live
                            realTimeDataSource: Published.realtimeChannelData
                            channelId: Number(entry.statusChannelId)
                        }
                        ConfigField {
                            id: subname
                            root: Published.config.root
                            path: ConfigSchema.schemaPath(Published.config.root, entry.subnamePath)
                        }

                        // A tree's branch: the items hang under their group's name.
                        Rectangle {
                            Layout.preferredWidth: 8
                            Layout.preferredHeight: 1
                            Layout.alignment: Qt.AlignVCenter
                            color: Style.colorBorder
                        }
                        Rectangle {
                            objectName: "statusDot"
                            Layout.preferredWidth: 10
                            Layout.preferredHeight: 10
                            Layout.alignment: Qt.AlignVCenter
                            radius: 5
                            color: entry.status === 2 ? Style.colorGood
                                 : entry.status === 1 ? Style.colorError : Style.colorForegroundDisabled
                        }
                        Image {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            Layout.alignment: Qt.AlignVCenter
                            fillMode: Image.PreserveAspectFit
                            smooth: true
                            source: "qrc:/assets/" + (entry.icon !== "" ? entry.icon : "home-icon.png")
                        }
                        Column {
                            Layout.alignment: Qt.AlignVCenter
                            TvText {
                                color: Style.colorForegroundActive
                                text: entry.name
                            }
                            TvText {
                                objectName: "summaryDescription"
                                visible: text !== ""
                                color: Style.colorForegroundDisabled
                                font.pixelSize: Style.fontSizeSmallPx
                                text: entry.description
                            }
                        }
                    }
                }
            }
        }
    }
}
