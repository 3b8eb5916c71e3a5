import QtQuick
import Tavrel

// One transient notice: accent colour and icon by type, a close button and a bar that drains over
// the toast's lifetime.
Rectangle {
    id: toast

    property string message
    property int type: ToastManager.Info
    property int durationMs: 6000

    signal dismissed()

    readonly property color accent: type === ToastManager.Success ? Style.colorGood
                                  : type === ToastManager.Warning ? Style.colorWarning
                                  : type === ToastManager.Error ? Style.colorError
                                  : Style.colorPrimary
    readonly property string icon: type === ToastManager.Success ? "\ue86c"
                                 : type === ToastManager.Warning ? "\ue002"
                                 : type === ToastManager.Error ? "\ue000"
                                 : "\ue88e"

    width: 360
    height: Math.max(48, messageText.implicitHeight + 24)
    radius: Style.dimensionControlRadius
    color: Style.colorBackgroundAlt
    border.color: accent
    border.width: 1

    Rectangle {
        id: stripe
        width: 4
        height: parent.height
        radius: parent.radius
        color: toast.accent
    }

    TvText {
        id: iconText
        anchors.left: stripe.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.fontFamilyIcons
        font.pixelSize: 22
        color: toast.accent
        text: toast.icon
    }

    TvText {
        id: messageText
        anchors.left: iconText.right
        anchors.leftMargin: 10
        anchors.right: closeButton.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        color: Style.colorForegroundActive
        wrapMode: Text.Wrap
        maximumLineCount: 4
        text: toast.message
    }

    TvText {
        id: closeButton
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.fontFamilyIcons
        font.pixelSize: 16
        color: closeArea.containsMouse ? Style.colorForegroundActive : Style.colorForeground
        text: "\ue5cd"

        MouseArea {
            id: closeArea
            anchors.fill: parent
            anchors.margins: -6
            hoverEnabled: true
            onClicked: toast.dismissed()
        }
    }

    Rectangle {
        id: drainBar
        anchors.bottom: parent.bottom
        anchors.left: stripe.right
        height: 2
        color: toast.accent
        width: parent.width - stripe.width

        NumberAnimation on width {
            from: toast.width - stripe.width
            to: 0
            duration: toast.durationMs
        }
    }

    Timer {
        interval: toast.durationMs
        running: true
        onTriggered: toast.dismissed()
    }
}
