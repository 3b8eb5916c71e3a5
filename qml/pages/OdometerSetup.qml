import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "odometer" ]

    readonly property bool currentKnown: odometer.valid
    readonly property real current: odometer.valid ? Number(odometer.value) : 0
    // Lowering the reading needs the display's one-time code; raising it none. While the current
    // reading is unknown the page cannot tell, so it asks for the code.
    readonly property bool codeNeeded: !currentKnown || kilometres.shownValue < current
    // The new reading starts at the current one until the user changes it.
    property bool readingChosen: false

    RealtimeChannelValueModel {
        id: odometer
        realTimeDataSource: Published.realtimeChannelData
        channelId: TavrelIds.idOdometer
        onValidChanged: page.startAtCurrent()
        onValueChanged: page.startAtCurrent()
    }
    RealtimeChannelValueModel {
        id: challenge
        realTimeDataSource: Published.realtimeChannelData
        channelId: TavrelIds.idOdometerResetChallenge
    }

    function startAtCurrent() {
        if (!page.readingChosen && odometer.valid)
            kilometres.value = Math.round(Number(odometer.value))
    }

    ColumnLayout {
        width: Math.min(parent.width, 640)
        spacing: Style.dimensionSpacing * 3

        ConfigMessageEditor {
            objectName: "odometerEditor"
            Layout.fillWidth: true
            path: "odometer"
        }

        TvText {
            objectName: "odometerNow"
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: qsTr("Current ODO: %1 km").arg(page.currentKnown ? Math.round(page.current) : "---")
        }

        TvText {
            objectName: "odometerChallenge"
            visible: challenge.valid
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Reset challenge: %1").arg(String(challenge.value))
        }
        TvText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.colorForegroundDisabled
            text: qsTr("Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.")
        }

        GridLayout {
            columns: 2
            columnSpacing: Style.dimensionSpacing * 4
            rowSpacing: Style.dimensionSpacing * 2

            TvText { text: qsTr("New reading (km)") }
            TvSpinBox {
                id: kilometres
                objectName: "odometerKilometres"
                label: qsTr("New reading (km)")
                from: 0
                to: 1000000
                editable: true
                stepSize: 1
                onValueModified: page.readingChosen = true
                // A reading being typed is the user's: the live reading no longer replaces it.
                onTextEdited: page.readingChosen = true
            }
            TvText {
                visible: page.codeNeeded
                text: qsTr("Code")
            }
            TvTextField {
                id: code
                objectName: "odometerCode"
                visible: page.codeNeeded
                placeholderText: qsTr("Six letters")
                maximumLength: 6
                validator: RegularExpressionValidator { regularExpression: /[A-Za-z]{0,6}/ }
                undoesConfiguration: false
            }
        }

        TvButton {
            objectName: "setOdometerButton"
            text: qsTr("Set")
            enabled: Published.device.connected && (!page.codeNeeded || code.text.length === 6)
            onClicked: {
                kilometres.commit()
                Published.device.setOdometer(kilometres.value, code.text)
                code.text = ""
                page.readingChosen = false
            }
        }
    }
}
