import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "analog.voltageConfigs" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: inputs
            objectName: "voltageInputList"
            Layout.fillWidth: true
            listPath: "analog.voltageConfigs"
            fixedCount: true
            canCopy: false
            titleOf: (read, row) => qsTr("Voltage Channel %1").arg(row + 1)
                                   + ((read("channelId") || 0) !== 0 ? " - " + inputs.channelNameOf(read("channelId")) : "")
            detail: FocusUndoScope {
                undoTag: inputs.currentPath
                implicitHeight: editor.implicitHeight
                ConfigMessageEditor {
                    id: editor
                    width: parent.width
                    path: inputs.currentPath
                }
            }
        }
    }
}
