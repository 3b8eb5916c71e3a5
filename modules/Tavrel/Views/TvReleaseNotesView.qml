import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// The product's release history: each release with its date, a badge for beta releases, its
// notes and known issues; a refresh button, a loading line while fetching, or the error.
Item {
    id: view

    // The release-notes presenter: loading, errorString, model and refresh().
    property ReleaseNotesPresenter presenter

    readonly property bool loading: presenter ? presenter.loading : false
    readonly property string errorString: presenter ? presenter.errorString : ""

    // The notes are Markdown; their headings read as bold lines in this narrow list.
    function markdown(text: string): string {
        return text.replace(/^[ \t]*#{1,6}[ \t]+(.*?)[ \t#]*$/gm, "**$1**")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 30

            Item { Layout.fillWidth: true }
            TvButton {
                objectName: "refreshReleaseNotesButton"
                visible: !view.loading
                text: qsTr("Refresh")
                onClicked: view.presenter.refresh()
            }
        }

        TvProgressBar {
            objectName: "releaseNotesLoading"
            Layout.fillWidth: true
            implicitHeight: 4
            visible: view.loading
            indeterminate: true
        }

        TvText {
            objectName: "releaseNotesError"
            Layout.fillWidth: true
            visible: view.errorString !== ""
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            color: Style.colorError
            text: view.errorString
        }

        TvListView {
            id: list
            objectName: "releaseNotesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !view.loading && view.errorString === ""
            clip: true
            spacing: 18
            model: view.presenter ? view.presenter.model : null
            ScrollBar.vertical: TvScrollBar { }

            delegate: ColumnLayout {
                id: release
                required property string version
                required property string channel
                required property string publishedAt
                required property string releaseNotes
                required property string knownIssues
                readonly property bool upcoming: version === "next"

                width: ListView.view.width - 12
                spacing: Style.dimensionSpacing * 2

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.dimensionSpacing * 2

                    TvText {
                        objectName: "releaseVersion"
                        font.pixelSize: Style.fontSizeLargePx
                        font.bold: true
                        color: Style.colorForegroundActive
                        text: release.upcoming ? qsTr("Next beta") : release.version
                    }
                    Rectangle {
                        objectName: "betaBadge"
                        visible: release.channel === "beta"
                        implicitWidth: badgeText.implicitWidth + 10
                        implicitHeight: badgeText.implicitHeight + 4
                        radius: 3
                        color: "#f0a800"
                        Text {
                            id: badgeText
                            anchors.centerIn: parent
                            font.pixelSize: 10
                            font.bold: true
                            color: "#000000"
                            text: qsTr("BETA")
                        }
                    }
                    Item { Layout.fillWidth: true }
                    TvText {
                        objectName: "releaseDate"
                        visible: !release.upcoming && release.publishedAt !== ""
                        color: Style.colorForegroundDisabled
                        text: release.publishedAt
                    }
                }

                Text {
                    objectName: "releaseNotesText"
                    Layout.fillWidth: true
                    visible: release.releaseNotes !== ""
                    textFormat: Text.MarkdownText
                    wrapMode: Text.Wrap
                    color: Style.colorForeground
                    font.pixelSize: Style.fontSizeNormalPx
                    text: view.markdown(release.releaseNotes)
                }

                TvText {
                    visible: release.knownIssues !== ""
                    font.bold: true
                    color: Style.colorWarning
                    text: qsTr("Known issues")
                }
                Text {
                    objectName: "knownIssuesText"
                    Layout.fillWidth: true
                    visible: release.knownIssues !== ""
                    textFormat: Text.MarkdownText
                    wrapMode: Text.Wrap
                    color: Style.colorForeground
                    font.pixelSize: Style.fontSizeNormalPx
                    text: view.markdown(release.knownIssues)
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Style.colorBorder
                }
            }
        }
    }
}
