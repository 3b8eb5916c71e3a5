import QtQuick
import QtQuick.Controls.Basic
import Tavrel

// Draws the notices that ToastManager forwards: at most five, stacked upwards from the bottom-right
// corner, each gone after its own duration. Warnings and errors are also kept in a log that the
// bell button opens. While `held` (a pop-up covers the window) notices wait, and show once it is
// released, one after the other.
Item {
    id: overlay

    readonly property int maximumToasts: 5
    readonly property int maximumLogEntries: 50

    // Newest first, in both lists.
    readonly property alias toasts: toastModel
    readonly property alias notificationLog: logModel

    property bool logOpen: false
    property int unseenCount: 0
    readonly property string badgeText: unseenCount > 9 ? "9+" : String(unseenCount)

    property int nextToastId: 0
    property bool held: false
    // Requests that came while held, oldest first.
    property var waiting: []

    onHeldChanged: {
        if (!held)
            overlay.showWaiting()
    }

    function showWaiting() {
        var requests = overlay.waiting
        overlay.waiting = []
        for (var i = 0; i < requests.length; ++i)
            overlay.addToast(requests[i].message, requests[i].type, requests[i].durationMs)
    }

    function addToast(message: string, type: int, durationMs: int) {
        var kind = (type >= ToastManager.Success && type <= ToastManager.Info) ? type : ToastManager.Info
        if (toastModel.count >= maximumToasts)
            toastModel.remove(toastModel.count - 1)
        toastModel.insert(0, { toastId: nextToastId++, message: message, type: kind, durationMs: durationMs })

        if (kind === ToastManager.Warning || kind === ToastManager.Error) {
            logModel.insert(0, { message: message, type: kind, time: Qt.formatTime(new Date(), "hh:mm:ss") })
            if (logModel.count > maximumLogEntries)
                logModel.remove(logModel.count - 1)
            if (!logOpen)
                ++unseenCount
        }
    }

    function removeToast(toastId: int) {
        for (var i = 0; i < toastModel.count; ++i) {
            if (toastModel.get(i).toastId === toastId) {
                toastModel.remove(i)
                return
            }
        }
    }

    function setLogOpen(open: bool) {
        logOpen = open
        if (open)
            unseenCount = 0
    }

    function clearLog() {
        logModel.clear()
    }

    ListModel { id: toastModel }
    ListModel { id: logModel }

    Connections {
        target: ToastManager
        function onToastRequested(message: string, type: int, durationMs: int) {
            if (overlay.held)
                overlay.waiting = overlay.waiting.concat([ { message: message, type: type, durationMs: durationMs } ])
            else
                overlay.addToast(message, type, durationMs)
        }
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: logButton.top
        anchors.margins: 12
        spacing: 8

        Repeater {
            model: toastModel
            delegate: TvToast {
                required message
                required type
                required durationMs
                required property int toastId
                onDismissed: overlay.removeToast(toastId)
            }
        }
    }

    Rectangle {
        id: logButton
        objectName: "notificationBell"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        width: 28
        height: 28
        radius: 14
        color: bellArea.containsMouse || overlay.logOpen ? Style.colorBackgroundAlt : Style.colorBackground
        border.color: Style.colorBorder

        TvText {
            anchors.centerIn: parent
            font.family: Style.fontFamilyIcons
            font.pixelSize: 18
            text: "\ue7f4"
        }

        Rectangle {
            visible: overlay.unseenCount > 0
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -4
            width: Math.max(16, badge.implicitWidth + 6)
            height: 16
            radius: 8
            color: Style.colorError

            TvText {
                id: badge
                anchors.centerIn: parent
                font.pixelSize: Style.fontSizeSmallPx
                font.bold: true
                color: Style.colorForegroundActive
                text: overlay.badgeText
            }
        }

        MouseArea {
            id: bellArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: overlay.setLogOpen(!overlay.logOpen)
        }
    }

    Rectangle {
        id: logPanel
        objectName: "notificationLog"
        visible: overlay.logOpen
        anchors.right: parent.right
        anchors.bottom: logButton.top
        anchors.margins: 6
        width: 380
        height: Math.min(overlay.height * 0.6, 420)
        radius: Style.dimensionControlRadius
        color: Style.colorBackground
        border.color: Style.colorBorder

        // Keeps clicks on the panel from reaching what lies underneath.
        MouseArea { anchors.fill: parent }

        TvText {
            id: logTitle
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 10
            font.pixelSize: Style.fontSizeLargePx
            color: Style.colorForegroundActive
            text: qsTr("Warnings and errors")
        }

        TvButton {
            id: clearButton
            objectName: "clearLogButton"
            anchors.right: parent.right
            anchors.verticalCenter: logTitle.verticalCenter
            anchors.rightMargin: 10
            text: qsTr("Clear")
            enabled: logModel.count > 0
            onClicked: overlay.clearLog()
        }

        TvListView {
            anchors.top: clearButton.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            clip: true
            spacing: 6
            model: logModel
            delegate: Row {
                required property string message
                required property int type
                required property string time
                width: ListView.view.width
                spacing: 8
                TvText {
                    text: parent.time
                    color: Style.colorForegroundDisabled
                }
                TvText {
                    width: parent.width - 70
                    wrapMode: Text.Wrap
                    color: parent.type === ToastManager.Error ? Style.colorError : Style.colorWarning
                    text: parent.message
                }
            }
        }

        TvText {
            anchors.centerIn: parent
            visible: logModel.count === 0
            color: Style.colorForegroundDisabled
            text: qsTr("No warnings or errors recorded")
        }
    }
}
