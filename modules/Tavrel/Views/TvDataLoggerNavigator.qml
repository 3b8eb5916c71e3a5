import QtQuick
import Tavrel
import Tavrel.UIComponents

// The logged span as a bar with the visible window on it. While the view does not follow the
// newest data, dragging the window moves it and dragging elsewhere, or across a window over the
// whole log, selects a new window.
Item {
    id: root

    required property DataLoggerPresenter presenter

    readonly property real loggedStart: presenter.loggedStartTimeMs
    readonly property real loggedSpan: Math.max(presenter.loggedTotalTimeMs, 1)
    readonly property bool interactive: !presenter.followNewData && presenter.loggedTotalTimeMs > 0

    implicitHeight: 28

    function xOf(time: real): real {
        return bar.x + Math.max(0, Math.min(1, (time - loggedStart) / loggedSpan)) * bar.width
    }

    function timeAt(x: real): real {
        return loggedStart + Math.max(0, Math.min(1, (x - bar.x) / bar.width)) * loggedSpan
    }

    Rectangle {
        id: bar
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        color: Style.colorBackground
        border.color: Style.colorBorder
        radius: Style.dimensionControlRadius
    }

    Rectangle {
        id: windowMark
        objectName: "dataLogWindowMark"
        x: root.xOf(root.presenter.windowStartTimeMs)
        width: Math.max(2, root.xOf(root.presenter.windowEndTimeMs) - x)
        y: bar.y
        height: bar.height
        color: Style.colorPrimary
        opacity: root.interactive ? 0.55 : 0.35
        radius: Style.dimensionControlRadius
    }

    TvText {
        anchors.left: bar.left
        anchors.leftMargin: Style.dimensionSpacing
        anchors.verticalCenter: bar.verticalCenter
        font.pixelSize: Style.fontSizeSmallPx
        text: (root.presenter.loggedStartTimeMs / 1000).toFixed(1) + " s"
    }

    TvText {
        anchors.right: bar.right
        anchors.rightMargin: Style.dimensionSpacing
        anchors.verticalCenter: bar.verticalCenter
        font.pixelSize: Style.fontSizeSmallPx
        text: (root.presenter.loggedEndTimeMs / 1000).toFixed(1) + " s"
    }

    MouseArea {
        id: drag
        anchors.fill: bar
        enabled: root.interactive
        cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor

        property bool moving: false
        property real pressTime: 0
        property real startAtPress: 0
        property real endAtPress: 0

        onPressed: {
            pressTime = root.timeAt(mouseX + bar.x)
            startAtPress = root.presenter.windowStartTimeMs
            endAtPress = root.presenter.windowEndTimeMs
            // A window over the whole log cannot move; a drag across it selects a new one.
            moving = pressTime >= startAtPress && pressTime <= endAtPress
                    && endAtPress - startAtPress < root.loggedSpan
        }
        onPositionChanged: {
            var now = root.timeAt(mouseX + bar.x)
            if (moving) {
                // The whole window moves, kept inside the logged span.
                var span = endAtPress - startAtPress
                var start = startAtPress + now - pressTime
                start = Math.max(root.loggedStart, Math.min(start, root.loggedStart + root.loggedSpan - span))
                root.presenter.setWindow(Math.round(start), Math.round(start + span))
            } else if (Math.abs(now - pressTime) >= 1) {
                root.presenter.setWindow(Math.round(Math.min(now, pressTime)),
                                         Math.round(Math.max(now, pressTime)))
            }
        }
    }
}
