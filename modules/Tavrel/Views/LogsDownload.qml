import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.Dialogs as Dialogs
import Tavrel.UIComponents

// The display's log files: how much of its log storage is used, each log with its start,
// duration, size, sync state against the download folder and download progress, and the
// actions on them. Notices follow what the display answered.
FocusScope {
    id: root

    readonly property LogDownloadPresenter presenter: Published.logDownloadPresenter

    function sizeText(size: real): string {
        return size > 0 ? Math.round(size / 1024) + " KB" : qsTr("Unknown size")
    }

    function durationText(seconds: int): string {
        return qsTr("%n second(s)", "", seconds)
    }

    Component.onCompleted: root.presenter.refreshAvailableLogs()

    // A page made before the display answered lists its logs as soon as it does: when it
    // connects, and when its address (and with it the log server's) becomes known.
    function refreshOnceConnected() {
        if (Published.device.connected)
            root.presenter.refreshAvailableLogs()
    }
    Connections {
        target: Published.device
        function onConnectedChanged() { root.refreshOnceConnected() }
    }

    Connections {
        target: root.presenter

        function onWebInterfaceLinkChanged() {
            root.refreshOnceConnected()
        }

        function onDownloadFinished(downloadId: string, destPath: url, success: bool,
                                    errorString: string) {
            console.log("Log download finished:", downloadId, success ? "success" : "failure",
                        destPath)
            if (!success) {
                UserMessage.failure(qsTr("Download failed: %1")
                                    .arg(errorString !== "" ? errorString : qsTr("Unknown error")))
            }
        }

        function onDeleteFinished(logName: string, success: bool, errorString: string) {
            if (!success)
                console.log("Log delete failed:", logName, errorString)
            if (!success)
                UserMessage.failure(logName === "" ? qsTr("Failed to delete logs")
                                                   : qsTr("Failed to delete log"))
            else
                ToastManager.show(logName === "" ? qsTr("All logs deleted") : qsTr("Log deleted"),
                                  ToastManager.Success)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        // The title and the folder, then the storage and the buttons: on one line where the page
        // has room for both at their least, else the storage and the buttons on a line of their
        // own below, so that no button runs off a narrow page.
        GridLayout {
            id: header
            objectName: "logsHeader"
            Layout.fillWidth: true
            // By the width the page gives, which the grid's own follows; the folder gives way
            // down to its least.
            columns: root.width >= titleRow.implicitWidth - folderText.Layout.preferredWidth
                     + folderText.Layout.minimumWidth + toolsRow.implicitWidth + columnSpacing ? 2 : 1
            columnSpacing: Style.dimensionSpacing * 2
            rowSpacing: Style.dimensionSpacing * 2

            RowLayout {
                id: titleRow
                Layout.fillWidth: true
                spacing: Style.dimensionSpacing * 2

                TvText {
                    text: qsTr("Available Logs")
                    font.pixelSize: Style.fontSizeLargePx
                    color: Style.colorForegroundActive
                }

                Item {
                    implicitWidth: 16
                }

                TvFontIconButton {
                    objectName: "chooseFolderButton"
                    glyph: FontIcons.folder
                    toolTipText: qsTr("Choose folder")
                    onClicked: root.chooseFolder()
                }

                TvText {
                    text: qsTr("Save to:")
                }

                // 200 pixels where the line has room; on a narrow page the folder gives way first.
                TvText {
                    id: folderText
                    objectName: "folderText"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 200
                    Layout.maximumWidth: 200
                    Layout.minimumWidth: 40
                    elide: Text.ElideRight
                    text: Published.settingsPresenter.logPath.toString()
                    // Cut short, the whole folder shows on hover.
                    ToolTip.text: text
                    ToolTip.visible: folderHover.hovered && truncated
                    HoverHandler { id: folderHover }
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            RowLayout {
                id: toolsRow
                Layout.alignment: Qt.AlignRight
                spacing: Style.dimensionSpacing * 2

                Rectangle {
                    objectName: "storageBar"
                    implicitWidth: 200
                    implicitHeight: 10
                    Layout.minimumWidth: 200
                    Layout.minimumHeight: 10
                    radius: 4
                    color: "transparent"
                    border.color: Style.colorBorder

                    Rectangle {
                        objectName: "storageUsed"
                        height: parent.height
                        radius: parent.radius
                        color: Style.colorPrimary
                        width: root.presenter.bytesTotal > 0
                               ? parent.width * root.presenter.bytesUsed / root.presenter.bytesTotal : 0
                    }
                }

                TvText {
                    objectName: "storageText"
                    text: root.presenter.bytesTotal > 0
                          ? qsTr("Used %1 of %2").arg(Math.round(root.presenter.bytesUsed / 1048576))
                                                 .arg(Math.round(root.presenter.bytesTotal / 1048576)) + " MB"
                          : qsTr("Storage info unavailable")
                }

                TvFontIconButton {
                    objectName: "finishLogButton"
                    glyph: FontIcons.assignment_turned_in
                    toolTipText: qsTr("Finish current log")
                    onClicked: root.presenter.finishCurrentLog()
                }

                TvFontIconButton {
                    objectName: "refreshButton"
                    glyph: FontIcons.refresh
                    toolTipText: qsTr("Refresh logs")
                    onClicked: root.presenter.refreshAvailableLogs()
                }

                TvFontIconButton {
                    objectName: "deleteAllButton"
                    implicitWidth: Style.dimensionControlHeight * 1.5
                    glyph: FontIcons.delete_forever
                    toolTipText: qsTr("Delete all logs from device")
                    onClicked: confirmDeleteAll.open()
                }

                TvFontIconButton {
                    objectName: "webInterfaceButton"
                    glyph: FontIcons.captive_portal
                    toolTipText: qsTr("View in browser")
                    onClicked: root.presenter.openWebInterface()
                }
            }
        }

        TvProgressBar {
            objectName: "refreshingBar"
            Layout.fillWidth: true
            implicitHeight: 10
            indeterminate: true
            visible: root.presenter.refreshing
        }

        TvListView {
            id: list
            objectName: "logList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            model: root.presenter.availableLogsModel
            ScrollBar.vertical: TvScrollBar {}

            delegate: Rectangle {
                id: row

                required property string name
                required property double size
                required property string syncStatus
                required property string logDate
                required property string logTime
                required property int logDuration
                required property string downloadId
                required property double progress
                required property double received
                required property double total

                readonly property bool downloading: downloadId !== ""

                objectName: "logRow_" + name
                width: ListView.view.width - 15
                height: 60
                color: Style.colorBackgroundAlt
                border.color: Style.colorBorder
                radius: Style.dimensionControlRadius

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 8

                    ColumnLayout {
                        // As wide as the longest date, so that the names line up.
                        Layout.preferredWidth: 170
                        spacing: 0
                        TvText {
                            objectName: "dateText"
                            text: row.logDate
                            color: Style.colorForegroundActive
                        }
                        TvText {
                            objectName: "timeText"
                            text: row.logTime
                        }
                        TvText {
                            objectName: "durationText"
                            text: root.durationText(row.logDuration)
                        }
                    }

                    // On a narrow page the name gives way, cut short in its middle, whole on hover.
                    TvText {
                        objectName: "nameText"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 80
                        Layout.maximumWidth: implicitWidth
                        elide: Text.ElideMiddle
                        text: row.name
                        ToolTip.text: text
                        ToolTip.visible: nameHover.hovered && truncated
                        HoverHandler { id: nameHover }
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    TvText {
                        objectName: "sizeText"
                        text: root.sizeText(row.size)
                    }

                    TvFontIcon {
                        objectName: "syncIcon"
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        text: row.syncStatus === "Synced" ? FontIcons.sync
                            : row.syncStatus === "NotSynced" ? FontIcons.sync_problem
                            : FontIcons.sync_disabled
                        color: row.syncStatus === "Synced" ? Style.colorGood
                             : row.syncStatus === "NotSynced" ? Style.colorError
                             : Style.colorForegroundDisabled
                    }

                    TvProgressBar {
                        objectName: "downloadBar"
                        visible: row.downloading
                        Layout.preferredWidth: 200
                        Layout.preferredHeight: 10
                        value: row.progress
                        // No length yet, or none announced at all.
                        indeterminate: row.total <= 0
                    }

                    TvText {
                        objectName: "transferText"
                        visible: row.downloading
                        font.pixelSize: Style.fontSizeSmallPx
                        text: Math.round(row.received / 1024) + " / " + Math.round(row.total / 1024) + " KB"
                    }

                    TvFontIconButton {
                        objectName: "downloadButton"
                        implicitWidth: Style.dimensionControlHeight * 1.5
                        glyph: FontIcons.download
                        toolTipText: qsTr("Download log")
                        enabled: !row.downloading
                        onClicked: {
                            if (root.presenter.localDownloadPath.toString() === "") {
                                UserMessage.failure(qsTr("Please select a download folder"))
                                return
                            }
                            if (root.presenter.startDownload(row.name) === "")
                                UserMessage.failure(qsTr("Failed to start download"))
                        }
                    }

                    TvButton {
                        objectName: "cancelButton"
                        visible: row.downloading
                        text: qsTr("Cancel")
                        onClicked: {
                            root.presenter.cancelDownload(row.downloadId)
                            ToastManager.show(qsTr("Download canceled"), ToastManager.Info)
                        }
                    }

                    TvFontIconButton {
                        objectName: "deleteButton"
                        implicitWidth: Style.dimensionControlHeight * 1.5
                        glyph: FontIcons.trash
                        toolTipText: qsTr("Delete log from device")
                        enabled: !row.downloading
                        onClicked: {
                            confirmDelete.logName = row.name
                            confirmDelete.open()
                        }
                    }
                }
            }
        }
    }

    // The folder dialog, made when it is first wanted: the page's own load leaves the platform
    // dialogs' module out.
    function folderDialog(): Dialogs.TvFolderDialog {
        folderDialogLoader.active = true
        return folderDialogLoader.item as Dialogs.TvFolderDialog
    }

    // Each time at the folder in use: browsing moves the dialog's own folder.
    function chooseFolder() {
        const dialog = root.folderDialog()
        dialog.currentFolder = root.presenter.localDownloadPath
        dialog.open()
    }

    Loader {
        id: folderDialogLoader
        active: false
        Component.onCompleted: setSource("../Dialogs/TvFolderDialog.qml", {
            objectName: "folderDialog",
            title: qsTr("Select download folder")
        })
    }

    Connections {
        target: folderDialogLoader.item
        function onAccepted() {
            const dialog = folderDialogLoader.item as Dialogs.TvFolderDialog
            // The folder the user picked; the folder on show when nothing was picked in it.
            const folder = dialog.folder.toString() !== "" ? dialog.folder : dialog.currentFolder
            if (folder.toString() !== "") {
                root.presenter.localDownloadPath = folder
                ToastManager.show(qsTr("Download folder updated"), ToastManager.Success)
            } else {
                UserMessage.failure(qsTr("Invalid folder selected"))
            }
        }
        function onRejected() {
            ToastManager.show(qsTr("Folder selection canceled"), ToastManager.Info)
        }
    }

    // A question before a deletion on the display, which cannot be taken back.
    component ConfirmDialog: Dialog {
        id: confirm

        property string question

        anchors.centerIn: parent
        modal: true
        padding: 12
        standardButtons: Dialog.Yes | Dialog.No
        footer: TvDialogButtons { }

        palette.window: Style.colorBackground
        palette.windowText: Style.colorForeground
        palette.button: Style.colorBackgroundAlt
        palette.buttonText: Style.colorForeground
        palette.highlight: Style.colorPrimary

        background: Rectangle {
            color: Style.colorBackground
            border.color: Style.colorBorder
            radius: Style.dimensionControlRadius
        }

        header: TvText {
            elide: Text.ElideNone
            text: confirm.title
            font.pixelSize: Style.fontSizeLargePx
            color: Style.colorForegroundActive
            padding: 12
            bottomPadding: 0
        }

        TvText {
            text: confirm.question
        }
    }

    ConfirmDialog {
        id: confirmDeleteAll
        objectName: "confirmDeleteAll"
        title: qsTr("Delete all logs")
        question: qsTr("Delete every log from the display? This cannot be undone.")
        onAccepted: root.presenter.deleteAllLogs()
    }

    ConfirmDialog {
        id: confirmDelete
        objectName: "confirmDelete"

        // The log the question is about.
        property string logName

        title: qsTr("Delete log")
        question: qsTr("Delete the log %1 from the display? This cannot be undone.").arg(logName)
        onAccepted: root.presenter.deleteLog(confirmDelete.logName)
    }
}
