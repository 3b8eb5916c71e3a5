import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// Locks the display with a code the user chooses, typed twice, or unlocks a locked one with it.
// The display alone decides whether an unlocking code is right: the dialog stays until it
// answers, and says so when it refuses; the lock state comes back from it.
TvPopup {
    id: dialog

    readonly property bool unlocking: Published.device.deviceLocked
    // Why the last try was refused; empty when it was not.
    property string refusal
    // A code was sent and the display has not answered yet.
    property bool waiting: false

    function clear() {
        codeField.text = ""
        confirmField.text = ""
        dialog.refusal = ""
        dialog.waiting = false
    }

    Connections {
        target: Published.device
        enabled: dialog.waiting
        function onLockRequestFinished(accepted: bool, refusal: string) {
            if (accepted) {
                dialog.close()
                return
            }
            dialog.waiting = false
            dialog.refusal = refusal
            codeField.forceActiveFocus()
        }
        // No answer comes from a display that went away.
        function onConnectedChanged() {
            if (!Published.device.connected)
                dialog.waiting = false
        }
    }

    function submit() {
        if (!Published.device.connected || dialog.waiting)
            return
        if (codeField.text === "") {
            dialog.refusal = qsTr("Code cannot be empty")
            codeField.forceActiveFocus()
            return
        }
        if (!dialog.unlocking) {
            if (confirmField.text === "") {
                dialog.refusal = qsTr("Please confirm the code")
                confirmField.forceActiveFocus()
                return
            }
            if (confirmField.text !== codeField.text) {
                codeField.text = ""
                confirmField.text = ""
                dialog.refusal = qsTr("Codes do not match")
                codeField.forceActiveFocus()
                return
            }
        }
        const code = codeField.text
        dialog.clear()
        dialog.waiting = true
        if (dialog.unlocking)
            Published.device.unlockDevice(code)
        else
            Published.device.lockDevice(code)
    }

    title: unlocking ? qsTr("Unlock Device") : qsTr("Lock Device")
    width: 400
    height: 36 + 24 + form.implicitHeight
    onOpened: {
        dialog.clear()
        codeField.forceActiveFocus()
    }
    onClosed: dialog.clear()

    ColumnLayout {
        id: form
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: dialog.unlocking ? qsTr("Enter the lock code:") : qsTr("Enter a new lock code:")
        }
        TvTextField {
            id: codeField
            objectName: "lockCode"
            undoesConfiguration: false
            Layout.fillWidth: true
            echoMode: TextInput.Password
            onTextEdited: dialog.refusal = ""
            // Return goes on to the confirmation while locking.
            onAccepted: {
                if (dialog.unlocking)
                    dialog.submit()
                else
                    confirmField.forceActiveFocus()
            }
        }
        TvText {
            visible: !dialog.unlocking
            Layout.fillWidth: true
            text: qsTr("Confirm lock code:")
        }
        TvTextField {
            id: confirmField
            objectName: "confirmLockCode"
            visible: !dialog.unlocking
            undoesConfiguration: false
            Layout.fillWidth: true
            echoMode: TextInput.Password
            onTextEdited: dialog.refusal = ""
            onAccepted: dialog.submit()
        }
        TvText {
            objectName: "lockWarning"
            visible: !dialog.unlocking
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.colorWarning
            text: qsTr("If this code is lost, a factory reset will be required to regain access.")
        }
        TvText {
            objectName: "lockRefusal"
            visible: dialog.refusal !== ""
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.colorError
            text: dialog.refusal
        }
        RowLayout {
            Layout.topMargin: Style.dimensionSpacing * 2
            Layout.alignment: Qt.AlignRight
            spacing: Style.dimensionSpacing * 2
            TvButton {
                objectName: "lockButton"
                text: dialog.unlocking ? qsTr("Unlock") : qsTr("Lock")
                enabled: Published.device.connected && !dialog.waiting
                onClicked: dialog.submit()
            }
            TvButton {
                objectName: "cancelLockButton"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
        }
    }
}
