import QtQuick
import Tavrel
import Tavrel.UIComponents

// A file name field: the names of the display's files of the field's kind (images, fonts or track
// files), and "None" for no file. A name the folder no longer holds stays shown and kept.
ConfigControl {
    id: control

    readonly property string fileKind: info.kind || ""
    readonly property var names: fileKind === "font" ? Published.files.deviceFonts
                               : fileKind === "trackFile" ? Published.files.deviceLapTimings
                               : Published.files.deviceImages
    readonly property string current: value === undefined ? "" : value
    readonly property var choices: {
        const list = [ "" ].concat(names)
        if (current !== "" && list.indexOf(current) < 0)
            list.push(current)
        return list
    }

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
        onActivated: (index) => control.write(control.choices[index])
    }
}
