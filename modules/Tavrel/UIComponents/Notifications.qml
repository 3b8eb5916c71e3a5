import QtQuick

// The notification icon of the title bar: a bell with a dot while notifications are unread. It
// listens on a WebSocket (NotificationSocket) made after the window's first frame; the socket has
// no address yet, so nothing arrives.
Item {
    id: notifications

    property bool newNotifications: false
    property bool notificationsVisible: false
    property alias notificationsModelList: notificationList
    // Set when the window has shown its first frame.
    property alias windowShown: socketLoader.windowShown
    // The socket is made.
    readonly property bool listening: socketLoader.status === Loader.Ready

    implicitWidth: 16
    implicitHeight: 16

    ListModel { id: notificationList }

    Image {
        anchors.fill: parent
        source: "qrc:/assets/notification.png"
        sourceSize.width: Math.round(width * 2)
        sourceSize.height: Math.round(height * 2)
    }

    Rectangle {
        visible: notifications.newNotifications
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -2
        width: 7
        height: 7
        radius: 3.5
        color: Style.colorPrimary
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (notifications.notificationsVisible) {
                notificationList.clear()
                notifications.newNotifications = false
            }
            notifications.notificationsVisible = !notifications.notificationsVisible
        }
    }

    TvLateLoader {
        id: socketLoader
        source: "NotificationSocket.qml"
    }

    Connections {
        target: socketLoader.item
        function onNoticeReceived(message: string, time: string) {
            notificationList.append({ message: message, time: time })
            notifications.newNotifications = true
        }
    }
}
