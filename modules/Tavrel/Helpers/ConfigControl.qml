import QtQuick
import Tavrel
import Tavrel.UIComponents

// The base of the section editors' controls: one field of a configuration document, bound by its
// path, read through a ConfigField and written through the presenter's Edit, from this item so
// that the page's undo history records it. The controls derive from it and show `value`.
// What the page that shows the field gives it beyond the schema ("settings": its own choices,
// values left out, a shown form of the value, a label of its place) is laid over the schema's
// description in `info`. The control's note says why its value is unusable or what became of a
// typed one; it lies where no other control lies, so that nothing below moves when it comes or
// goes, and takes room under the field only where the field has no free place by it.
FocusScope {
    id: control

    property string path
    property int configType: ConfigurationPresenter.Function
    // The page's description of the field, as the section editors lay it out.
    property var settings: ({})
    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                    : Published.config.root
    readonly property var value: field.value
    readonly property var info: {
        var described = field.info
        var page = control.settings
        if (!page || Object.keys(page).length === 0)
            return described
        return Object.assign({}, described, page, { "path": control.path })
    }
    readonly property bool readOnly: info.readOnly === true
    // Why the display cannot use the value, by the field's rules; empty when it can.
    readonly property string problem: field.problem
    // Whether the message that holds the field is in the document at all.
    readonly property bool present: field.present
    // What the control shows: the value, or where the message is not in the document the value
    // the display takes then ("fallback").
    readonly property var shownValue: field.shownValue
    // The range the rules keep a number in now, which may follow the fields beside it; `ranged`
    // where another field's value chooses it ("rangeBy").
    readonly property real lowest: field.minimum
    readonly property real highest: field.maximum
    readonly property bool ranged: field.ranged

    // What the note says: the problem unless the control has more to say.
    property string noteText: problem
    // The item the note keeps beside or under; the whole control unless it names its input.
    property Item noteAnchor: control
    // "beside": right of the control, in the room a form leaves there; "below": over what lies
    // under the control, on a background of its own, where the control's neighbours sit close.
    property string notePlace: "beside"
    // How far left of the control a note below it may start, as under the field's label.
    property real noteIndent: 0
    // A cell of a table: its text is selected when it takes the focus, so that typing replaces
    // the value.
    property bool cell: false
    readonly property bool noteShown: note.visible
    // The height the control's row gives its note where no place by the field is free: the
    // controls that set their implicit height add it.
    readonly property real noteRoom: notePlace.room
    // Above the neighbours its note lies over.
    z: noteShown ? 1 : 0

    // The user wrote a value through this control.
    signal edited(var newValue)
    // Whether what the page does on `edited` changes the document too (an axis sorted after a
    // breakpoint typed): the edit and those changes are then one step of the undo history.
    property bool editedChangesMore: false

    // Writes a value through the presenter's Edit, which writes with it, as one undo step, what
    // the rules decide for every edit: the values the hint table ties to the new one ("sets"), the
    // mark one element of a list holds cleared on the others ("exclusive"), and the values the page
    // showed for the other fields of a message the edit brings into the document ("fallback").
    function write(newValue) {
        // The value shown, entered again in whatever form, is no edit.
        if (field.holds(newValue))
            return
        if (control.editedChangesMore)
            controlEdit.startGesture()
        controlEdit.modify(ConfigurationCommand.Edit, control.path, newValue)
        control.edited(newValue)
        if (control.editedChangesMore)
            controlEdit.endGesture()
    }

    ConfigEdit {
        id: controlEdit
        configType: control.configType
    }

    ConfigField {
        id: field
        root: control.root
        path: control.path
    }

    TvNote {
        id: note
        objectName: "configNote"
        z: 2
        text: control.noteText
        below: control.notePlace === "below"
    }
    // Where the note lies: by the field, over none of the window's other controls.
    NotePlace {
        id: notePlace
        note: note
        anchor: control.noteAnchor
        owner: control
        below: control.notePlace === "below"
        indent: control.noteIndent
    }
}
