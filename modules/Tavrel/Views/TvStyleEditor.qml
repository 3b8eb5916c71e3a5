import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// Edits the colours of the interface style: each colour by name with its swatch, picked in the
// colour dialog; "Save" keeps the style for the next starts, "Reset" removes the saved one.
Item {
    id: editor

    // The object serializer: save(object, name) and clear(name).
    property ObjectSerializer objectSerializer
    readonly property list<string> colorNames: [
        "colorBackground", "colorBackgroundAlt", "colorBorder", "colorBorderAlt", "colorControl",
        "colorForeground", "colorForegroundActive", "colorForegroundHighlight",
        "colorForegroundHover", "colorForegroundDisabled", "colorPrimary", "colorSecondary",
        "colorError", "colorGood", "colorSafe", "colorDanger", "colorPlotBackground",
        "colorPlotForeground", "colorOnPlotPointer", "colorOnPlot1", "colorOnPlot2",
        "colorOnPlot3", "colorOnPlot4", "colorOnPlot5", "colorOnPlot6", "colorOnPlot7",
        "colorOnPlot8", "colorOverlay1", "colorOverlay2", "colorOverlay3"
    ]
    // The colour the dialog is open for.
    property string editing

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.dimensionSpacing * 2

            TvButton {
                objectName: "saveStyleButton"
                text: qsTr("Save")
                onClicked: editor.objectSerializer.save(Style, "style")
            }
            TvButton {
                objectName: "resetStyleButton"
                text: qsTr("Reset (restart software after clicking)")
                onClicked: editor.objectSerializer.clear("style")
            }
            Item { Layout.fillWidth: true }
        }

        TvGridView {
            id: grid
            objectName: "styleColors"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: 300
            cellHeight: 34
            model: editor.colorNames
            ScrollBar.vertical: TvScrollBar { }

            delegate: AbstractButton {
                id: row
                required property string modelData
                objectName: "styleColor_" + modelData
                width: grid.cellWidth - 8
                height: grid.cellHeight - 6
                hoverEnabled: true
                onClicked: {
                    editor.editing = modelData
                    picker.color = Style[modelData]
                    picker.open()
                }

                background: Rectangle {
                    radius: Style.dimensionControlRadius
                    color: row.hovered ? Style.colorBackgroundAlt : "transparent"
                    border.color: Style.colorBorder
                }
                contentItem: RowLayout {
                    spacing: Style.dimensionSpacing * 2
                    Rectangle {
                        Layout.leftMargin: 4
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                        radius: 3
                        color: Style[row.modelData]
                        border.color: Style.colorBorderAlt
                    }
                    TvText {
                        Layout.fillWidth: true
                        text: row.modelData
                    }
                    TvText {
                        Layout.rightMargin: 6
                        font.family: "monospace"
                        color: Style.colorForegroundDisabled
                        text: Style[row.modelData].toString()
                    }
                }
            }
        }
    }

    TvColorPicker {
        id: picker
        objectName: "styleColorPicker"
        onAccepted: Style[editor.editing] = color
    }
}
