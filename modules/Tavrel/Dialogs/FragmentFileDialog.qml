import QtQuick
import Qt.labs.platform as Platform
import Tavrel 1.0

// Saves one part of the configuration as a fragment file, or reads one back. `kind` is the file
// type of the content (the extension, "alarm", "lgrp", ...), `path` the message saved or the place
// the fragment is read into: the list it is appended to, or the field or element it replaces.
// Logging groups, CAN data sets and track set-ups keep their folders in the settings' folders of
// their own; every other kind its last folder under a free setting named after it.
TvFileDialog {
    id: dialog

    required property string kind
    // The item whose edits a loaded fragment is, so that the page's undo takes it back.
    required property Item context
    property string path
    property bool saving: true
    // The file name a save proposes, without its extension; empty proposes none.
    property string proposedName

    // Opens the dialog; a save with a proposed name offers it in the dialog's folder.
    function start() {
        open()
        // The dialog takes a proposed name once it is shown.
        if (saving && proposedName !== "")
            currentFile = folder + "/" + proposedName + "." + kind
    }

    readonly property var kindFolders: ({
        "lgrp": "loggingGroupPath",
        "vxcanrx": "canPath",
        "vxcantx": "canPath",
        "tvtrk": "trackSetupPath"
    })
    folderSetting: kindFolders[kind] || kind + "Path"

    readonly property var kindFilters: ({
        "alarm": qsTr("Alarm Config (*.alarm)"),
        "caltable": qsTr("Calibration Table (*.caltable)"),
        "lgrp": qsTr("Logging Group (*.lgrp)"),
        "mathexpr": qsTr("Math Expression Files (*.mathexpr)"),
        "mathexprg": qsTr("Math Expression Group Files (*.mathexprg)"),
        "vigp": qsTr("Virtual Input Group (*.vigp)"),
        "linf": qsTr("LIN Frame (*.linf)"),
        "obd2cfg": qsTr("OBD2 Config Files (*.obd2cfg)"),
        "obd2svc": qsTr("OBD2 Service Files (*.obd2svc)"),
        "obd2srv": qsTr("OBD2 Server Config Files (*.obd2srv)"),
        "telcfg": qsTr("Telemetry Config Files (*.telcfg)"),
        "tvtrk": qsTr("Track Setup Files (*.tvtrk)"),
        "vxcantx": qsTr("Tavrel CAN Tx Data Set files (*.vxcantx)"),
        "vxcanrx": qsTr("Tavrel CAN Rx Data Set files (*.vxcanrx)"),
        "table": qsTr("Table (*.table)")
    })

    // Opened for the configuration open now: another one taking its place closes it.
    DocumentBound.type: ConfigurationPresenter.Function
    fileMode: saving ? Platform.FileDialog.SaveFile : Platform.FileDialog.OpenFile
    defaultSuffix: kind
    nameFilters: [ kindFilters[kind] ]

    ConfigEdit {
        id: configEdit
        context: dialog.context
    }
    onAccepted: configEdit.modify(saving ? ConfigurationCommand.FileSave : ConfigurationCommand.FileLoad, path, file)
}
