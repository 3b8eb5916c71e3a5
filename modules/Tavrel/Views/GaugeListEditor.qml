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
        return editor.titleOf(read("type") || 0, read("channelId") || 0, read("imageConfig_fileName") || "",
                              read("layerGroupConfig_name") || "", read("textConfig_text") || "")
    }
    function titleOf(type: int, channel: int, image: string, group: string, text: string): string {
        const typeText = qsTranslate("SchemaHints", configEdit.enumText("GaugeType", type))
        if (type === GaugeType.NoGauge)
            return typeText
        if (type === GaugeType.Image)
            return typeText + " - " + image
        if (type === GaugeType.LayerGroup)
            return typeText + " - " + group
        if (channel !== 0 && Published.channelManager.hasChannel(channel))
            return typeText + " - " + Published.channelManager.name(channel)
        if (type === GaugeType.Text)
            return typeText + " - \"" + text + "\""
        return typeText
    }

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

    // A field of the selected gauge.
    function readGauge(field: string): var {
        return configEdit.value(gauges.currentPath + "." + field)
    }

    // Edits of the selected gauge as one undo step; fields left undefined stay as they are.
    function writeGauge(values: var) {
        var path = gauges.currentPath
        if (path === "")
            return
        configEdit.startGesture()
        for (var field in values) {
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
    function halfPixel(value: real): real {
        return Math.round(value * 2) / 2
    }
    function movePivot(dx: real, dy: real) {
        writeGauge({ "dialConfig.pivotX": dx !== 0 ? editor.halfPixel((readGauge("dialConfig.pivotX") || 0) + dx) : undefined,
                     "dialConfig.pivotY": dy !== 0 ? editor.halfPixel((readGauge("dialConfig.pivotY") || 0) + dy) : undefined })
    }

    // The size of what the selected gauge shows, as its type's sizing says: an image's pixel size,
    // the largest width and height among its images, or among its layers (a layer id that no
    // layer has counts as 0 by 0; 200 by 200 when no entry names a layer). Negative when unknown.
    function naturalSize(): size {
        var traits = GaugeKinds.of(readGauge("type") || 0)
        var width = -1
        var height = -1
        var entries = readGauge(traits.sizedBy) || []
        if (traits.sizing === GaugeSizing.ToImage) {
            var image = Published.files.readImageSize(readGauge(traits.sizedBy) || "")
            if (image.width >= 0 && image.height >= 0) {
                width = image.width
                height = image.height
            }
        } else if (traits.sizing === GaugeSizing.ToLargestImage) {
            for (var i = 0; i < entries.length; ++i) {
                var shown = Published.files.readImageSize(entries[i].fileName || "")
                if (shown.width < 0 || shown.height < 0)
                    continue
                width = Math.max(width, shown.width)
                height = Math.max(height, shown.height)
            }
        } else if (traits.sizing === GaugeSizing.ToLargestLayer) {
            var layers = configEdit.value("screens.layers") || []
            for (var e = 0; e < entries.length; ++e) {
                var id = entries[e].layerId || 0
                if (id < 0)
                    continue
                var layer = layers.find(l => (l.layerId || 0) === id)
                width = Math.max(width, layer ? layer.width || 0 : 0)
                height = Math.max(height, layer ? layer.height || 0 : 0)
            }
            if (width < 0)
                return Qt.size(200, 200)
        }
        return Qt.size(width, height)
    }

    function resetSize() {
        const natural = naturalSize()
        if (natural.width >= 0)
            writeGauge({ "w": natural.width, "h": natural.height })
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
            groupTitle: type => qsTranslate("SchemaHints", configEdit.enumText("GaugeType", type))
            fieldOverrides: editor.excludedTypes.length > 0 ? ({ "type": { "excludeValues": editor.excludedTypes } })
                                                            : ({})
            detail: GaugeSettings {
                path: gauges.currentPath
                overrides: gauges.fieldOverrides
            }
            newElement: function (count) {
                const selected = gauges.currentIndex >= 0
                        ? (configEdit.value(gauges.currentPath + ".type") || 0) : 0
                // A type the place cannot hold is not carried over.
                const type = editor.excludedTypes.indexOf(selected) < 0 ? selected : 0
                // The values a gauge of its type needs to draw at all (a font size, a colour) are
                // the presenter's to write, as choosing the type in the settings writes them.
                return { "xPos": Math.round(editor.areaWidth / 2 - 100),
                         "yPos": Math.round(editor.areaHeight / 2 - 100),
                         "w": 200, "h": 200, "zLayer": 0, "type": type,
                         "testValueMin": 0, "testValueMax": 100, "opacity": 100 }
            }
        }
        // A pasted gauge lies a little below and right of its original.
        Connections {
            target: gauges
            function onPasted(index: int) {
                const path = editor.listPath + "[" + index + "]"
                configEdit.modify(ConfigurationCommand.Edit, path + ".xPos", (configEdit.value(path + ".xPos") || 0) + 20)
                configEdit.modify(ConfigurationCommand.Edit, path + ".yPos", (configEdit.value(path + ".yPos") || 0) + 20)
            }
        }
    }
}
