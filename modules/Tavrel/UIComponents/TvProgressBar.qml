import QtQuick
import QtQuick.Controls.Basic

// A thin progress bar in the primary colour; while indeterminate a segment sweeps across it.
ProgressBar {
    id: bar

    implicitWidth: 200
    implicitHeight: 10

    background: Rectangle {
        radius: height / 2
        color: Style.colorBackgroundAlt
        border.color: Style.colorBorder
    }

    contentItem: Item {
        clip: true

        Rectangle {
            visible: !bar.indeterminate
            width: bar.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Style.colorPrimary
        }

        Rectangle {
            id: sweep
            visible: bar.indeterminate
            width: parent.width / 4
            height: parent.height
            radius: height / 2
            color: Style.colorPrimary

            XAnimator on x {
                running: bar.indeterminate && bar.visible
                loops: Animation.Infinite
                from: -sweep.width
                to: bar.width
                duration: 1200
            }
        }
    }
}
