import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "bluetooth" ]
    configType: ConfigurationPresenter.Device

    ConfigScrollArea {
        anchors.fill: parent

        DeviceSettingsNote { }
        ConfigMessageEditor {
            objectName: "bluetoothEditor"
            Layout.fillWidth: true
            path: "bluetooth"
            configType: ConfigurationPresenter.Device
        }

        // The display looks for a device to pair with when it gets this event.
        TvButton {
            objectName: "startPairingButton"
            text: qsTr("Start Pairing")
            enabled: Published.device.connected
            onClicked: Published.device.broadcastEventWithNotice(TavrelIds.idBluetoothStartPairing, 0,
                                                       qsTr("The display is looking for a device to pair with"))
        }

        DeviceSettingsSaveButton {
            Layout.fillWidth: true
            buttonName: "saveBluetoothButton"
            text: qsTr("Save Bluetooth Settings")
        }
    }
}
