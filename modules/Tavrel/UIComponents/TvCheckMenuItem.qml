import QtQuick

// A menu line that can be ticked, such as a choice among languages.
TvMenuItem {
    id: item

    checkable: true
    indicator: Text {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: item.checked
        font.family: Style.fontFamilyIcons
        font.pixelSize: 14
        color: Style.colorPrimary
        text: "\ue5ca"
    }
}
