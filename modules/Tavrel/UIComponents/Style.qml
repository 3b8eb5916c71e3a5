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
    property color colorBorderAlt: "#4a5360"
    property color colorControl: "#2b333e"
    property color colorForegroundHighlight: "#e6edf5"
    property color colorForegroundHover: "#9ec5ff"
    property color colorSecondary: "#8957e5"
    property color colorSafe: "#2ea043"
    property color colorDanger: "#f85149"

    // Plots: background, axes and text, the cursor, the series and the overlays.
    property color colorPlotBackground: "#0b0d11"
    property color colorPlotForeground: "#aeb8c4"
    property color colorOnPlotPointer: "#ffffff"
    property color colorOnPlot1: "#3d8bfd"
    property color colorOnPlot2: "#f0883e"
    property color colorOnPlot3: "#3fb950"
    property color colorOnPlot4: "#db61a2"
    property color colorOnPlot5: "#e3b341"
    property color colorOnPlot6: "#39c5cf"
    property color colorOnPlot7: "#a371f7"
    property color colorOnPlot8: "#f85149"
    property color colorOverlay1: "#803d8bfd"
    property color colorOverlay2: "#80f0883e"
    property color colorOverlay3: "#803fb950"

    property int fontSizeSmallPx: 11
    property int fontSizeNormalPx: 13
    property int fontSizeLargePx: 16
    property int fontSizeExtraLargePx: 20

    property int dimensionSpacing: 4
    property int dimensionControlRadius: 4
    property int dimensionControlHeight: 30

    property string fontFamilyIcons: "Material Icons Outlined"
}
