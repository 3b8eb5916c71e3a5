import QtQuick

// A short line by a control, in the error colour: why the display cannot use its value, what a
// typed value was changed to, or why it was not saved. Hidden while it has nothing to say. It has
// a background of its own so that it stays legible wherever it lies (`below`: under its field
// rather than beside it). The number fields of every page say with it what they took instead of
// the number typed.
TvText {
    id: note

    property bool below: false

    visible: text !== ""
    color: Style.colorError
    font.pixelSize: Style.fontSizeSmallPx
    wrapMode: Text.Wrap
    elide: Text.ElideNone

    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.margins: -2
        radius: Style.dimensionControlRadius
        color: Style.colorBackgroundAlt
        border.color: Style.colorError
    }
}
