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

    TvFileDialog {
        id: addDialog
        objectName: "addAssetDialog"
        property bool toLibrary: false
        title: toLibrary ? qsTr("Add to the library") : qsTr("Add to the display's files")
        nameFilters: [ view.nameFilter ]
        fileMode: Platform.FileDialog.OpenFiles
        folderSetting: "assetsPath"
        // Checked and stored off the window's thread, which shows how far it is; each file not
        // taken is told with the reason.
        onAccepted: view.collections.addFiles(addDialog.files, view.category, addDialog.toLibrary)
    }

    component FileList: ColumnLayout {
        id: column
        property string heading
        /// The library's files, or the display's: every file of the category the display holds,
        /// those without a copy here marked.
        property bool library: false
        readonly property AssetFileModel files: AssetFileModel {
            files: view.collections
            library: column.library
            category: view.category
        }
        readonly property list<string> names: column.files.names
        property alias currentIndex: list.currentIndex
        readonly property string currentName: list.currentIndex >= 0
                                              && list.currentIndex < names.length
                                              ? names[list.currentIndex] : ""
        readonly property bool currentHasCopy: column.files.hasCopyAt(list.currentIndex)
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
                    required property url picture
                    // A font's line of sample text.
                    required property url sample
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
                        Item {
                            visible: view.category === "images"
                            width: 48
                            height: 48
                            // Until the picture is read: a file's pictures are read off the
                            // window's thread, each as its bytes are now.
                            Rectangle {
                                objectName: "picturePlaceholder"
                                anchors.fill: parent
                                visible: thumbnail.status !== Image.Ready
                                radius: Style.dimensionControlRadius
                                color: Style.colorBackground
                                border.width: 1
                                border.color: Style.colorForegroundDisabled
                            }
                            Image {
                                id: thumbnail
                                objectName: "thumbnail"
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                                sourceSize.width: 96
                                sourceSize.height: 96
                                source: entry.picture
                            }
                        }
                        TvText {
                            anchors.verticalCenter: parent.verticalCenter
                            color: Style.colorForegroundActive
                            text: entry.fileName
                        }
                        // A font's sample line, drawn off the window's thread in its first face:
                        // the window registers no font for the list, however many faces the file
                        // holds. A frame stands in until it is drawn.
                        Item {
                            visible: view.category === "fonts" && entry.hasCopy
                            anchors.verticalCenter: parent.verticalCenter
                            width: sampleLine.status === Image.Ready ? sampleLine.width : 120
                            height: 24
                            Rectangle {
                                objectName: "samplePlaceholder"
                                anchors.fill: parent
                                visible: sampleLine.status !== Image.Ready
                                radius: Style.dimensionControlRadius
                                color: Style.colorBackground
                                border.width: 1
                                border.color: Style.colorForegroundDisabled
                            }
                            Image {
                                id: sampleLine
                                objectName: "fontSample"
                                height: parent.height
                                width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
                                asynchronous: true
                                sourceSize.height: 48
                                source: entry.sample
                            }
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
                onClicked: view.collections.copyToLibrary(view.category + "/" + displayList.currentName)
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
            library: true
            emptyText: qsTr("Your own files, ready for any configuration.")

            TvButton {
                objectName: "addToLibraryButton"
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
                onClicked: view.collections.copyToDevice(view.category + "/" + libraryList.currentName)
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
