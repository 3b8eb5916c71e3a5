import QtQuick
import QtQuick.Templates as T

// The line between groups of a menu.
T.MenuSeparator {
    implicitWidth: 200
    implicitHeight: 7
    topPadding: 3
    bottomPadding: 3
    leftPadding: 6
    rightPadding: 6

    contentItem: Rectangle {
        implicitHeight: 1
        color: Style.colorBorder
    }
}
