import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "voiceCommunication" ]

    ConfigField {
        id: pushToTalk
        root: Published.config.root
        path: "voiceCommunication.speakWhenCondition"
    }

    ConfigScrollArea {
        anchors.fill: parent

        ConfigMessageEditor {
            objectName: "voiceEditor"
            Layout.fillWidth: true
            path: "voiceCommunication"
        }

        // Without conditions the driver talks through these buttons.
        RowLayout {
            visible: !pushToTalk.value || pushToTalk.value.length === 0
            spacing: Style.dimensionSpacing * 2
            TvButton {
                objectName: "pushToTalkOn"
                text: qsTr("Push to Talk On")
                enabled: Published.device.connected
                onClicked: Published.device.broadcastEventWithNotice(TavrelIds.idPushToTalkOn, 0,
                                                           qsTr("Push to talk switched on"))
            }
            TvButton {
                objectName: "pushToTalkOff"
                text: qsTr("Push to Talk Off")
                enabled: Published.device.connected
                onClicked: Published.device.broadcastEventWithNotice(TavrelIds.idPushToTalkOff, 0,
                                                           qsTr("Push to talk switched off"))
            }
            TvButton {
                objectName: "pushToTalkToggle"
                text: qsTr("Push to Talk Toggle")
                enabled: Published.device.connected
                onClicked: Published.device.broadcastEventWithNotice(TavrelIds.idPushToTalkToggle, 0,
                                                           qsTr("Push to talk toggled"))
            }
        }
    }
}
