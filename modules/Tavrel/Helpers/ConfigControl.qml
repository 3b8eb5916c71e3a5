import QtQuick
import Tavrel
import "ConfigPaths.js" as ConfigPaths

// The base of the section editors' controls: one field of a configuration document, bound by its
// path, read through a ConfigField and written through the presenter's Edit, from this item so
// that the page's undo history records it. The controls derive from it and show `value`.
FocusScope {
    id: control

    property string path
    property int configType: ConfigurationPresenter.Function
    readonly property var root: configType === ConfigurationPresenter.Device ? config.deviceRoot
                                                                             : config.root
    readonly property var value: field.value
    readonly property var info: field.info
    readonly property bool readOnly: info.readOnly === true
    // Why the display cannot use the value, by the field's rules; empty when it can.
    readonly property string problem: field.problem

    // The user wrote a value through this control.
    signal edited(var newValue)

    // Writes a value and the values the hint table ties to it ("sets"), as one undo step.
    function write(newValue) {
        const rules = control.info.sets || []
        const effects = []
        for (let i = 0; i < rules.length; ++i) {
            const rule = rules[i]
            if (rule.whenValue !== undefined && newValue !== rule.whenValue)
                continue
            if (rule.whenNotValue !== undefined && (newValue === rule.whenNotValue
                    || (ConfigPaths.isZero(newValue) && ConfigPaths.isZero(rule.whenNotValue))))
                continue
            const target = ConfigPaths.relative(control.path, rule.path)
            if (rule.onlyIfZero && !ConfigPaths.isZero(ConfigSchema.value(control.root, target)))
                continue
            const value = rule.variableNameOfValue ? channelManager.variableName(newValue) : rule.value
            effects.push([ target, value ])
        }
        if (effects.length > 0)
            config.startUndoGroup(control)
        config.modify(control, ConfigurationCommand.Edit, control.path, newValue, control.configType)
        for (let j = 0; j < effects.length; ++j)
            config.modify(control, ConfigurationCommand.Edit, effects[j][0], effects[j][1],
                          control.configType)
        if (effects.length > 0)
            config.endUndoGroup(control)
        control.edited(newValue)
    }

    ConfigField {
        id: field
        root: control.root
        path: control.path
    }
}
