import QtQuick
import Tavrel
import Tavrel.UIComponents

Rectangle {
    id: root

    // Start-up restores the saved style into this object.
    property QtObject styleObject: Style

    color: Style.colorAppBackground

    // The title bar, menus, tool bar, page area, live data drawer and connection bar go here.

    // A display that comes online fills an empty editor with its configuration.
    Connections {
        target: device
        function onConnectedChanged() {
            if (!device.connected)
                return
            console.log("Autoread")
            if (!config.active)
                device.readConfiguration()
        }
    }

    // User-facing log messages slide in from the bottom edge and leave 3.5 s after the latest.
    Rectangle {
        id: statusBanner
        width: root.width
        height: Style.fontSizeExtraLargePx * 2
        y: root.height
        color: bannerText.text.length > 0 ? Style.colorBackgroundAlt : Style.colorBackground

        TvText {
            id: bannerText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            font.pixelSize: Style.fontSizeExtraLargePx
            color: Style.colorForegroundActive
        }

        NumberAnimation {
            id: slideIn
            target: statusBanner
            property: "y"
            from: root.height
            to: root.height - statusBanner.height
        }

        NumberAnimation {
            id: slideOut
            target: statusBanner
            property: "y"
            from: root.height - statusBanner.height
            to: root.height
        }

        Timer {
            id: bannerTimer
            interval: 3500
            onTriggered: slideOut.restart()
        }

        Connections {
            target: status
            function onNewMessage(message) {
                bannerText.text = message
                bannerTimer.restart()
                slideOut.stop()
                slideIn.restart()
            }
        }
    }

    TvToastOverlay {
        anchors.fill: parent
        z: 999
    }
}
