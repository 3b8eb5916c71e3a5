import QtQuick
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Tavrel
import Tavrel.UIComponents
import Tavrel.Misc
import Tavrel.Dialogs

// How the user wants to see channels: the preferences of this installation or of the display,
// sent to and read from either, then edited channel by channel below.
TvPage {
    id: page


    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvText {
            objectName: "preferencesExplanation"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Channel preferences (units, decimal places, low-pass filters and export) "
                       + "belong to this installation or to a display, not to a configuration. "
                       + "Configurations and data logs always keep values in each channel's base "
                       + "unit, so they can be shared between users who prefer other units.")
        }

        RowLayout {
            spacing: Style.dimensionSpacing * 2

            TvButton {
                objectName: "writePreferencesButton"
                text: qsTr("Write to Device")
                enabled: Published.device.connected
                onClicked: Published.device.writePreferences()
            }

            TvButton {
                objectName: "readPreferencesButton"
                text: qsTr("Read from Device")
                enabled: Published.device.connected
                onClicked: Published.device.readPreferences()
            }

            TvButton {
                objectName: "savePreferencesButton"
                text: qsTr("Save to File")
                onClicked: saveDialog.open()
            }

            TvButton {
                objectName: "loadPreferencesButton"
                text: qsTr("Load from File")
                onClicked: loadDialog.open()
            }
        }

        ChannelPreferences {
            objectName: "channelPreferences"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // Both keep the folder of the last preference file under a free setting.
    TvFileDialog {
        id: saveDialog
        objectName: "savePreferencesDialog"
        title: qsTr("Load Tavrel Preferences")
        nameFilters: [ qsTr("Tavrel Preference File (*.tvpref)") ]
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: "tvpref"
        folderSetting: "tvprefPath"
        onAccepted: Published.channelManager.writePreferencesToFile(file)
    }

    TvFileDialog {
        id: loadDialog
        objectName: "loadPreferencesDialog"
        title: qsTr("Load Tavrel Preferences")
        nameFilters: [ qsTr("Tavrel Preference File (*.tvpref)") ]
        fileMode: Platform.FileDialog.OpenFile
        folderSetting: "tvprefPath"
        onAccepted: Published.channelManager.readPreferencesFromFile(file)
    }
}
