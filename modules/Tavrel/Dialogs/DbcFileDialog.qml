import QtQuick
import Qt.labs.platform as Platform
import Tavrel 1.0

// The DBC file dialog of the CAN data-set lists and of the user enumeration editor. `mode` is
// "export" (the data set at `path` written as a DBC file), "import" (a DBC file read as a new data
// set at the end of the list at `path`) or "enums" (a DBC file's value tables added to the user
// enumerations); `transmit` selects the transmit wording. Open it with start(): every DBC dialog
// begins in the folder of the setting canPath and keeps the chosen file's folder there; the
// export proposes the data set's name.
TvFileDialog {
    id: dialog

    property string mode: "export"
    // The item whose edits an import is, so that the page's undo takes it back.
    required property Item context
    property string path
    property bool transmit: false
    // The data set's name, which the export proposes as the file name.
    property string groupName

    title: mode === "export" ? (transmit ? qsTr("Export CAN Tx Data Set as DBC")
                                         : qsTr("Export CAN Rx Data Set as DBC"))
         : mode === "import" ? (transmit ? qsTr("Import CAN Tx Data Set from DBC")
                                         : qsTr("Import CAN Rx Data Set from DBC"))
         : qsTr("Select DBC File")
    // Opened for the configuration open now: another one taking its place closes it.
    DocumentBound.type: ConfigurationPresenter.Function
    fileMode: mode === "export" ? Platform.FileDialog.SaveFile : Platform.FileDialog.OpenFile
    nameFilters: mode === "enums" ? [ qsTr("DBC files (*.dbc)"), qsTr("All files (*)") ]
                                  : [ qsTr("DBC files (*.dbc)") ]
    defaultSuffix: "dbc"
    folderSetting: "canPath"

    function start() {
        open()
        // The dialog takes a proposed name once it is shown.
        if (mode === "export")
            currentFile = folder + "/" + groupName + ".dbc"
    }

    ConfigEdit {
        id: configEdit
        context: dialog.context
    }

    // An import reads the file off the window's thread; the status bar shows it being read.
    onAccepted: {
        if (mode === "export")
            configEdit.modify(ConfigurationCommand.DBCExport, path, file)
        else
            Published.config.importDbcFile(dialog.context, mode === "enums" ? "userEnums.enums" : path, file)
    }
}
