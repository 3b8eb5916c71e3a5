import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "analog.frequencyConfigs" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: inputs
            objectName: "frequencyInputList"
            Layout.fillWidth: true
            listPath: "analog.frequencyConfigs"
            fixedCount: true
            canCopy: false
            titleOf: (read, row) => qsTr("Frequency Channel %1").arg(row + 1)
                                   + ((read("channelId") || 0) !== 0 ? " - " + inputs.channelNameOf(read("channelId")) : "")
            // Each input keeps an undo history of its own.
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
