import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import Tavrel.Dialogs

// Exports one screen or layer of the configuration, with the images and fonts it uses, to a file
// another configuration can import, and imports such a file. The element chosen is the one the
// page shows: the page binds `currentIndex` to it and follows `chosen`.
RowLayout {
    id: bar

    /// "screens.screenConfigs" or "screens.layers": the list an element is exported from.
    property string listPath
    property bool layers: listPath === "screens.layers"
    /// The file dialogs' filter, such as "Tavrel Screen Files (*.vxscreen)".
    property string nameFilter
    property string suffix: layers ? "vxlayer" : "vxscreen"
    /// The element exported, -1 for none.
    property int currentIndex: -1

    function exportCurrent(file) {
        const path = bar.listPath + "[" + bar.currentIndex + "]"
        if (bar.layers)
            Published.device.exportLayer(path, file)
        else
            Published.device.exportScreen(path, file)
    }
    /// The user picked another element in the bar's list.
    signal chosen(int index)

    spacing: Style.dimensionSpacing * 2

    ConfigListModel {
        id: elements
        root: Published.config.root
        path: bar.listPath
    }

    // The dialogs start in, and keep, the settings' folder of screens or of layers.
    TvFileDialog {
        id: exportDialog
        objectName: bar.layers ? "exportLayerDialog" : "exportScreenDialog"
        title: bar.layers ? qsTr("Export Layer") : qsTr("Export Screen")
        DocumentBound.type: ConfigurationPresenter.Function
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [ bar.nameFilter ]
        defaultSuffix: bar.suffix
        folderSetting: bar.layers ? "layerPath" : "screenPath"
        onAccepted: bar.exportCurrent(file)
    }

    TvFileDialog {
        id: importDialog
        objectName: bar.layers ? "importLayerDialog" : "importScreenDialog"
        title: bar.layers ? qsTr("Import Layer") : qsTr("Import Screen")
        DocumentBound.type: ConfigurationPresenter.Function
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [ bar.nameFilter ]
        folderSetting: bar.layers ? "layerPath" : "screenPath"
        onAccepted: {
            if (bar.layers)
                Published.device.importLayer(file)
            else
                Published.device.importScreen(file)
        }
    }

    TvText { text: bar.layers ? qsTr("Layer") : qsTr("Screen") }
    TvComboBox {
        id: chooser
        objectName: "exchangeChooser"
        Layout.preferredWidth: 240
        model: elements
        textRole: "name"
        // Without a value role the combo box reads each change's whole element, every gauge of
        // the screen, to find its current value.
        valueRole: "name"
        currentIndex: bar.currentIndex < elements.length ? bar.currentIndex : -1
    }
    Connections {
        target: chooser
        function onActivated(index: int) { bar.chosen(index) }
    }
    TvButton {
        objectName: "exportButton"
        text: bar.layers ? qsTr("Export Layer...") : qsTr("Export Screen...")
        enabled: bar.currentIndex >= 0 && bar.currentIndex < elements.length
        onClicked: exportDialog.open()
    }
    TvButton {
        objectName: "importButton"
        text: bar.layers ? qsTr("Import Layer...") : qsTr("Import Screen...")
        enabled: Published.config.active
        onClicked: importDialog.open()
    }
}
