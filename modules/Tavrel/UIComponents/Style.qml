pragma Singleton
import QtQuick

// Colours, sizes and fonts of the user interface. A saved style overrides these defaults at start.
QtObject {
    property color colorAppBackground: "#0e1014"
    property color colorBackground: "#161a20"
    property color colorBackgroundAlt: "#232a33"
    property color colorLayer2: "#1b2028"
    property color colorBorder: "#343c47"
    property color colorForeground: "#c8d0da"
    property color colorForegroundActive: "#ffffff"
    property color colorForegroundDisabled: "#6a7380"
    property color colorPrimary: "#3d8bfd"
    property color colorFocusHint: "#5a9cff"
    property color colorError: "#e5534b"
    property color colorGood: "#3fb950"
    property color colorWarning: "#d29922"

    property int fontSizeSmallPx: 11
    property int fontSizeNormalPx: 13
    property int fontSizeLargePx: 16
    property int fontSizeExtraLargePx: 20

    property int dimensionSpacing: 4
    property int dimensionControlRadius: 4
    property int dimensionControlHeight: 30

    property string fontFamilyIcons: "Material Icons Outlined"
}
