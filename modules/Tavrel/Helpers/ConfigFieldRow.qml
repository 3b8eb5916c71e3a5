import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import "ConfigPaths.js" as ConfigPaths

// One field of the configuration on a row of its own, label and control, for pages that lay
// out some fields themselves. The label is the schema's unless the page gives its own.
RowLayout {
    id: row

    property string path
    property int configType: ConfigurationPresenter.Function
    property string label
    property int labelWidth: 190
    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                   : Published.config.root
    property int revision: 0
    readonly property var fieldInfo: {
        revision
        return ConfigSchema.field(row.root, row.path)
    }

    spacing: Style.dimensionSpacing * 3
    // As tall as the taller of its label and field as they stand: a row's own implicit height can
    // keep the height a part had when it was last laid out, and a field whose note takes room
    // under it must push what follows down.
    Layout.preferredHeight: Math.max(rowLabel.Layout.topMargin + rowLabel.implicitHeight, fieldEditor.implicitHeight)

    Connections {
        target: row.root
        function onMessageChanged() { row.revision++ }
    }

    // Label and control give way together where the row is narrower than both want. The label's
    // first line stands level with the middle of a control of one line, however many lines the
    // label wraps to; beside a taller control, level with its first line.
    TvText {
        id: rowLabel
        readonly property real lineHeight: lineCount > 0 ? contentHeight / lineCount : implicitHeight
        Layout.fillWidth: true
        Layout.preferredWidth: row.labelWidth
        Layout.maximumWidth: row.labelWidth
        Layout.minimumWidth: Math.min(row.labelWidth, 80)
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: fieldEditor.implicitHeight > 0 && fieldEditor.implicitHeight <= 40
                          ? Math.max(0, (fieldEditor.implicitHeight - lineHeight) / 2) : 6
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        color: row.enabled ? Style.colorForeground : Style.colorForegroundDisabled
        text: row.label !== "" ? row.label : ConfigPaths.text(row.fieldInfo.label)
    }

    ConfigFieldEditor {
        id: fieldEditor
        objectName: "field_" + (row.fieldInfo.name || "")
        // At the row's top, beside its label's first line.
        Layout.alignment: Qt.AlignTop
        readonly property real wantedWidth: item ? Math.max((item as Item).implicitWidth, 220) : 220
        Layout.fillWidth: true
        Layout.preferredWidth: wantedWidth
        Layout.maximumWidth: wantedWidth
        Layout.minimumWidth: Math.min(wantedWidth, 100)
        configType: row.configType
        fieldInfo: row.fieldInfo
    }

    Item { Layout.fillWidth: true }
}
