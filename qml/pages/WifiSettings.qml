import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "wifi" ]
    configType: ConfigurationPresenter.Device

    ConfigScrollArea {
        anchors.fill: parent

        DeviceSettingsNote { }

        ConfigMessageEditor {
            objectName: "wifiEditor"
            Layout.fillWidth: true
            path: "wifi"
            configType: ConfigurationPresenter.Device
        }

        TvText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("The display must be restarted after a Wi-Fi change is written before the change takes effect.")
        }

        DeviceSettingsSaveButton {
            Layout.fillWidth: true
            buttonName: "saveWifiButton"
            text: qsTr("Save WiFi Settings")
        }
    }
}
