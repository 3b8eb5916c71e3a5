import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "tableChannels" ]

    // A new table channel starts with a table of one cell.
    function addFirstCell() {
        Published.config.modify(tables, ConfigurationCommand.TableResize, tables.currentPath + ".table", Qt.size(1, 1))
    }

    ConfigScrollArea {
        anchors.fill: parent

        ConfigFieldRow {
            visible: Published.access.developer
            Layout.fillWidth: true
            path: "tableChannels.version"
        }

        ConfigListEditor {
            id: tables
            objectName: "tableChannelList"
            Layout.fillWidth: true
            listPath: "tableChannels.tableChannels"
            paneWidthKey: "TableSelectWidth"
            addText: qsTr("Add Table")
            onAdded: page.addFirstCell()
            detail: ColumnLayout {
                spacing: Style.dimensionSpacing * 2
                ConfigField {
                    id: output
                    root: Published.config.root
                    path: tables.currentPath + ".outputChannelId"
                }
                ConfigMessageEditor {
                    Layout.fillWidth: true
                    path: tables.currentPath
                    exclude: [ "table" ]
                }
                TvTableEdit {
                    objectName: "tableEditor"
                    Layout.fillWidth: true
                    path: tables.currentPath + ".table"
                    decimals: (output.value || 0) !== 0 ? Published.channelManager.decPlaces(output.value) : 2
                }
            }
        }
    }
}
