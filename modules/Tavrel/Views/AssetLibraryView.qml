import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents
import Tavrel.Dialogs

// One kind of asset file (images, media or fonts) in the two collections side by side: the
// display's files, which travel with the next write to it, and the user's own library. Files are
// added from disk, copied between the two and removed.
Item {
    id: view

    /// "images", "media" or "fonts": the category folder of the files shown.
    property string category: "images"
    /// The file dialog's filter, such as "Images (*.png *.jpg *.jpeg)".
    property string nameFilter
    /// Further controls of the page, placed beside the display files' buttons.
    property alias extraActions: extra.data
    // The files presenter under a name the file dialog's own "files" does not hide.
    readonly property FilesPresenter collections: Published.files
    // Every file of the category the display holds, those without a copy here marked, and the
    // library's.
    readonly property AssetFileList displayFiles: collections.displayList(category)
    readonly property AssetFileList libraryFiles: collections.libraryList(category)
    readonly property string fontCachePath: Published.files.fontCachePath

    function fileUrl(collectionPath: string, name: string) {
        return collectionPath + "/" + category + "/" + name
    }

    TvFileDialog {
        id: addDialog
        objectName: "addAssetDialog"
        property bool toLibrary: false
        title: toLibrary ? qsTr("Add to the library") : qsTr("Add to the display's files")
        nameFilters: [ view.nameFilter ]
        fileMode: Platform.FileDialog.OpenFiles
        folderSetting: "assetsPath"
        onAccepted: {
            for (var chosen of addDialog.files) {
                var failure = toLibrary ? view.collections.addFileToLibrary(chosen, view.category)
                                          : view.collections.addFileToDevice(chosen, view.category)
                if (failure !== "") {
                    var path = decodeURIComponent(chosen.toString())
                    UserMessage.failure(qsTr("%1 could not be added: %2.")
                                        .arg(path.substring(path.lastIndexOf("/") + 1)).arg(failure))
                }
            }
        }
    }

    component FileList: ColumnLayout {
        id: column
        property string heading
        /// The files listed, each with whether this computer has a copy.
        property AssetFileList files
        readonly property list<string> names: files ? files.names : []
        property string collectionPath
        property alias currentIndex: list.currentIndex
        readonly property string currentName: list.currentIndex >= 0
                                              && list.currentIndex < names.length
                                              ? names[list.currentIndex] : ""
        readonly property bool currentHasCopy: names.length > 0
                                               && files.hasCopyAt(list.currentIndex)
        default property alias actions: buttons.data
        property alias emptyText: empty.text

        spacing: Style.dimensionSpacing * 2

        TvText {
            objectName: "fileListHeading"
            color: Style.colorForegroundActive
            font.pixelSize: Style.fontSizeLargePx
            text: column.heading + " (" + column.names.length + ")"
        }
        Flow {
            id: buttons
            Layout.fillWidth: true
            spacing: Style.dimensionSpacing * 2
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Style.colorBackgroundAlt
            radius: Style.dimensionControlRadius
            // The list has the keys: Up and Down choose the file.
            border.width: list.activeFocus ? 2 : 0
            border.color: Style.colorFocusHint

            TvText {
                id: empty
                anchors.centerIn: parent
                width: parent.width - 20
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                visible: column.names.length === 0
                color: Style.colorForegroundDisabled
            }

            TvListView {
                id: list
                objectName: "fileList"
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                model: column.files
                currentIndex: -1
                activeFocusOnTab: count > 0
                delegate: Rectangle {
                    id: entry
                    required property string fileName
                    // The display holds the file, but this computer has no copy to show.
                    required property bool hasCopy
                    required property int index
                    width: ListView.view.width
                    height: view.category === "images" ? 56 : 32
                    radius: Style.dimensionControlRadius
                    color: ListView.isCurrentItem ? Qt.darker(Style.colorPrimary, 1.6)
                                                  : "transparent"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: list.currentIndex = entry.index
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 6
                        spacing: 10
                        Image {
                            visible: view.category === "images"
                            width: 48
                            height: 48
                            fillMode: Image.PreserveAspectFit
                            // Read as the row is made, not in the background: a file removed
                            // while its thumbnail was still to be read could not be opened.
                            asynchronous: false
                            sourceSize.width: 96
                            source: visible && entry.hasCopy
                                    ? view.fileUrl(column.collectionPath, entry.fileName) : ""
                        }
                        FontLoader {
                            id: loader
                            source: entry.hasCopy && view.category === "fonts"
                                    ? view.fontCachePath + "/" + entry.fileName : ""
                        }
                        TvText {
                            anchors.verticalCenter: parent.verticalCenter
                            color: Style.colorForegroundActive
                            text: entry.fileName
                        }
                        TvText {
                            visible: view.category === "fonts" && loader.status === FontLoader.Ready
                            anchors.verticalCenter: parent.verticalCenter
                            font.family: loader.name
                            font.pixelSize: 18
                            text: "0123 ABC abc"
                        }
                        TvText {
                            objectName: "noCopyMark"
                            visible: !entry.hasCopy
                            anchors.verticalCenter: parent.verticalCenter
                            color: Style.colorForegroundDisabled
                            text: qsTr("on the display only, no copy on this computer")
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 4

        FileList {
            id: displayList
            objectName: "displayFiles"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            heading: qsTr("On the display")
            files: view.displayFiles
            collectionPath: Published.files.deviceAssetsPath
            emptyText: Published.files.deviceAssetsAvailable
                       ? qsTr("No files.")
                       : qsTr("The display's files show here after reading its configuration.")

            TvButton {
                objectName: "addToDisplayButton"
                text: qsTr("Add...")
                onClicked: {
                    addDialog.toLibrary = false
                    addDialog.open()
                }
            }
            TvButton {
                objectName: "copyToLibraryButton"
                text: qsTr("Copy to Library")
                enabled: displayList.currentName !== "" && displayList.currentHasCopy
                onClicked: {
                    var failure = view.collections.addFileToLibraryFromDevice(view.category + "/" + displayList.currentName)
                    if (failure !== "")
                        UserMessage.failure(qsTr("%1 could not be copied to the library: %2.")
                                            .arg(displayList.currentName).arg(failure))
                }
            }
            TvButton {
                objectName: "removeFromDisplayButton"
                text: qsTr("Remove")
                enabled: displayList.currentName !== ""
                onClicked: {
                    if (!Published.files.removeFileFromDevice(view.category + "/" + displayList.currentName))
                        UserMessage.failure(qsTr("%1 could not be removed.").arg(displayList.currentName))
                    displayList.currentIndex = -1
                }
            }
            Item { id: extra; width: childrenRect.width; height: childrenRect.height }
        }

        FileList {
            id: libraryList
            objectName: "libraryFiles"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            heading: qsTr("Library")
            files: view.libraryFiles
            collectionPath: Published.files.libraryAssetsPath
            emptyText: qsTr("Your own files, ready for any configuration.")

            TvButton {
                text: qsTr("Add...")
                onClicked: {
                    addDialog.toLibrary = true
                    addDialog.open()
                }
            }
            TvButton {
                objectName: "copyToDisplayButton"
                text: qsTr("Copy to Display")
                enabled: libraryList.currentName !== ""
                onClicked: {
                    var failure = view.collections.addFileToDeviceFromLibrary(view.category + "/" + libraryList.currentName)
                    if (failure !== "")
                        UserMessage.failure(qsTr("%1 could not be copied to the display's files: %2.")
                                            .arg(libraryList.currentName).arg(failure))
                }
            }
            TvButton {
                text: qsTr("Remove")
                enabled: libraryList.currentName !== ""
                onClicked: {
                    if (!Published.files.removeFileFromLibrary(view.category + "/" + libraryList.currentName))
                        UserMessage.failure(qsTr("%1 could not be removed.").arg(libraryList.currentName))
                    libraryList.currentIndex = -1
                }
            }
        }
    }
}
