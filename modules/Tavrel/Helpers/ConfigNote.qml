import QtQuick
import Tavrel.UIComponents

// A short line under a control, in the error colour: why the display cannot use its value, what a
// typed value was changed to, or why it was not saved. Hidden while it has nothing to say.
TvText {
    visible: text !== ""
    color: Style.colorError
    font.pixelSize: Style.fontSizeSmallPx
    wrapMode: Text.Wrap
    elide: Text.ElideNone
}
