import QtQuick
import Tavrel.UIComponents
import Lumaret.Views

// The device on the display's RS-232 port: what it sends, and lines to send it.
TvPage {

    SerialConsoleView {
        objectName: "serialConsole"
        anchors.fill: parent
    }
}
