import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "virtualInputs.groups" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: groups
            objectName: "virtualGroupList"
            Layout.fillWidth: true
            listPath: "virtualInputs.groups"
            paneWidthKey: "VirtualInputGroupsWidth"
            addText: qsTr("Add Group")
            exportText: qsTr("Export Group")
            importText: qsTr("Import Group")
            detail: ColumnLayout {
                ConfigFieldRow {
                    Layout.fillWidth: true
                    path: groups.currentPath + ".name"
                }
                ConfigListEditor {
                    id: inputs
                    objectName: "virtualInputList"
                    Layout.fillWidth: true
                    listPath: groups.currentPath + ".inputs"
                    addText: qsTr("Add Input")
                    // An input's fields, its calibration table the widest, under its list where
                    // the group's editor is too narrow for both side by side.
                    stacked: width < 880
                }
                ConfigModel {
                    id: input
                    root: Published.config.root
                    path: inputs.currentPath
                }
                // The selected input's channel and what the display makes of it.
                ConfigTimePlot {
                    objectName: "virtualInputPlot"
                    visible: inputs.currentPath !== ""
                    readonly property var i: input.data || ({})
                    channels: [ i.inputChannelId, i.outputChannelId ]
                }
            }
        }
    }
}
