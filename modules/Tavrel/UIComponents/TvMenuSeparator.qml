import QtQuick
import QtQuick.Controls.Basic

// The line between groups of a menu.
MenuSeparator {
    topPadding: 3
    bottomPadding: 3
    leftPadding: 6
    rightPadding: 6

    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: 1
        color: Style.colorBorder
    }
}
