import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The test slider of a gauge: moves the gauge's test value between its test minimum and maximum,
// rounded to two decimals, and so the drawing of the gauge with it. One drag is one undo step.
RowLayout {
    id: row

    property string path
    // Whether the drag under way has opened an undo group.
    property bool grouping: false

    spacing: Style.dimensionSpacing * 2

    ConfigEdit { id: configEdit }
    ConfigField {
        id: testValue
        root: Published.config.root
        path: row.path !== "" ? row.path + ".testValue" : ""
    }
    ConfigField {
        id: testMin
        root: Published.config.root
        path: row.path !== "" ? row.path + ".testValueMin" : ""
    }
    ConfigField {
        id: testMax
        root: Published.config.root
        path: row.path !== "" ? row.path + ".testValueMax" : ""
    }

    TvText {
        Layout.preferredWidth: 190
        text: qsTr("Test Slider")
    }
    TvText {
        color: Style.colorForegroundDisabled
        text: String(slider.from)
    }
    Slider {
        id: slider
        objectName: "testSlider"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        from: Math.min(testMin.value || 0, testMax.value || 0)
        to: Math.max(testMin.value || 0, testMax.value || 0)
        value: testValue.value || 0
        onMoved: {
            if (pressed && !row.grouping) {
                configEdit.startGesture()
                row.grouping = true
            }
            configEdit.modify(ConfigurationCommand.Edit, row.path + ".testValue", Math.round(value * 100) / 100)
        }
        onPressedChanged: {
            if (!pressed && row.grouping) {
                configEdit.endGesture()
                row.grouping = false
            }
        }
    }
    TvText {
        color: Style.colorForegroundDisabled
        text: String(slider.to)
    }
}
