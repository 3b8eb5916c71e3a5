import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "analog.frequencyConfigs" ]

    // "Frequency Channel 2 - Engine Speed": the input's place, and the channel it feeds once it
    // has one.
    function inputTitle(row: int, channel: int): string {
        const place = qsTr("Frequency Channel %1").arg(row + 1)
        return channel !== 0 ? place + " - " + Published.channelManager.name(channel) : place
    }

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: inputs
            objectName: "frequencyInputList"
            Layout.fillWidth: true
            listPath: "analog.frequencyConfigs"
            fixedCount: true
            canCopy: false
            titleOf: (read, row) => page.inputTitle(row, read("channelId") || 0)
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
