import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// A statement typed by hand, run on the channel database (the preferences attached as "prefs"),
// with the answer's rows below: for the people who build the channel catalogue. The last
// statement typed comes back when the view opens.
FocusScope {
    id: console_

    readonly property string querySetting: "lastSqlQuery"
    readonly property bool failed: Published.channelManager.sqlError !== "" && Published.channelManager.sqlError !== "OK"

    // Each column at least as wide as its name.
    property list<real> headerWidths: []

    // The last statement typed, back in the field.
    function restoreQuery() {
        var saved = Published.settingsPresenter.read(console_.querySetting)
        if (saved !== undefined)
            queryField.text = saved
    }

    function measureHeaders() {
        var result = Published.channelManager.queryResult
        var widths = []
        for (var column = 0; column < result.columnCount(); ++column) {
            headerMetrics.text = String(result.headerData(column, Qt.Horizontal))
            widths.push(Math.ceil(headerMetrics.advanceWidth) + 16)
        }
        console_.headerWidths = widths
    }

    TextMetrics {
        id: headerMetrics
        font.bold: true
        font.pixelSize: Style.fontSizeNormalPx
    }

    // Connected to the answer's model itself, once: a binding to it that could not be read would
    // leave a Connections listening to this view instead.
    Component.onCompleted: {
        if (Published.channelManager)
            Published.channelManager.queryResult.modelReset.connect(console_.measureHeaders)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dimensionSpacing * 2

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.dimensionSpacing * 2

            TvTextField {
                id: queryField
                objectName: "sqlQueryField"
                Layout.fillWidth: true
                focus: true
                // Escape leaves the statement alone.
                shownText: text
                placeholderText: "SELECT * FROM units"
                Component.onCompleted: console_.restoreQuery()
                onTextChanged: Published.settingsPresenter.write(console_.querySetting, text)
                onAccepted: Published.channelManager.sqlQuery(queryField.text)
            }

            TvButton {
                objectName: "sqlExecuteButton"
                text: qsTr("Execute")
                onClicked: Published.channelManager.sqlQuery(queryField.text)
            }
        }

        TvText {
            objectName: "sqlErrorText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            color: console_.failed ? Style.colorError : Style.colorGood
            text: Published.channelManager.sqlError
        }

        HorizontalHeaderView {
            id: header
            objectName: "sqlResultHeader"
            Layout.fillWidth: true
            syncView: table
            clip: true
            delegate: Rectangle {
                required property string display
                implicitWidth: headerText.implicitWidth + 16
                implicitHeight: headerText.implicitHeight + 8
                color: Style.colorBackgroundAlt
                border.color: Style.colorBorder

                TvText {
                    id: headerText
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    verticalAlignment: Text.AlignVCenter
                    font.bold: true
                    color: Style.colorForegroundActive
                    text: parent.display
                }
            }
        }

        TableView {
            id: table
            objectName: "sqlResultTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: Published.channelManager.queryResult
            ScrollBar.vertical: TvScrollBar { }
            ScrollBar.horizontal: TvScrollBar { }

            delegate: Rectangle {
                required property var display
                required property int row
                required property int column
                // A long value (an enumeration's text) leaves the other columns in sight.
                implicitWidth: Math.min(Math.max(cellText.implicitWidth + 16,
                                                 console_.headerWidths[column] || 0, 60), 420)
                implicitHeight: 24
                color: row % 2 ? Style.colorLayer2 : Style.colorBackground
                border.color: Style.colorBorder
                border.width: 0

                TvText {
                    id: cellText
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    verticalAlignment: Text.AlignVCenter
                    text: parent.display === undefined || parent.display === null
                          ? "NULL" : String(parent.display)
                    color: parent.display === undefined || parent.display === null
                           ? Style.colorForegroundDisabled : Style.colorForeground
                }
            }
        }
    }
}
