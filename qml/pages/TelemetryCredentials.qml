import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    sections: [ "telemetryCredentials" ]
    configType: ConfigurationPresenter.Device

    ConfigScrollArea {
        anchors.fill: parent

        DeviceSettingsNote { }

        ConfigMessageEditor {
            objectName: "credentialsEditor"
            Layout.fillWidth: true
            path: "telemetryCredentials"
            configType: ConfigurationPresenter.Device
        }

        DeviceSettingsSaveButton {
            Layout.fillWidth: true
            buttonName: "saveTelemetryButton"
            text: qsTr("Save Telemetry Settings")
        }

        TvText {
            Layout.topMargin: Style.dimensionSpacing * 3
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: qsTr("Status")
        }
        LiveChannelValue { label: qsTr("Provider"); channelId: TavrelIds.idTelemetryProviderStatus }
        LiveChannelValue { label: qsTr("Consumer"); channelId: TavrelIds.idTelemetryConsumerStatus }
        LiveChannelValue { label: qsTr("Raw Bandwidth"); channelId: TavrelIds.idTelemetryRawBandwidth }
        LiveChannelValue { label: qsTr("Compressed Bandwidth"); channelId: TavrelIds.idTelemetryCompressedBandwidth }
        LiveChannelValue { label: qsTr("Compression Ratio"); channelId: TavrelIds.idTelemetryCompressionRatio }
        LiveChannelValue { label: qsTr("Error"); channelId: TavrelIds.idTelemetryError; missing: "" }
        LiveChannelValue { label: qsTr("Voice Connection"); channelId: TavrelIds.idVoiceConnectionState }
        LiveChannelValue { label: qsTr("Voice Transmitting"); channelId: TavrelIds.idVoiceTransmitting }
        LiveChannelValue { label: qsTr("Voice Receiving"); channelId: TavrelIds.idVoiceReceiving }
        LiveChannelValue { label: qsTr("Voice Error"); channelId: TavrelIds.idVoiceError; missing: "" }
        LiveChannelValue { label: qsTr("Text Connection"); channelId: TavrelIds.idTextConnectionState }
        LiveChannelValue { label: qsTr("Text Error"); channelId: TavrelIds.idTextError; missing: "" }
    }
}
