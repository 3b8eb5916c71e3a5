import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Gauges
import Tavrel.Helpers
import Tavrel.UIComponents

// The gauges of a screen or a layer: the area drawn as the display draws it with the selected
// gauge's test slider under it, and beside them the gauge list with the selected gauge's settings
// under it, scrolling on their own (under the area where the page is too narrow for both). A new
// gauge is centred in the area with the type of the selected one; a pasted gauge lands 20 pixels
// right of and below the one it copies. The selected gauge's menu (a right click on it, or the menu button) centres and nudges a dial's pivot and
// sets an image, multi-image or layer group gauge to the size of what it shows.
GridLayout {
    id: editor

    property string listPath
    property int areaWidth: 1920
    property int areaHeight: 720
    // Gauge types the place does not offer (a layer offers no layer group).
    property var excludedTypes: []
    // The page's scrolling view: the area is drawn smaller where needed to fit in it beside the
    // view's margin and scroll bar, and low enough to show with the test slider at once.
    property Item view: null
    // The width of the list and settings beside the area.
    readonly property real settingsWidth: 460
    // The settings stand beside the area where that leaves it at least 400 wide. Before the view
    // has its width they stand beside it too, as on most windows: laid out under the area and
    // moved beside it as the page first opens, Qt's layouts were left holding a deleted item
    // (a crash at the next read from the display).
    readonly property bool settingsBeside: view !== null
            && (view.width <= 0 || view.width - 40 - settingsWidth - columnSpacing >= 400)
    // The area's width, at most 960, leaving room for the row of tools above and the test slider
    // below, and for the settings beside it. It follows the view alone: a size that changed while
    // the layout was laying out its rows would not be taken up.
    readonly property real canvasWidth: view
            ? Math.max(240, Math.min(view.width - 40 - (settingsBeside ? settingsWidth + columnSpacing : 0),
                                     960, (view.height - 100) * areaWidth / areaHeight))
            : 960

    columns: settingsBeside ? 2 : 1
    columnSpacing: Style.dimensionSpacing * 4
    rowSpacing: Style.dimensionSpacing * 2

    // "Dial - Engine Speed", "Image - logo.png", "Text - \"Coolant\"".
    function gaugeTitle(read, row) {
        const type = read("type") || 0
        const typeText = editor.typeText(type)
        if (type === GaugeType.NoGauge)
            return typeText
        if (type === GaugeType.Image)
            return typeText + " - " + (read("imageConfig_fileName") || "")
        if (type === GaugeType.LayerGroup)
            return typeText + " - " + (read("layerGroupConfig_name") || "")
        const channel = read("channelId") || 0
        if (channel === 0 || !editor.channelKnown(channel))
            return type === GaugeType.Text ? typeText + " - \"" + (read("textConfig_text") || "") + "\"" : typeText
        return typeText + " - " + editor.channelName(channel)
    }

    function typeText(type: int): string {
        return qsTranslate("SchemaHints", ConfigSchema.enumText(Published.config.root, "GaugeType", type))
    }
    function channelKnown(channel: int): bool { return Published.channelManager.hasChannel(channel) }
    function channelName(channel: int): string { return Published.channelManager.name(channel) }
    function imageSize(fileName: string) { return Published.files.readImageSize(fileName) }
    function valueAt(path: string): var { return ConfigSchema.value(Published.config.root, path) }

    ConfigEdit { id: configEdit }

    // The menu of a gauge type, or null when the type has none: a dial's pivot, or the size of
    // what a gauge sized to its image, images or layers shows.
    function menuOf(type: int): TvMenu {
        if (type === GaugeType.Dial)
            return pivotMenu
        const sizing = GaugeKinds.of(type).sizing
        if (sizing === GaugeSizing.ToImage || sizing === GaugeSizing.ToLargestImage
                || sizing === GaugeSizing.ToLargestLayer)
            return sizeMenu
        return null
    }

    // Overlapping gauges each hear a right click: only the last one's menu stays open, and it is
    // the gauge selected last.
    function openMenu(parentItem: Item, x: real, y: real) {
        pivotMenu.close()
        sizeMenu.close()
        const menu = menuOf(readGauge("type") || 0)
        if (gauges.currentIndex >= 0 && menu)
            menu.popup(parentItem, x, y)
    }

    // The values a gauge of its type needs to draw at all (a font size, a colour), as choosing the
    // type in the settings writes them.
    function withStartValues(gauge: var): var {
        return ConfigSchema.withSets(Published.config.root, editor.listPath + "[0].type", gauge)
    }

    function readGauge(field: string): var {
        return ConfigSchema.value(Published.config.root, gauges.currentPath + "." + field)
    }

    // Edits of the selected gauge as one undo step; fields left undefined stay as they are.
    function writeGauge(values: var) {
        const path = gauges.currentPath
        if (path === "")
            return
        configEdit.startGesture()
        for (const field in values) {
            if (values[field] !== undefined)
                configEdit.modify(ConfigurationCommand.Edit, path + "." + field, values[field])
        }
        configEdit.endGesture()
    }

    function centrePivot(horizontal: bool, vertical: bool) {
        writeGauge({ "dialConfig.pivotX": horizontal ? (readGauge("w") || 0) / 2 : undefined,
                     "dialConfig.pivotY": vertical ? (readGauge("h") || 0) / 2 : undefined })
    }

    // The pivot stays on the half-pixel grid.
    function movePivot(dx: real, dy: real) {
        const halfPixel = v => Math.round(v * 2) / 2
        writeGauge({ "dialConfig.pivotX": dx !== 0 ? halfPixel((readGauge("dialConfig.pivotX") || 0) + dx) : undefined,
                     "dialConfig.pivotY": dy !== 0 ? halfPixel((readGauge("dialConfig.pivotY") || 0) + dy) : undefined })
    }

    // The size of what the selected gauge shows, as its type's sizing says: an image's pixel size,
    // the largest width and height among its images, or among its layers (a layer id that no
    // layer has counts as 0 by 0; 200 by 200 when no entry names a layer). Null when unknown.
    function naturalSize(): var {
        const traits = GaugeKinds.of(readGauge("type") || 0)
        if (traits.sizing === GaugeSizing.ToImage) {
            const size = editor.imageSize(readGauge(traits.sizedBy) || "")
            return size.width >= 0 && size.height >= 0 ? { "w": size.width, "h": size.height } : null
        }
        if (traits.sizing === GaugeSizing.ToLargestImage) {
            let found = null
            for (const entry of (readGauge(traits.sizedBy) || [])) {
                const size = editor.imageSize(entry.fileName || "")
                if (size.width < 0 || size.height < 0)
                    continue
                found = { "w": Math.max(found ? found.w : 0, size.width),
                          "h": Math.max(found ? found.h : 0, size.height) }
            }
            return found
        }
        if (traits.sizing === GaugeSizing.ToLargestLayer) {
            const layers = editor.valueAt("screens.layers") || []
            let found = null
            for (const entry of (readGauge(traits.sizedBy) || [])) {
                const id = entry.layerId || 0
                if (id < 0)
                    continue
                const layer = layers.find(l => (l.layerId || 0) === id)
                found = { "w": Math.max(found ? found.w : 0, layer ? layer.width || 0 : 0),
                          "h": Math.max(found ? found.h : 0, layer ? layer.height || 0 : 0) }
            }
            return found || { "w": 200, "h": 200 }
        }
        return null
    }

    function resetSize() {
        const size = naturalSize()
        if (size)
            writeGauge({ "w": size.w, "h": size.h })
    }

    ConfigField {
        id: currentType
        root: Published.config.root
        path: gauges.currentPath !== "" ? gauges.currentPath + ".type" : ""
    }

    TvMenu {
        id: pivotMenu
        objectName: "pivotMenu"
        title: qsTr("Pivot menu")
        // It acts on the gauge chosen in the configuration open when it was opened.
        DocumentBound.type: ConfigurationPresenter.Function
        TvMenuItem { objectName: "centrePivot"; text: qsTr("Centre Pivot"); onTriggered: editor.centrePivot(true, true) }
        TvMenuItem { objectName: "horizCentrePivot"; text: qsTr("Horiz-Centre Pivot"); onTriggered: editor.centrePivot(true, false) }
        TvMenuItem { objectName: "vertCentrePivot"; text: qsTr("Vert-Centre Pivot"); onTriggered: editor.centrePivot(false, true) }
        TvMenuSeparator { }
        TvMenuItem { objectName: "pivotLeft"; text: qsTr("Move Pivot Left ½ px"); onTriggered: editor.movePivot(-0.5, 0) }
        TvMenuItem { objectName: "pivotRight"; text: qsTr("Move Pivot Right ½ px"); onTriggered: editor.movePivot(0.5, 0) }
        TvMenuItem { objectName: "pivotUp"; text: qsTr("Move Pivot Up ½ px"); onTriggered: editor.movePivot(0, -0.5) }
        TvMenuItem { objectName: "pivotDown"; text: qsTr("Move Pivot Down ½ px"); onTriggered: editor.movePivot(0, 0.5) }
    }

    TvMenu {
        id: sizeMenu
        objectName: "sizeMenu"
        title: qsTr("Size menu")
        DocumentBound.type: ConfigurationPresenter.Function
        TvMenuItem { objectName: "resetSize"; text: qsTr("Reset size"); onTriggered: editor.resetSize() }
    }

    // The area with its tools above and the test slider below.
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: Style.dimensionSpacing * 2

        RowLayout {
            id: canvasTools
            spacing: Style.dimensionSpacing * 2
            TvCheckBox {
                id: snap
                objectName: "snapToGrid"
                text: qsTr("Snap to Grid")
            }
            TvButton {
                id: menuButton
                objectName: "gaugeMenuButton"
                text: qsTr("Gauge Menu")
                enabled: gauges.currentIndex >= 0 && editor.menuOf(currentType.value || 0) !== null
                onClicked: editor.openMenu(menuButton, 0, menuButton.height)
            }
        }

        // The area sized by hand inside a frame as high as it: the layout takes up a change of the
        // frame's implicit height, where it would miss one of the area's own size hints.
        Item {
            Layout.fillWidth: true
            implicitHeight: canvas.height

            ScreenCanvas {
                id: canvas
                objectName: "screenCanvas"
                width: editor.canvasWidth
                height: Math.round(width * editor.areaHeight / editor.areaWidth)
                listPath: editor.listPath
                areaWidth: editor.areaWidth
                areaHeight: editor.areaHeight
                snapToGrid: snap.checked
                currentIndex: gauges.currentIndex
            }
            Connections {
                target: canvas
                function onSelected(index: int) { gauges.currentIndex = index }
                function onMenuRequested(index: int, x: real, y: real) { editor.openMenu(canvas, x, y) }
            }
        }

        GaugeTestSlider {
            id: testSlider
            Layout.fillWidth: true
            Layout.maximumWidth: editor.canvasWidth
            visible: gauges.currentIndex >= 0 && GaugeKinds.of(currentType.value || 0).fromValue
            path: gauges.currentPath
        }
    }

    // Beside the area, no taller than the view, so that the area stays in sight while the
    // settings scroll.
    ConfigScrollArea {
        objectName: "gaugeSettingsPane"
        Layout.fillWidth: !editor.settingsBeside
        Layout.preferredWidth: editor.settingsBeside ? editor.settingsWidth : -1
        Layout.preferredHeight: editor.settingsBeside && editor.view
                                ? Math.min(contentHeight, editor.view.height - 24) : contentHeight
        Layout.alignment: Qt.AlignTop
        interactive: editor.settingsBeside && contentHeight > height

        ConfigListEditor {
            id: gauges
            objectName: "gaugeList"
            Layout.fillWidth: true
            layout: "detail"
            stacked: editor.settingsBeside
            listPath: editor.listPath
            addText: qsTr("New Gauge")
            pasteAtEnd: true
            titleOf: editor.gaugeTitle
            groupBy: "type"
            groupTitle: type => editor.typeText(type)
            fieldOverrides: editor.excludedTypes.length > 0 ? ({ "type": { "excludeValues": editor.excludedTypes } })
                                                            : ({})
            detail: GaugeSettings {
                path: gauges.currentPath
                overrides: gauges.fieldOverrides
            }
            newElement: function (count) {
                const selected = gauges.currentIndex >= 0
                        ? (editor.valueAt(gauges.currentPath + ".type") || 0) : 0
                // A type the place cannot hold is not carried over.
                const type = editor.excludedTypes.indexOf(selected) < 0 ? selected : 0
                return editor.withStartValues({ "xPos": Math.round(editor.areaWidth / 2 - 100),
                                                "yPos": Math.round(editor.areaHeight / 2 - 100),
                                                "w": 200, "h": 200, "zLayer": 0, "type": type,
                                                "testValueMin": 0, "testValueMax": 100, "opacity": 100 })
            }
        }
        // A pasted gauge lies a little below and right of its original.
        Connections {
            target: gauges
            function onPasted(index: int) {
                const path = editor.listPath + "[" + index + "]"
                configEdit.modify(ConfigurationCommand.Edit, path + ".xPos", (editor.valueAt(path + ".xPos") || 0) + 20)
                configEdit.modify(ConfigurationCommand.Edit, path + ".yPos", (editor.valueAt(path + ".yPos") || 0) + 20)
            }
        }
    }
}
