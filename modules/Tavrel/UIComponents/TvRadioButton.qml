import QtQuick
import QtQuick.Controls.Basic

// One choice of a few, in the pages' colours: a dark ring, filled with a dot while chosen.
RadioButton {
    id: button

    implicitHeight: 28
    font.pixelSize: Style.fontSizeNormalPx
    padding: 2
    spacing: 6

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: button.leftPadding
        y: (button.height - height) / 2
        radius: width / 2
        color: button.enabled ? "#11151a" : Style.colorBackground
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? Style.colorFocusHint : Style.colorBorder

        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: button.enabled ? Style.colorPrimary : Style.colorForegroundDisabled
            visible: button.checked
        }
    }

    contentItem: Text {
        leftPadding: button.indicator.width + button.spacing
        verticalAlignment: Text.AlignVCenter
        font: button.font
        color: button.enabled ? Style.colorForeground : Style.colorForegroundDisabled
        text: button.text
        elide: Text.ElideRight
    }
}
