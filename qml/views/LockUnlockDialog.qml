import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel.UIComponents

// Asks for the lock code and locks the display with it, or unlocks a locked one. The display
// alone decides whether the code is right; the lock state comes back from it.
Dialog {
    id: dialog

    readonly property bool unlocking: device.deviceLocked

    readonly property bool canSubmit: codeField.text !== "" && device.connected

    function submit() {
        if (!canSubmit)
            return
        if (unlocking)
            device.unlockDevice(codeField.text)
        else
            device.lockDevice(codeField.text)
        codeField.text = ""
    }

    title: unlocking ? qsTr("Unlock Device") : qsTr("Lock Device")
    modal: true
    anchors.centerIn: Overlay.overlay
    width: 360
    onOpened: codeField.forceActiveFocus()
    onAccepted: submit()
    onClosed: codeField.text = ""

    // In the interface's colours, not the platform's light ones.
    palette.window: Style.colorBackground
    palette.windowText: Style.colorForeground
    palette.button: Style.colorBackgroundAlt
    palette.buttonText: Style.colorForeground
    palette.highlight: Style.colorPrimary

    background: Rectangle {
        color: Style.colorBackground
        border.color: Style.colorBorder
        radius: Style.dimensionControlRadius
    }

    header: TvText {
        elide: Text.ElideNone
        text: dialog.title
        font.pixelSize: Style.fontSizeLargePx
        color: Style.colorForegroundActive
        padding: 12
        bottomPadding: 0
    }

    contentItem: ColumnLayout {
        spacing: Style.dimensionSpacing * 3

        TvText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: dialog.unlocking
                  ? qsTr("Enter the code the display was locked with.")
                  : qsTr("Choose a code. The display then refuses configuration changes until it is unlocked with the same code.")
        }
        TvTextField {
            undoesConfiguration: false
            id: codeField
            objectName: "lockCode"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Lock code")
            onAccepted: {
                if (dialog.canSubmit)
                    dialog.accept()
            }
        }
    }

    footer: DialogButtonBox {
        background: Item { }
        TvButton {
            objectName: "lockButton"
            text: dialog.unlocking ? qsTr("Unlock") : qsTr("Lock")
            enabled: dialog.canSubmit
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        TvButton {
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
