import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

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
    /// The folder the dialogs start in; the settings keep it.
    property url folder
    /// The element exported, -1 for none.
    property int currentIndex: -1
    signal folderChosen(url folder)
    /// The user picked another element in the bar's list.
    signal chosen(int index)

    // The folder of a chosen file, kept for the next dialog.
    function folderOf(file) {
        const text = file.toString()
        return text.substring(0, text.lastIndexOf("/"))
    }

    spacing: Style.dimensionSpacing * 2

    ConfigListModel {
        id: elements
        root: config.root
        path: bar.listPath
    }

    // The platform's own dialogs (Qt Widgets' where it has none), which take a new file name.
    Platform.FileDialog {
        id: exportDialog
        objectName: bar.layers ? "exportLayerDialog" : "exportScreenDialog"
        title: bar.layers ? qsTr("Export Layer") : qsTr("Export Screen")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [ bar.nameFilter ]
        defaultSuffix: bar.suffix
        folder: bar.folder
        onAccepted: {
            bar.folderChosen(bar.folderOf(exportDialog.file))
            const path = bar.listPath + "[" + bar.currentIndex + "]"
            if (bar.layers)
                device.exportLayer(path, file)
            else
                device.exportScreen(path, file)
        }
    }

    Platform.FileDialog {
        id: importDialog
        objectName: bar.layers ? "importLayerDialog" : "importScreenDialog"
        title: bar.layers ? qsTr("Import Layer") : qsTr("Import Screen")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [ bar.nameFilter ]
        folder: bar.folder
        onAccepted: {
            bar.folderChosen(bar.folderOf(importDialog.file))
            if (bar.layers)
                device.importLayer(file)
            else
                device.importScreen(file)
        }
    }

    TvText { text: bar.layers ? qsTr("Layer") : qsTr("Screen") }
    TvComboBox {
        id: chooser
        objectName: "exchangeChooser"
        Layout.preferredWidth: 240
        model: elements
        textRole: "name"
        currentIndex: bar.currentIndex < elements.length ? bar.currentIndex : -1
        onActivated: (index) => bar.chosen(index)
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
        enabled: config.active
        onClicked: importDialog.open()
    }
}
