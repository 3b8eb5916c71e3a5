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

    // The smallest compile-error index that no expression of any group uses; 0 is never given.
    function newErrorChannelIndex() {
        const used = new Set([ 0 ])
        const groups = ConfigSchema.value(Published.config.root, "math.groups") || []
        for (const group of groups)
            for (const expression of (group.expressions || []))
                used.add(expression.errorChannelIndex || 0)
        let index = 1
        while (used.has(index))
            ++index
        return index
    }

    // Copied expressions (of the group at `groupIndex`, those at `copied` or all of them) that
    // repeat another expression's error channel index get new ones, as new expressions do: the
    // index must differ in every expression of every group.
    function setErrorChannelIndex(groupIndex, expression, index) {
        Published.config.modify(page, ConfigurationCommand.Edit,
                      "math.groups[" + groupIndex + "].expressions[" + expression + "].errorChannelIndex", index)
    }

    function openLink(link) {
        Published.helpPresenter.openAddress(link)
    }

    function freshenExpressions(groupIndex, copied) {
        const groups = ConfigSchema.value(Published.config.root, "math.groups") || []
        const expressions = (groups[groupIndex] || {}).expressions || []
        const isCopy = j => copied === undefined || copied.indexOf(j) >= 0
        const others = new Set()
        groups.forEach((group, i) => {
            (group.expressions || []).forEach((expression, j) => {
                if (i !== groupIndex || !isCopy(j))
                    others.add(expression.errorChannelIndex || 0)
            })
        })
        for (let j = 0; j < expressions.length; ++j) {
            const current = expressions[j].errorChannelIndex || 0
            if (!isCopy(j) || current === 0)
                continue
            if (!others.has(current)) {
                others.add(current)
                continue
            }
            page.setErrorChannelIndex(groupIndex, j, page.newErrorChannelIndex())
        }
    }

    // The display's compile-error channel of an expression: the first instance's id with the index
    // in the instance bits; only indices the 8 instance bits hold name a channel.
    function compileErrorChannel(index) {
        if (index < 1 || index > 255)
            return 0
        return ((TavrelIds.idMathCompileError2 & ~0x00FF0000) | (index << 16)) >>> 0
    }

    ConfigScrollArea {
        anchors.fill: parent

        // The definition of the language the expressions are written in, in the system browser.
        TvText {
            objectName: "expressionLanguageLink"
            readonly property string address: "https://expr-lang.org/docs/language-definition"
            textFormat: Text.StyledText
            linkColor: Style.colorPrimary
            text: "<a href=\"" + address + "\">" + qsTr("Expression Language Documentation") + "</a>"
            onLinkActivated: (link) => page.openLink(link)
            HoverHandler { cursorShape: Qt.PointingHandCursor }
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
            onCopied: (index) => page.freshenExpressions(index)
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
                    onCopied: (index) => page.freshenExpressions(groups.currentIndex, [ index ])
                    exportText: qsTr("Save Expression")
                    importText: qsTr("Import Expression")
                    newElement: function (count) {
                        return { "name": qsTr("New Expression"), "errorChannelIndex": page.newErrorChannelIndex() }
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
