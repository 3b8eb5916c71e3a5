import QtQuick
import QtQuick.Layouts
import Tavrel

// A page of the main window: its title above what it shows. `sections` names, as dotted paths
// ("alarms", "analog.voltageConfigs"), the sections of a configuration document the page edits;
// they are the page's data, never shown. A page whose sections hold values the display cannot
// use says so beside its title, with the first reason. What a page shows is declared inside it.
FocusScope {
    id: page

    property string title
    property var sections: []
    property int configType: ConfigurationPresenter.Function
    default property alias content: body.data

    readonly property var root: configType === ConfigurationPresenter.Device ? config.deviceRoot
                                                                            : config.root
    // The values of the sections that the display cannot use: "path", "label" and "reason".
    property var problems: []

    // Set once the page is made: the sections are checked once then, not for each property the
    // page is made with.
    property bool made: false

    function findProblems() {
        page.problems = page.root && page.sections.length > 0
                ? ConfigSchema.problems(page.root, page.sections) : []
    }

    onRootChanged: if (made) findProblems()
    onSectionsChanged: if (made) findProblems()
    Component.onCompleted: {
        made = true
        findProblems()
    }

    // The reasons are told in the language they were found in.
    Connections {
        target: ConfigSchema
        function onLanguageChanged() { Qt.callLater(page.findProblems) }
    }

    // Once per burst of changes: a drag writes many values in a row.
    Connections {
        target: page.root
        function onMessageChanged() { Qt.callLater(page.findProblems) }
        function onDataChanged() { Qt.callLater(page.findProblems) }
        function onEndInsertRows() { Qt.callLater(page.findProblems) }
        function onEndRemoveRows() { Qt.callLater(page.findProblems) }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: Style.dimensionSpacing * 2

        // The title, and beside it whether the display can use the page's values: the line
        // takes no room of its own, so the page does not move when it comes or goes.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: title.implicitHeight
            spacing: Style.dimensionSpacing * 6

            TvText {
                id: title
                objectName: "pageTitle"
                font.pixelSize: Style.fontSizeExtraLargePx
                color: Style.colorForegroundActive
                text: page.title
            }

            TvText {
                objectName: "pageProblems"
                Layout.fillWidth: true
                Layout.maximumHeight: title.implicitHeight
                Layout.alignment: Qt.AlignVCenter
                visible: page.problems.length > 0
                color: Style.colorError
                font.pixelSize: Style.fontSizeSmallPx
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: page.problems.length === 0 ? ""
                      : page.problems.length === 1
                        ? qsTr("1 value here the display cannot use. %1").arg(page.problems[0].reason)
                        : qsTr("%1 values here the display cannot use. %2").arg(page.problems.length)
                                                                          .arg(page.problems[0].reason)
            }
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
