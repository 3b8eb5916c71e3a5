import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

TvPage {
    id: page
    sections: [ "math" ]

    readonly property list<string> countTexts: [ qsTr("None"), qsTr("One"), qsTr("Two"), qsTr("Three"),
                                        qsTr("Four"), qsTr("Five"), qsTr("Six"), qsTr("Seven"),
                                        qsTr("Eight"), qsTr("Nine"), qsTr("Ten") ]

    ConfigEdit { id: configEdit }

    // The display's compile-error channel of an expression: the first instance's id with the index
    // in the instance bits; only indices the 8 instance bits hold name a channel.
    function compileErrorChannel(index: int): real {
        if (index < 1 || index > 255)
            return 0
        return ((TavrelIds.idMathCompileError2 & ~0x00FF0000) | (index << 16)) >>> 0
    }

    ConfigScrollArea {
        anchors.fill: parent

        // The definition of the language the expressions are written in, in the system browser.
        TvText {
            id: languageLink
            objectName: "expressionLanguageLink"
            readonly property string address: "https://expr-lang.org/docs/language-definition"
            textFormat: Text.StyledText
            linkColor: Style.colorPrimary
            text: "<a href=\"" + address + "\">" + qsTr("Expression Language Documentation") + "</a>"
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Connections {
            target: languageLink
            function onLinkActivated(link: string) { Published.helpPresenter.openAddress(link) }
        }

        ConfigFieldRow {
            visible: Published.access.developer
            Layout.fillWidth: true
            path: "math.version"
        }

        ConfigListEditor {
            id: groups
            objectName: "mathGroupList"
            Layout.fillWidth: true
            listPath: "math.groups"
            addText: qsTr("Add Group")
            exportText: qsTr("Save Group")
            importText: qsTr("Import Group")
            detail: ColumnLayout {
                spacing: Style.dimensionSpacing * 2
                ConfigFieldRow {
                    Layout.fillWidth: true
                    path: groups.currentPath + ".name"
                }
                TvText {
                    color: Style.colorForegroundActive
                    font.pixelSize: Style.fontSizeLargePx
                    text: qsTr("Expressions")
                }
                ConfigListEditor {
                    id: expressions
                    objectName: "expressionList"
                    Layout.fillWidth: true
                    listPath: groups.currentPath + ".expressions"
                    addText: qsTr("Add Expression")
                    exportText: qsTr("Save Expression")
                    importText: qsTr("Import Expression")
                    // The smallest compile-error index that no expression of any group uses, as the
                    // rules give it; 0 is never given. A copied expression that repeats another's
                    // takes a new one there too.
                    newElement: function (count) {
                        return { "name": qsTr("New Expression"),
                                 "errorChannelIndex": configEdit.newIdentifier(expressions.listPath, "errorChannelIndex") }
                    }
                    detail: MathExpressionEditor {
                        path: expressions.currentPath
                        countTexts: page.countTexts
                        compileErrorChannel: page.compileErrorChannel
                    }
                }
            }
        }
    }
}
