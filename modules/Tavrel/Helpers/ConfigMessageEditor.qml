import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// The generic section editor: the fields of the message at `path`, laid out from the schema one
// row each, label and control; nested messages, conditions, lists and tables as blocks of their
// own. `only` restricts and orders the fields by name, `exclude` leaves some out; a page that
// shows a field its own way names it in `exclude`.
ColumnLayout {
    id: editor

    property string path
    property int configType: ConfigurationPresenter.Function
    property list<string> only: []
    property list<string> exclude: []
    // Per-field labels of a page that shows the same message in several places.
    property var labels: ({})
    // Per-field changes of what the schema says, by field name ({ "canId": { "kind": "hex" } }).
    property var overrides: ({})
    property int labelWidth: 190

    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                   : Published.config.root
    // The layout follows the schema and the document being there, not the values.
    property int revision: 0
    readonly property bool showsDeveloperFields: Published.access.developer
    readonly property var fields: {
        revision
        return ConfigSchema.chosenFields(editor.root, editor.path, editor.only, editor.exclude)
                     .map(f => editor.overrides[f.name] ? Object.assign({}, f, editor.overrides[f.name]) : f)
                     .map(f => editor.labels[f.name] ? Object.assign({}, f, { "label": editor.labels[f.name] }) : f)
                     .filter(f => f.developer !== true || editor.showsDeveloperFields)
    }

    spacing: Style.dimensionSpacing * 2

    Connections {
        target: editor.root
        function onMessageChanged() { editor.revision++ }
    }

    Repeater {
        model: editor.fields
        delegate: ColumnLayout {
            id: row

            required property var modelData
            required property int index
            readonly property string group: modelData.group || ""
            readonly property string previousGroup: index > 0 ? (editor.fields[index - 1].group || "") : ""

            Layout.fillWidth: true
            visible: shownRule.holds
            spacing: Style.dimensionSpacing
            // A note under a field of a row lies over the rows after it.
            z: editor.fields.length - index

            ConfigCondition {
                id: shownRule
                root: editor.root
                messagePath: editor.path
                condition: row.modelData.when
            }
            ConfigCondition {
                id: enabledRule
                root: editor.root
                messagePath: editor.path
                condition: row.modelData.enabledWhen
            }

            TvText {
                visible: row.group !== "" && row.group !== row.previousGroup
                Layout.topMargin: Style.dimensionSpacing * 2
                color: Style.colorPrimary
                font.bold: true
                text: ConfigPaths.text(row.group)
            }

            // A message, list or table: its label above it and the block below.
            TvText {
                visible: fieldEditor.block
                Layout.topMargin: Style.dimensionSpacing
                color: Style.colorForegroundActive
                font.pixelSize: Style.fontSizeLargePx
                text: ConfigPaths.text(editor.labels[row.modelData.name] || row.modelData.label)
            }

            RowLayout {
                id: fieldRow
                Layout.fillWidth: true
                // As tall as the tallest of its parts as they stand: a row's own implicit height
                // can keep the height a part had when the row was last laid out, and a field whose
                // note takes room under it must push the rows after it down.
                Layout.preferredHeight: Math.max(fieldLabel.visible ? fieldLabel.Layout.topMargin + fieldLabel.implicitHeight : 0,
                                                 fieldEditor.implicitHeight,
                                                 fieldHelp.visible ? fieldHelp.Layout.topMargin + fieldHelp.implicitHeight : 0)
                spacing: Style.dimensionSpacing * 3

                // Label and control keep their widths while there is room, and give way together
                // (down to their minimums) where there is not, instead of running off the page.
                // The label's first line stands level with the middle of a control of one line,
                // however many lines the label wraps to; beside a taller control, level with its
                // first line.
                TvText {
                    id: fieldLabel
                    objectName: "fieldLabel"
                    readonly property real lineHeight: lineCount > 0 ? contentHeight / lineCount : implicitHeight
                    visible: !fieldEditor.block
                    Layout.fillWidth: true
                    Layout.preferredWidth: editor.labelWidth
                    Layout.maximumWidth: editor.labelWidth
                    Layout.minimumWidth: Math.min(editor.labelWidth, 80)
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: fieldEditor.implicitHeight > 0 && fieldEditor.implicitHeight <= 40
                                      ? Math.max(0, (fieldEditor.implicitHeight - lineHeight) / 2) : 6
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    color: enabledRule.holds ? Style.colorForeground : Style.colorForegroundDisabled
                    text: ConfigPaths.text(editor.labels[row.modelData.name] || row.modelData.label)
                }

                ConfigFieldEditor {
                    id: fieldEditor
                    objectName: "field_" + row.modelData.name
                    readonly property real wantedWidth: Math.min(item ? Math.max((item as Item).implicitWidth, 220) : 220, 420)
                    Layout.fillWidth: true
                    Layout.leftMargin: block && kind === "message" ? Style.dimensionSpacing * 4 : 0
                    Layout.preferredWidth: block ? -1 : wantedWidth
                    Layout.maximumWidth: block ? Infinity : wantedWidth
                    Layout.minimumWidth: block ? 0 : Math.min(wantedWidth, 100)
                    // At the row's top, beside its label's first line, when the label or the help
                    // beside makes the row taller.
                    Layout.alignment: Qt.AlignTop
                    enabled: enabledRule.holds
                    wanted: shownRule.holds
                    // Beside the control where the row leaves room for a note there, else below.
                    notePlace: fieldRow.width - x - width >= 160 ? "beside" : "below"
                    noteIndent: x
                    configType: editor.configType
                    fieldInfo: row.modelData
                }

                // The control's note, when it has one, stands where the help would.
                TvText {
                    id: fieldHelp
                    visible: row.modelData.help !== undefined && !fieldEditor.block
                             && !(fieldEditor.item && fieldEditor.item.noteShown === true)
                    Layout.fillWidth: true
                    // Its first line level with the label's.
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: fieldLabel.Layout.topMargin
                    wrapMode: Text.Wrap
                    color: Style.colorForegroundDisabled
                    text: ConfigPaths.text(row.modelData.help)
                }

                Item {
                    visible: !fieldEditor.block
                             && (row.modelData.help === undefined
                                 || (fieldEditor.item !== null && fieldEditor.item.noteShown === true))
                    Layout.fillWidth: true
                }
            }
        }
    }
}
