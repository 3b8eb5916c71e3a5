import QtQuick
import QtQuick.Layouts
import Tavrel

// A page of the main window: its title above what it shows. `sections` names, as dotted paths
// ("alarms", "analog.voltageConfigs"), the sections of a configuration document the page edits;
// they are the page's data, never shown. A page whose sections hold values the display cannot
// use says so beside its title, with the first reason. What a page shows is declared inside it.
FocusScope {
    id: page

    // The window gives a page of its table of pages the title of its row (pagerows.h).
    property string title
    property var sections: []
    property int configType: ConfigurationPresenter.Function
    default property alias content: body.data

    readonly property ConfigRoot root: configType === ConfigurationPresenter.Device ? Published.config.deviceRoot
                                                                                   : Published.config.root
    // The values of the sections that the display cannot use: one row each with "path", "label"
    // and "reason", kept up to date as the document changes.
    readonly property ConfigProblemModel problems: problemModel

    ConfigProblemModel {
        id: problemModel
        root: page.sections.length > 0 ? page.root : null
        sections: page.sections
        // The line beside the title follows once per burst of changes: a drag writes many values
        // in a row.
        onCountChanged: Qt.callLater(page.showProblems)
        onFirstReasonChanged: Qt.callLater(page.showProblems)
    }
    property int shownProblemCount: 0
    property string shownFirstReason
    function showProblems() {
        page.shownProblemCount = problemModel.count
        page.shownFirstReason = problemModel.firstReason
    }
    Component.onCompleted: showProblems()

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
                visible: page.shownProblemCount > 0
                color: Style.colorError
                font.pixelSize: Style.fontSizeSmallPx
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: page.shownProblemCount === 0 ? ""
                      : page.shownProblemCount === 1
                        ? qsTr("1 value here the display cannot use. %1").arg(page.shownFirstReason)
                        : qsTr("%1 values here the display cannot use. %2").arg(page.shownProblemCount)
                                                                          .arg(page.shownFirstReason)
            }
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
