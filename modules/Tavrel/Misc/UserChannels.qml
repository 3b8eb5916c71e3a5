import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Helpers
import Tavrel.UIComponents

// One page for both lists of the user's own channels: the channels and the events.
TvPage {
    id: page

    // The list this page edits, and whether it holds events.
    property string basePath: "userChannels.channels"
    property bool isEvent: false

    sections: [ basePath ]

    ConfigEdit { id: configEdit }

    // A new entry. Its identifier as the rules give it: the smallest base identifier that no
    // entry of the same kind uses, with the user bit, the event bit for events and the version
    // bit.
    function newEntry(): var {
        const element = { "id": configEdit.newIdentifier(page.basePath, "id"), "category": "User",
                          "name": page.isEvent ? qsTr("New Event") : qsTr("New Channel") }
        if (!page.isEvent)
            element.color = "#FFFFFF"
        return element
    }

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: channels
            objectName: "userChannelList"
            Layout.fillWidth: true
            listPath: page.basePath
            addText: page.isEvent ? qsTr("Add Event") : qsTr("Add Channel")
            newElement: function (count) { return page.newEntry() }
            // Events offer their name only.
            detailOnly: page.isEvent ? [ "name" ] : []
        }
    }
}
