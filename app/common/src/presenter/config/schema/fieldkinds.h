#pragma once

// The field kinds in one place. A kind is one row of fieldKinds: its name as ConfigSchema::kind
// gives it and the hint table writes it, the control of Tavrel.Helpers that edits it, how that
// control is placed and given the field, and the input a user (and the page walk) drives. The
// field editor (ConfigFieldEditor.qml, through ConfigSchema.fieldKind), the list editor's rows and
// the page walk read the table; none restates it.

#include <QObject>
#include <QString>
#include <QStringView>

struct FieldKind
{
    /// What the control edits: one value (a ConfigControl, which takes the page's settings of the
    /// field and may sit in a row of a list), a message it lays out itself, or a list.
    enum Editor { NoEditor, Value, Nested, List };
    /// How a user gives a value to the control's input: typed and written when the field is
    /// left, or chosen and written at once.
    enum Entry { NotEntered, Typed, Chosen };

    const char *name;
    /// The control's file in Tavrel.Helpers; null for a kind that is never shown.
    const char *control;
    Editor editor;
    /// Laid out under its label across the row rather than beside it.
    bool block;
    /// The objectName of the input of a control of one value.
    const char *input;
    Entry entry;
    /// A kind a field has (by the schema's conventions or the hint table's "kind"); "options" is
    /// instead what the field editor makes of a field whose hints list its own choices.
    bool ofField = true;
};

// clang-format off
inline constexpr FieldKind fieldKinds[] = {
    // kind          control                         editor             block  input               entry
    { "switch",      "ConfigSwitch.qml",             FieldKind::Value,  false, "configSwitch",     FieldKind::Chosen },
    { "integer",     "ConfigNumberField.qml",        FieldKind::Value,  false, "configNumber",     FieldKind::Typed },
    { "real",        "ConfigNumberField.qml",        FieldKind::Value,  false, "configNumber",     FieldKind::Typed },
    { "text",        "ConfigTextField.qml",          FieldKind::Value,  false, "configText",       FieldKind::Typed },
    { "multiline",   "ConfigTextField.qml",          FieldKind::Value,  false, "configMultiline",  FieldKind::Typed },
    { "secret",      "ConfigTextField.qml",          FieldKind::Value,  false, "configText",       FieldKind::Typed },
    { "expression",  "ConfigTextField.qml",          FieldKind::Value,  true,  "configText",       FieldKind::Typed },
    { "enum",        "ConfigEnumPicker.qml",         FieldKind::Value,  false, "configEnum",       FieldKind::Chosen },
    { "channel",     "ConfigChannelPicker.qml",      FieldKind::Value,  false, "configChannel",    FieldKind::Chosen },
    { "event",       "ConfigChannelPicker.qml",      FieldKind::Value,  false, "configChannel",    FieldKind::Chosen },
    { "enumId",      "ConfigEnumIdPicker.qml",       FieldKind::Value,  false, "configEnumId",     FieldKind::Chosen },
    { "colour",      "ConfigColourField.qml",        FieldKind::Value,  false, "configColour",     FieldKind::Typed },
    { "image",       "ConfigFilePicker.qml",         FieldKind::Value,  false, "configFile",       FieldKind::Chosen },
    { "font",        "ConfigFilePicker.qml",         FieldKind::Value,  false, "configFile",       FieldKind::Chosen },
    { "trackFile",   "ConfigFilePicker.qml",         FieldKind::Value,  false, "configFile",       FieldKind::Chosen },
    { "hex",         "ConfigHexField.qml",           FieldKind::Value,  false, "configHex",        FieldKind::Typed },
    { "screenIndex", "ConfigNamedIndexPicker.qml",   FieldKind::Value,  false, "configNamedIndex", FieldKind::Chosen },
    { "layerId",     "ConfigNamedIndexPicker.qml",   FieldKind::Value,  false, "configNamedIndex", FieldKind::Chosen },
    { "locationId",  "ConfigNamedIndexPicker.qml",   FieldKind::Value,  false, "configNamedIndex", FieldKind::Chosen },
    { "options",     "ConfigOptionsPicker.qml",      FieldKind::Value,  false, "configOptions",    FieldKind::Chosen, false },
    { "message",     "ConfigMessageEditor.qml",      FieldKind::Nested, true,  nullptr,            FieldKind::NotEntered },
    { "condition",   "ConditionEditor.qml",          FieldKind::Nested, false, nullptr,            FieldKind::NotEntered },
    { "table",       "TvTableEdit.qml",              FieldKind::Nested, true,  nullptr,            FieldKind::NotEntered },
    { "calibration", "ConfigCalibrationTable.qml",   FieldKind::Nested, true,  nullptr,            FieldKind::NotEntered },
    { "conditionList", "ConditionListEditor.qml",    FieldKind::List,   true,  nullptr,            FieldKind::NotEntered },
    { "list",        "ConfigListEditor.qml",         FieldKind::List,   true,  nullptr,            FieldKind::NotEntered },
    { "mathInputs",  "ConfigListEditor.qml",         FieldKind::List,   true,  nullptr,            FieldKind::NotEntered },
    { "valueList",   "ConfigValueList.qml",          FieldKind::List,   true,  nullptr,            FieldKind::NotEntered },
    { "channelList", "ConfigValueList.qml",          FieldKind::List,   true,  nullptr,            FieldKind::NotEntered },
    { "hidden",      nullptr,                        FieldKind::NoEditor, false, nullptr,          FieldKind::NotEntered },
};
// clang-format on

/// The row of a kind; null for a name no row has.
inline const FieldKind *fieldKind(QStringView name)
{
    for (const FieldKind &kind : fieldKinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

/// The row of a control's input; null for an objectName that is no row's input.
inline const FieldKind *fieldKindByInput(QStringView objectName)
{
    for (const FieldKind &kind : fieldKinds) {
        if (kind.input && objectName == QLatin1String(kind.input))
            return &kind;
    }
    return nullptr;
}

/// How the field editor edits a field of one kind, as QML reads a row of fieldKinds
/// (`ConfigSchema.fieldKind`): the control's file, whether it edits one value (and takes the
/// page's settings of the field) or a list, and whether it is laid out under its label. The
/// control is empty for a kind that is never shown or a name no row has.
class ConfigFieldKind
{
    Q_GADGET
    Q_PROPERTY(QString control MEMBER control)
    Q_PROPERTY(bool oneValue MEMBER oneValue)
    Q_PROPERTY(bool list MEMBER list)
    Q_PROPERTY(bool block MEMBER block)

public:
    QString control;
    bool oneValue = false;
    bool list = false;
    bool block = false;
};
