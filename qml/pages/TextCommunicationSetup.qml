import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "textCommunication" ]

    ConfigScrollArea {
        anchors.fill: parent

        ConfigMessageEditor {
            objectName: "textEditor"
            Layout.fillWidth: true
            path: "textCommunication"
            exclude: [ "quickMessages" ]
        }

        TvText {
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: qsTr("Quick Messages")
        }
        ConfigListEditor {
            id: quickMessages
            objectName: "quickMessageList"
            Layout.fillWidth: true
            listPath: "textCommunication.quickMessages"
            addText: qsTr("Add Quick Message")
            layout: "detail"
            detail: ColumnLayout {
                ConfigMessageEditor {
                    Layout.fillWidth: true
                    path: quickMessages.currentPath
                }
                ConfigField {
                    id: quickEvent
                    root: Published.config.root
                    path: quickMessages.currentPath + ".eventId"
                }
                TvButton {
                    objectName: "sendNowButton"
                    text: qsTr("Send Now")
                    enabled: Published.device.connected && (quickEvent.value || 0) !== 0
                    onClicked: Published.device.broadcastEventWithNotice(quickEvent.value, 0,
                                                               qsTr("Quick message sent"))
                }
            }
        }

        TvText {
            Layout.topMargin: Style.dimensionSpacing * 3
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: qsTr("Last Messages")
        }
        Repeater {
            model: [ TavrelIds.idTextChatMessage1, TavrelIds.idTextChatMessage2,
                     TavrelIds.idTextChatMessage3, TavrelIds.idTextChatMessage4,
                     TavrelIds.idTextChatMessage5, TavrelIds.idTextChatMessage6,
                     TavrelIds.idTextChatMessage7, TavrelIds.idTextChatMessage8 ]
            delegate: LiveChannelValue {
                required property int modelData
                required property int index
                label: String(index + 1)
                labelWidth: 30
                channelId: modelData
                missing: ""
                format: value => String(value)
            }
        }
    }
}
