import QtQuick

Text {
    color: Style.colorForeground
    font.pixelSize: Style.fontSizeNormalPx
    elide: Text.ElideRight
}
