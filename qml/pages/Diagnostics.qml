import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// Raises on the display the events that no configuration page sends: its audio tests and its
// music player's controls, one button each, with what became of the last press beside it.
TvPage {
    id: page

    readonly property var groups: [
        { title: qsTr("Audio Tests"), tests: [
            { name: "audioLeft", text: qsTr("Left Speaker"), event: TavrelIds.idAudioTestLeft },
            { name: "audioRight", text: qsTr("Right Speaker"), event: TavrelIds.idAudioTestRight },
            { name: "audioChime", text: qsTr("Chime"), event: TavrelIds.idAudioTestChime },
            { name: "audioVoice", text: qsTr("Voice"), event: TavrelIds.idAudioTestVoice } ] },
        { title: qsTr("Music Control"), tests: [
            { name: "musicPlayPause", text: qsTr("Play / Pause"), event: TavrelIds.idMusicPlayPause },
            { name: "musicPrevious", text: qsTr("Previous Track"), event: TavrelIds.idMusicPreviousTrack },
            { name: "musicNext", text: qsTr("Next Track"), event: TavrelIds.idMusicNextTrack },
            { name: "musicVolumeUp", text: qsTr("Volume Up"), event: TavrelIds.idMusicVolumeUp },
            { name: "musicVolumeDown", text: qsTr("Volume Down"), event: TavrelIds.idMusicVolumeDown } ] }
    ]

    // The outcome of the last press of each event, by event id: "sending", "sent" or "failed";
    // and why the display did not take it, by event id.
    property var outcomes: ({})
    property var refusals: ({})

    function sendEvent(eventId: int) {
        page.setOutcome(eventId, "sending")
        Published.device.broadcastEvent(eventId, 0)
    }

    function setOutcome(eventId: int, outcome: string) {
        const next = Object.assign({}, page.outcomes)
        next[eventId] = outcome
        page.outcomes = next
    }

    Connections {
        target: Published.device
        function onEventBroadcastFinished(eventId: int, sent: bool, reason: string) {
            if (page.outcomes[eventId] === undefined)
                return
            const next = Object.assign({}, page.refusals)
            next[eventId] = sent ? "" : (reason || "")
            page.refusals = next
            page.setOutcome(eventId, sent ? "sent" : "failed")
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Style.dimensionSpacing * 3

        TvText {
            visible: !Published.device.connected
            color: Style.colorWarning
            text: qsTr("Connect a display to run its tests.")
        }

        Repeater {
            model: page.groups
            delegate: ColumnLayout {
                id: group
                required property var modelData
                spacing: Style.dimensionSpacing * 2

                TvText {
                    color: Style.colorForegroundActive
                    font.pixelSize: Style.fontSizeLargePx
                    text: group.modelData.title
                }
                GridLayout {
                    columns: 2
                    columnSpacing: Style.dimensionSpacing * 4
                    rowSpacing: Style.dimensionSpacing * 2

                    Repeater {
                        model: group.modelData.tests
                        delegate: TvButton {
                            required property var modelData
                            required property int index
                            objectName: modelData.name + "Button"
                            Layout.row: index
                            Layout.column: 0
                            Layout.preferredWidth: 180
                            text: modelData.text
                            enabled: Published.device.connected
                            onClicked: {
                                page.sendEvent(modelData.event)
                            }
                        }
                    }
                    Repeater {
                        model: group.modelData.tests
                        delegate: TvText {
                            required property var modelData
                            required property int index
                            readonly property string outcome: page.outcomes[modelData.event] || ""
                            readonly property string refusal: page.refusals[modelData.event] || ""
                            objectName: modelData.name + "Result"
                            Layout.row: index
                            Layout.column: 1
                            color: outcome === "sent" ? Style.colorGood
                                 : outcome === "failed" ? Style.colorError : Style.colorForeground
                            text: outcome === "sending" ? qsTr("Sending...")
                                : outcome === "sent" ? qsTr("Raised on the display")
                                : outcome === "failed" ? (refusal !== ""
                                                          ? qsTr("The display did not take the event: %1").arg(refusal)
                                                          : qsTr("The display did not take the event"))
                                : ""
                        }
                    }
                }
            }
        }
    }
}
