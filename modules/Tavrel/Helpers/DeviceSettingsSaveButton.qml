import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The save button of a device settings page, with the page's unsaved state beside it: the device
// settings reach the display only through this button, never with the configuration, so the
// tool bar's sync state does not speak of them.
RowLayout {
    id: save
    property alias text: button.text
    property alias buttonName: button.objectName

    spacing: Style.dimensionSpacing * 2

    TvButton {
        id: button
        enabled: Published.device.connected && Published.config.deviceRoot.hasMessage
        // The button takes the keys first, so that a value still being typed is saved with
        // the rest, as F4 takes it for the configuration.
        onClicked: {
            button.forceActiveFocus()
            Published.device.writeDeviceConfiguration()
        }
    }
    TvText {
        objectName: "deviceSettingsUnsaved"
        Layout.fillWidth: true
        visible: Published.device.deviceSettingsUnsaved && Published.config.deviceRoot.hasMessage
        wrapMode: Text.WordWrap
        color: Style.colorWarning
        text: qsTr("Unsaved changes: the display keeps its previous settings until they are saved.")
    }
}
