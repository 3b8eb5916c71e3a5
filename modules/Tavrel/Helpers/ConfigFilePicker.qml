import QtQuick
import Tavrel
import Tavrel.UIComponents

// A file name field: the names of the display's files of the field's kind (images, fonts or track
// files), and "None" for no file. A name the folder no longer holds stays shown and kept.
ConfigControl {
    id: control

    readonly property string fileKind: info.kind || ""
    // The kinds this control offers files of. Another kind (a row of the field kinds given this
    // control without its files here) offers none and says so, rather than another kind's files.
    readonly property bool knownKind: fileKind === "image" || fileKind === "font" || fileKind === "trackFile"
    readonly property list<string> names: fileKind === "image" ? Published.files.deviceImages
                               : fileKind === "font" ? Published.files.deviceFonts
                               : fileKind === "trackFile" ? Published.files.deviceLapTimings
                               : []
    readonly property string current: value === undefined ? "" : value
    readonly property var choices: {
        var list = [ "" ].concat(names)
        if (current !== "" && list.indexOf(current) < 0)
            list.push(current)
        return list
    }

    // The kind last said to have no files, so that it is said once.
    property string refusedKind
    function checkKind() {
        if (fileKind === "" || knownKind || fileKind === refusedKind)
            return
        refusedKind = fileKind
        console.warn("ConfigFilePicker has no files of the kind \"" + fileKind + "\" to offer")
    }
    onFileKindChanged: checkKind()
    Component.onCompleted: checkKind()

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    TvComboBox {
        id: box
        objectName: "configFile"
        anchors.fill: parent
        focus: true
        implicitWidth: 220
        enabled: !control.readOnly
        model: control.choices.map(name => name === "" ? qsTr("None") : name)
        currentIndex: control.choices.indexOf(control.current)
    }
    Connections {
        target: box
        function onActivated(index: int) { control.write(control.choices[index]) }
    }
}
