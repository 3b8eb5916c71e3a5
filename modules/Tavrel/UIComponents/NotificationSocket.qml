import QtQuick
import QtWebSockets

// The WebSocket the notification icon listens on for JSON notices ({"result": {"message", "ts"}},
// ts in nanoseconds); it is re-activated every 3 s once it has an address. A file of its own, so
// that the window loads the WebSocket module only when the socket is made.
QtObject {
    id: notificationSocket

    signal noticeReceived(string message, string time)

    property WebSocket socket: WebSocket {}

    property Connections reading: Connections {
        target: notificationSocket.socket
        function onTextMessageReceived(message: string) { notificationSocket.read(message) }
    }

    function read(message: string) {
        var notice
        try {
            notice = JSON.parse(message)
        } catch (e) {
            return
        }
        if (!notice || !notice.result)
            return
        var when = new Date(Number(notice.result.ts) / 1000000)
        notificationSocket.noticeReceived(String(notice.result.message), when.toLocaleTimeString())
    }

    property Timer reconnection: Timer {
        interval: 3000
        repeat: true
        running: true
        onTriggered: notificationSocket.reconnect()
    }

    function reconnect() {
        var socket = notificationSocket.socket
        if (socket.url.toString() === "")
            return
        if (socket.status === WebSocket.Error || socket.status === WebSocket.Closed) {
            socket.active = false
            socket.active = true
        }
    }
}
