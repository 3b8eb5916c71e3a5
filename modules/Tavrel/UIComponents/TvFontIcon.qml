import QtQuick

// One glyph of the icon font (FontIcons), centred in its box.
Text {
    font.family: Style.fontFamilyIcons
    font.pixelSize: 24
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Style.colorForeground
}
