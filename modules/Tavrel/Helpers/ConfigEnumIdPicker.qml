import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrel
import Tavrel.UIComponents

// An enumeration field (an enumeration id): the catalogue's standard enumerations or the user's
// own, chosen by name, with the chosen enumeration's values and short names shown below.
ConfigControl {
    id: control

    readonly property int enumId: value || 0
    // User enumerations carry bit 20.
    property bool user: (enumId & 0x100000) !== 0
    readonly property var source: user ? Published.channelManager.userEnums : Published.channelManager.fixedEnums

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Style.dimensionSpacing

        RowLayout {
            spacing: Style.dimensionSpacing * 2
            TvRadioButton {
                objectName: "standardEnums"
                text: qsTr("Standard Enums")
                checked: !control.user
                onClicked: control.user = false
            }
            TvRadioButton {
                objectName: "userEnums"
                text: qsTr("User Enums")
                checked: control.user
                onClicked: control.user = true
            }
        }

        TvComboBox {
            id: box
            objectName: "configEnumId"
            Layout.preferredWidth: 260
            enabled: !control.readOnly
            model: control.source
            textRole: "enumName"
            valueRole: "enumId"
            currentIndex: count, indexOfValue(control.enumId)
            // A list of the other kind than the one stored shows no choice: the box moves to its
            // first entry when the list changes, which is not what is stored.
            displayText: {
                count
                var index = indexOfValue(control.enumId)
                return index >= 0 ? textAt(index) : ""
            }
            onActivated: control.write(currentValue)
        }

        Repeater {
            model: {
                box.count
                var index = box.indexOfValue(control.enumId)
                if (index < 0)
                    return []
                return control.source.data(control.source.index(index, 0), 258) || []
            }
            delegate: TvText {
                required property var modelData
                Layout.leftMargin: Style.dimensionSpacing * 2
                color: Style.colorForegroundDisabled
                text: modelData.value + " = " + modelData.name
                      + (modelData.shortName !== "" ? " (" + modelData.shortName + ")" : "")
            }
        }
    }
}
