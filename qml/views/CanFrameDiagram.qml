import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The bits of a CAN or LIN frame, byte by byte, each coloured by the signal that occupies it:
// a little-endian signal runs up from its start bit into the next byte, a big-endian one up to
// bit 7 and on at bit 0 of the byte before.
ColumnLayout {
    id: diagram

    property string signalsPath
    property int bytes: 8
    // A frame holds 1 to 8 bytes; a length beyond that (a damaged document) draws the nearest.
    readonly property int shownBytes: Math.max(1, Math.min(8, bytes))
    readonly property list<string> palette: [ "#3d8bfd", "#3fb950", "#d29922", "#e5534b", "#a371f7", "#39c5cf",
                                     "#db61a2", "#8b949e" ]

    spacing: 1

    ConfigVariantListModel {
        id: signalList
        root: Published.config.root
        path: diagram.signalsPath
    }

    // The signal index of every bit of the frame, -1 for a free one.
    readonly property list<int> owners: {
        const owners = new Array(diagram.shownBytes * 8).fill(-1)
        const list = signalList.list
        for (let s = 0; s < list.length; ++s) {
            const signal = list[s]
            let bit = signal.bitStart || 0
            const big = signal.endianness === 1 || signal.endianness === "BigEndian"
            for (let n = 0; n < (signal.length || 0) && bit >= 0 && bit < owners.length; ++n) {
                owners[bit] = s
                if (!big || bit % 8 !== 7)
                    ++bit
                else
                    bit -= 15
            }
        }
        return owners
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
                    readonly property int owner: bit < diagram.owners.length ? diagram.owners[bit] : -1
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
