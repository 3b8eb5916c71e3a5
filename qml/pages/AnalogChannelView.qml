import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "analog.voltageConfigs" ]

    // "Voltage Channel 2 - Engine Speed": the input's place, and the channel it feeds once it
    // has one.
    function inputTitle(row: int, channel: int): string {
        const place = qsTr("Voltage Channel %1").arg(row + 1)
        return channel !== 0 ? place + " - " + Published.channelManager.name(channel) : place
    }

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: inputs
            objectName: "voltageInputList"
            Layout.fillWidth: true
            listPath: "analog.voltageConfigs"
            fixedCount: true
            canCopy: false
            titleOf: (read, row) => page.inputTitle(row, read("channelId") || 0)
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
