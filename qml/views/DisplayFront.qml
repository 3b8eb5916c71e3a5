import QtQuick
import Tavrel.UIComponents

// A drawing of the display's front, chosen by its product string: the wide "vxa" with its shift
// light bar, the compact "vxam" with buttons beside the screen, and the "vxbm" for any other.
Item {
    id: front

    property string productString: ""
    readonly property string model: productString === "vxa" || productString === "vxam"
                                    ? productString : "vxbm"

    implicitWidth: model === "vxam" ? 260 : 360
    implicitHeight: model === "vxa" ? 230 : 200

    // The housing.
    Rectangle {
        id: housing
        anchors.fill: parent
        radius: front.model === "vxam" ? 18 : 12
        color: "#1c1f24"
        border.color: "#4a515c"
        border.width: 2
    }

    // The shift lights across the top of the wide model.
    Row {
        visible: front.model === "vxa"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 6
        Repeater {
            model: 15
            delegate: Rectangle {
                required property int index
                width: 14
                height: 8
                radius: 3
                color: index < 5 ? Style.colorGood : index < 10 ? Style.colorWarning
                                                                : Style.colorError
                opacity: 0.85
            }
        }
    }

    // The screen.
    Rectangle {
        id: screen
        x: front.model === "vxam" ? 46 : 16
        y: front.model === "vxa" ? 32 : 16
        width: front.width - 2 * x
        height: front.height - y - (front.model === "vxbm" ? 40 : 16)
        radius: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#0b2240" }
            GradientStop { position: 1; color: "#04101e" }
        }
        border.color: "#000000"

        TvText {
            anchors.centerIn: parent
            color: "#7fb4ff"
            font.pixelSize: Math.round(screen.height / 5)
            font.bold: true
            text: front.model.toUpperCase()
        }
    }

    // The buttons: beside the screen on the compact model, below it on the bar model.
    Column {
        visible: front.model === "vxam"
        anchors.verticalCenter: screen.verticalCenter
        x: 14
        spacing: 18
        Repeater {
            model: 2
            delegate: Rectangle { width: 18; height: 18; radius: 9; color: "#3a414c" }
        }
    }
    Column {
        visible: front.model === "vxam"
        anchors.verticalCenter: screen.verticalCenter
        x: front.width - 32
        spacing: 18
        Repeater {
            model: 2
            delegate: Rectangle { width: 18; height: 18; radius: 9; color: "#3a414c" }
        }
    }
    Row {
        visible: front.model === "vxbm"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        spacing: 22
        Repeater {
            model: 4
            delegate: Rectangle { width: 34; height: 16; radius: 4; color: "#3a414c" }
        }
    }
}
