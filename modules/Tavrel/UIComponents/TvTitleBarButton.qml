import QtQuick

// One of the window buttons at the right end of the title bar.
Rectangle {
    id: button

    property alias icon: image.source
    property color hoverColor: Style.colorBackgroundAlt
    readonly property alias containsMouse: mouseArea.containsMouse

    signal activated()

    color: containsMouse ? hoverColor : Style.colorAppBackground

    Image {
        id: image
        anchors.centerIn: parent
        width: 12
        height: 12
        sourceSize.width: 12
        sourceSize.height: 12
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }
}
