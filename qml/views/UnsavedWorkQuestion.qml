import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// Asked before a step would drop edits held nowhere else (closing the configuration, opening
// another, reading the display's over it, closing the window): save them, discard them, or
// cancel the step. The device presenter decides when to ask and takes the step after the answer;
// Escape and the close button cancel.
TvPopup {
    id: question

    title: qsTr("Unsaved Changes")
    width: 480
    height: 36 + 24 + form.implicitHeight
    closePolicy: Popup.CloseOnEscape

    function follow() {
        if (Published.device.askingToSave)
            question.open()
        else
            question.close()
    }

    Connections {
        target: Published.device
        function onUnsavedQuestionChanged() {
            question.follow()
        }
    }
    Component.onCompleted: follow()

    onOpened: saveButton.forceActiveFocus()
    // Closed by Escape or its close button while the question stands: nothing changes.
    onClosed: {
        if (Published.device.askingToSave)
            Published.device.keepUnsavedWork()
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        TvText {
            objectName: "unsavedQuestionText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("The configuration has changes that are neither saved to a file nor written to the display. Save them first?")
        }
        RowLayout {
            Layout.topMargin: Style.dimensionSpacing * 2
            Layout.alignment: Qt.AlignRight
            spacing: Style.dimensionSpacing * 2
            TvButton {
                id: saveButton
                objectName: "saveUnsavedButton"
                text: qsTr("Save")
                onClicked: Published.device.saveUnsavedWork()
            }
            TvButton {
                objectName: "discardUnsavedButton"
                text: qsTr("Discard")
                onClicked: Published.device.discardUnsavedWork()
            }
            TvButton {
                objectName: "cancelUnsavedButton"
                text: qsTr("Cancel")
                onClicked: question.close()
            }
        }
    }
}
