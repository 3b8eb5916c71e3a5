import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    title: qsTr("Odometer")
    sections: [ "odometer" ]

    readonly property string odometerKey: "id" + TavrelIds.idOdometer
    property var odometerNow

    // The value map gains a channel's entry only once the stream delivers it, so it is read
    // rather than bound.
    Timer {
        interval: 500
        repeat: true
        triggeredOnStart: true
        running: page.visible && device.connected
        onTriggered: page.odometerNow = device.channelValues[page.odometerKey]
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
            text: page.odometerNow === undefined
                  ? qsTr("The display's odometer reading shows here while it is connected.")
                  : qsTr("The display's odometer reads %1 km.").arg(Math.round(page.odometerNow))
        }

        TvText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Raising the reading needs no code. Lowering it needs a one-time code of six letters, which support gives in answer to the challenge value the display shows.")
        }

        GridLayout {
            columns: 2
            columnSpacing: Style.dimensionSpacing * 4
            rowSpacing: Style.dimensionSpacing * 2

            TvText { text: qsTr("New reading (km)") }
            TvSpinBox {
                id: kilometres
                objectName: "odometerKilometres"
                from: 0
                to: 1000000
                editable: true
                stepSize: 1
            }
            TvText { text: qsTr("Code") }
            TvTextField {
                id: code
                objectName: "odometerCode"
                placeholderText: qsTr("Only to lower the reading")
                maximumLength: 6
                echoMode: TextInput.Password
                undoesConfiguration: false
            }
        }

        TvButton {
            objectName: "setOdometerButton"
            text: qsTr("Set Odometer")
            enabled: device.connected
            onClicked: {
                device.setOdometer(kilometres.value, code.text)
                code.text = ""
            }
        }
    }
}
