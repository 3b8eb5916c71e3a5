import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The bits of a CAN or LIN frame, byte by byte, each coloured by the signal that occupies it
// (CanFrameLayout).
ColumnLayout {
    id: diagram

    property string signalsPath
    property int bytes: 8
    // A frame holds 1 to 8 bytes; a length beyond that (a damaged document) draws the nearest.
    readonly property int shownBytes: Math.max(1, Math.min(8, bytes))
    readonly property list<string> palette: [ "#3d8bfd", "#3fb950", "#d29922", "#e5534b", "#a371f7", "#39c5cf",
                                     "#db61a2", "#8b949e" ]

    spacing: 1

    CanFrameLayout {
        id: layout
        root: Published.config.root
        path: diagram.signalsPath
        bytes: diagram.shownBytes
    }

    Repeater {
        model: diagram.shownBytes
        delegate: RowLayout {
            id: byteRow
            required property int index
            readonly property int byteIndex: index
            spacing: 1
            TvText {
                Layout.preferredWidth: 54
                color: Style.colorForegroundDisabled
                text: qsTr("Byte %1").arg(byteRow.byteIndex)
            }
            Repeater {
                model: 8
                delegate: Rectangle {
                    required property int index
                    // Bit 7 of the byte stands on the left.
                    readonly property int bit: byteRow.byteIndex * 8 + 7 - index
                    // A byte made for a longer frame is drawn before the owners are counted anew.
                    readonly property int owner: bit < layout.owners.length ? layout.owners[bit] : -1
                    implicitWidth: 26
                    implicitHeight: 18
                    color: owner >= 0 ? diagram.palette[owner % diagram.palette.length] : Style.colorBackgroundAlt
                    border.color: Style.colorBorder
                    TvText {
                        anchors.centerIn: parent
                        font.pixelSize: Style.fontSizeSmallPx
                        color: parent.owner >= 0 ? "white" : Style.colorForegroundDisabled
                        text: parent.bit
                    }
                }
            }
        }
    }
}
