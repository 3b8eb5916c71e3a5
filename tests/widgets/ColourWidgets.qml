// The scene of tst_colourwidgetswindow: an expression editor beside an open colour picker.
import QtQuick
import QtQuick.Controls
import Tavrel
import Tavrel.UIComponents

Rectangle {
    width: 1100
    height: 760
    color: Style.colorAppBackground

    TextArea {
        id: editor
        objectName: "editor"
        x: 12; y: 12; width: 320; height: 220
        color: "white"
        font.family: "monospace"
        font.pixelSize: 22
        wrapMode: TextEdit.Wrap
        text: "let boost = math.Max(rpm,\n  2.5e3) // peak\n/* limit */\nif boost > 1.2 {\n  \"over\" }"
        background: Rectangle { color: "#161a20" }

        ExprHighlighter {
            textDocument: editor.textDocument
            variableNames: ["boost", "rpm"]
        }
    }

    TvColorPicker {
        id: picker
        objectName: "picker"
        modal: false
        color: "#e5534b"
    }
}
