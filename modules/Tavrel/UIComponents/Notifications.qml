import QtQuick
import QtWebSockets

// The notification icon of the title bar: a bell with a dot while notifications are unread. It
// listens on a WebSocket for JSON notices ({"result": {"message", "ts"}}, ts in nanoseconds);
// the socket has no address yet, so nothing arrives, and it is re-activated every 3 s.
Item {
    id: notifications

    property bool newNotifications: false
    property bool notificationsVisible: false
    property alias notificationsModelList: notificationList

    implicitWidth: 16
    implicitHeight: 16

    ListModel { id: notificationList }

    Image {
        anchors.fill: parent
        source: "qrc:/assets/notification.png"
        sourceSize: Qt.size(width * 2, height * 2)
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

    WebSocket {
        id: socket
        onTextMessageReceived: (message) => {
            let notice
            try {
                notice = JSON.parse(message)
            } catch (e) {
                return
            }
            if (!notice || !notice.result)
                return
            const when = new Date(Number(notice.result.ts) / 1000000)
            notificationList.append({ message: String(notice.result.message),
                                      time: when.toLocaleTimeString() })
            notifications.newNotifications = true
        }
    }

    Timer {
        interval: 3000
        repeat: true
        running: true
        onTriggered: {
            if (socket.url.toString() === "")
                return
            if (socket.status === WebSocket.Error || socket.status === WebSocket.Closed) {
                socket.active = false
                socket.active = true
            }
        }
    }
}
