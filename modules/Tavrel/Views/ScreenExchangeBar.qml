import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// Exports one screen or layer of the configuration, with the images and fonts it uses, to a file
// another configuration can import, and imports such a file.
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
    signal folderChosen(url folder)

    spacing: Style.dimensionSpacing * 2

    ConfigListModel {
        id: elements
        root: config.root
        path: bar.listPath
    }

    FileDialog {
        id: exportDialog
        objectName: bar.layers ? "exportLayerDialog" : "exportScreenDialog"
        title: bar.layers ? qsTr("Export Layer") : qsTr("Export Screen")
        fileMode: FileDialog.SaveFile
        nameFilters: [ bar.nameFilter ]
        defaultSuffix: bar.suffix
        currentFolder: bar.folder
        onAccepted: {
            bar.folderChosen(currentFolder)
            const path = bar.listPath + "[" + chooser.currentIndex + "]"
            if (bar.layers)
                device.exportLayer(path, selectedFile)
            else
                device.exportScreen(path, selectedFile)
        }
    }

    FileDialog {
        id: importDialog
        objectName: bar.layers ? "importLayerDialog" : "importScreenDialog"
        title: bar.layers ? qsTr("Import Layer") : qsTr("Import Screen")
        nameFilters: [ bar.nameFilter ]
        currentFolder: bar.folder
        onAccepted: {
            bar.folderChosen(currentFolder)
            if (bar.layers)
                device.importLayer(selectedFile)
            else
                device.importScreen(selectedFile)
        }
    }

    TvText { text: bar.layers ? qsTr("Layer") : qsTr("Screen") }
    ComboBox {
        id: chooser
        objectName: "exchangeChooser"
        Layout.preferredWidth: 240
        model: elements
        textRole: "name"
    }
    Button {
        objectName: "exportButton"
        text: bar.layers ? qsTr("Export Layer...") : qsTr("Export Screen...")
        enabled: chooser.currentIndex >= 0
        onClicked: exportDialog.open()
    }
    Button {
        objectName: "importButton"
        text: bar.layers ? qsTr("Import Layer...") : qsTr("Import Screen...")
        enabled: config.active
        onClicked: importDialog.open()
    }
}
