import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A modal popup in the interface's colours, centred over the window, with its title and a close
// button above its content.
Popup {
    id: popup

    property string title
    default property alias content: body.data

    modal: true
    focus: true
    anchors.centerIn: T.Overlay.overlay
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: Style.colorBackground
        border.color: Style.colorBorder
        radius: Style.dimensionControlRadius
    }

    contentItem: Item {
        Rectangle {
            id: titleBar
            anchors.left: parent.left
            anchors.right: parent.right
            height: 36
            color: Style.colorBackgroundAlt
            radius: Style.dimensionControlRadius

            TvText {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Style.fontSizeLargePx
                color: Style.colorForegroundActive
                text: popup.title
            }

            TvFontIconButton {
                id: closeButton
                objectName: "popupCloseButton"
                anchors.right: parent.right
                anchors.rightMargin: 3
                anchors.verticalCenter: parent.verticalCenter
                glyph: FontIcons.close
                toolTipText: qsTr("Close")
                backgroundColor: Style.colorBackgroundAlt
                onClicked: popup.close()
            }
        }

        Item {
            id: body
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
        }
    }
}
