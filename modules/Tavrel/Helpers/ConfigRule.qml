import QtQuick
import Tavrel
import "ConfigPaths.js" as ConfigPaths

// Whether a rule of the hint table holds for the message at `messagePath`: it follows the fields
// the rule reads. No rule always holds.
QtObject {
    id: rule

    property ConfigRoot root
    property string messagePath
    property var condition
    readonly property list<string> fieldNames: ConfigPaths.ruleFields(condition)

    readonly property bool holds: {
        if (condition === undefined || condition === null)
            return true
        const values = {}
        for (let i = 0; i < watchers.count; ++i) {
            const watcher = watchers.objectAt(i)
            if (watcher)
                values[rule.fieldNames[i]] = watcher.value
        }
        return ConfigSchema.ruleHolds(condition, values)
    }

    property Instantiator watchers: Instantiator {
        model: rule.fieldNames
        delegate: ConfigField {
            required property string modelData
            root: rule.root
            // "../" climbs to the message that holds this one.
            path: modelData.indexOf("../") === 0
                  ? ConfigPaths.relative(ConfigPaths.child(rule.messagePath, "x"), modelData)
                  : ConfigPaths.child(rule.messagePath, modelData)
        }
    }
}
