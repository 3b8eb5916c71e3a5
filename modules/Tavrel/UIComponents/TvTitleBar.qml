import QtQuick
import Tavrel

// The window's own title bar (the system draws none): icon, title, optional menus beside the
// icon, and the minimise, maximise and close buttons. Dragging the title moves the window while
// it is neither maximised nor minimised; a double click maximises or restores it.
Item {
    id: titleBar

    property string title
    property alias icon: iconImage.source
    property alias hamburgerDelegate: hamburgerLoader.sourceComponent
    property alias menuDelegate: menuLoader.sourceComponent
    property alias extraMenuDelegate: extraMenuLoader.sourceComponent
    readonly property bool windowMaximised: Published.quickView.visibility === Window.Maximized

    // Where the title was pressed, in the coordinates of the window's content.
    property point pressPosition
    readonly property Item windowContent: Published.quickView.contentItem

    // A drag of the bar moves the window, unless it fills the screen or is maximised.
    function followCursor() {
        if (Published.quickView.visibility !== Window.Windowed)
            return
        const cursor = Published.screenMousePosition.cursorPos()
        Published.quickView.x = cursor.x - titleBar.pressPosition.x
        Published.quickView.y = cursor.y - titleBar.pressPosition.y
    }

    function toggleMaximised() {
        if (windowMaximised)
            Published.quickView.showNormal()
        else
            Published.quickView.showMaximized()
    }

    Row {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Image {
            id: iconImage
            visible: String(source) !== ""
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(18, titleBar.height - 4)
            width: height
            sourceSize.width: Math.round(width * 2)
            sourceSize.height: Math.round(height * 2)
            fillMode: Image.PreserveAspectFit
        }
        Loader { id: hamburgerLoader; anchors.verticalCenter: parent.verticalCenter }
        Loader { id: menuLoader; anchors.verticalCenter: parent.verticalCenter }
        Loader { id: extraMenuLoader; anchors.verticalCenter: parent.verticalCenter }
    }

    Item {
        id: titleArea
        anchors.left: leading.right
        anchors.leftMargin: 10
        anchors.right: buttons.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        TvText {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            color: Style.colorForeground
            text: titleBar.title
        }

        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => {
                titleBar.pressPosition = mapToItem(titleBar.windowContent, mouse.x, mouse.y)
            }
            onPositionChanged: {
                if (pressed)
                    titleBar.followCursor()
            }
            onDoubleClicked: titleBar.toggleMaximised()
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        TvTitleBarButton {
            objectName: "minimiseButton"
            width: 40
            height: buttons.height
            icon: "qrc:/assets/menu-minimise.png"
            onActivated: Published.quickView.showMinimized()
        }
        TvTitleBarButton {
            objectName: "maximiseButton"
            width: 40
            height: buttons.height
            icon: titleBar.windowMaximised ? "qrc:/assets/menu-restore.png"
                                           : "qrc:/assets/menu-maximise.png"
            onActivated: titleBar.toggleMaximised()
        }
        TvTitleBarButton {
            objectName: "closeButton"
            width: 40
            height: buttons.height
            icon: "qrc:/assets/menu-close.png"
            hoverColor: Style.colorError
            onActivated: Qt.quit()
        }
    }
}
