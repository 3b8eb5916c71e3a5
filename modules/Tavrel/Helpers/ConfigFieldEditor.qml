import QtQuick
import Tavrel

// The control for one field, chosen by the field's kind: the small controls of the scalar kinds,
// and the nested editors of messages, conditions, lists and tables.
Loader {
    id: editor

    // The field as ConfigSchema describes it.
    property var fieldInfo: ({})
    property int configType: ConfigurationPresenter.Function
    // A field its message does not show now (its rule does not hold) gets its control when shown.
    property bool wanted: true
    // Where the control's note goes: "beside" in a form, "below" where neighbours sit close.
    property string notePlace: "beside"
    // How far left of the control a note below it may start.
    property real noteIndent: 0
    // The control is a cell of a table: typing after a click replaces its value.
    property bool cell: false

    readonly property string kind: fieldInfo.options !== undefined ? "options" : (fieldInfo.kind || "")
    // The control is laid out under its label across the row. The kind's control, and how it is
    // placed and given the field, are its row of the table of field kinds (fieldkinds.h).
    readonly property bool block: ConfigSchema.fieldKind(kind).block

    function load() {
        const row = ConfigSchema.fieldKind(editor.kind)
        const source = editor.wanted ? row.control : ""
        const oneValue = row.oneValue
        const list = row.list
        if (source === "") {
            editor.unload()
            return
        }
        const properties = { configType: editor.configType }
        if (list) {
            properties.listPath = editor.fieldInfo.path
            properties.listInfo = editor.fieldInfo
        } else {
            properties.path = editor.fieldInfo.path
        }
        // The scalar controls take what the page says of the field (its own choices, the values it
        // leaves out, the form it shows the value in) over the schema's description.
        if (oneValue) {
            properties.settings = editor.fieldInfo
            properties.notePlace = editor.notePlace
            properties.noteIndent = editor.noteIndent
            properties.cell = editor.cell
        }
        if (editor.kind === "table" && editor.fieldInfo.decimals !== undefined)
            properties.decimals = editor.fieldInfo.decimals
        if (editor.kind === "message" && editor.fieldInfo.fields !== undefined)
            properties.only = editor.fieldInfo.fields
        // Labels its fields take in this place ("Lat A (°)" for the latitude of a line's end A).
        const fieldLabels = editor.fieldInfo.fieldLabels
        if (fieldLabels !== undefined && editor.kind === "message")
            properties.labels = fieldLabels
        // Rules its fields follow in this place instead of their own (null: shown with the
        // message), where the message is shown in places that offer different fields.
        const fieldWhen = editor.fieldInfo.fieldWhen
        if (fieldWhen !== undefined && editor.kind === "message") {
            const overrides = {}
            for (const name in fieldWhen)
                overrides[name] = { "when": fieldWhen[name] }
            properties.overrides = overrides
        }
        if (fieldLabels !== undefined && editor.kind === "list") {
            const overrides = {}
            for (const name in fieldLabels)
                overrides[name] = { "label": fieldLabels[name] }
            properties.fieldOverrides = overrides
        }
        if (editor.kind === "calibration")
            properties.info = editor.fieldInfo
        editor.loadControl(Qt.resolvedUrl(source), properties)
    }

    // No control, and inactive: a Loader completed with its address taken back (a field hidden
    // before the editor was complete) would still try to load the empty address.
    function unload() {
        editor.active = false
        editor.source = ""
    }
    function loadControl(address: url, properties: var) {
        editor.setSource(address, properties)
        editor.active = true
    }

    onFieldInfoChanged: load()
    onConfigTypeChanged: load()
    onWantedChanged: load()
    // Only the controls of one value have a note.
    readonly property ConfigControl control: item as ConfigControl
    onNotePlaceChanged: if (control) control.notePlace = notePlace
    onNoteIndentChanged: if (control) control.noteIndent = noteIndent
}
