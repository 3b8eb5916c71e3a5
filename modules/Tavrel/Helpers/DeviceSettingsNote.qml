import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// Said on a device settings page while the display's settings have not been read.
TvText {
    Layout.fillWidth: true
    visible: !Published.config.deviceRoot.hasMessage
    wrapMode: Text.WordWrap
    color: Style.colorWarning
    text: qsTr("The display's settings show here once they have been read from the display.")
}
