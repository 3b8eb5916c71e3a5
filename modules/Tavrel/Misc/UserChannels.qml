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

    // The identifier of a new entry: the smallest base identifier that no entry of the same kind
    // in this list uses, with the user bit, the event bit for events and the version bit.
    function newIdentifier() {
        const entries = ConfigSchema.value(Published.config.root, page.basePath) || []
        const eventBit = page.isEvent ? 0x20000000 : 0
        const used = entries.map(entry => entry.id || 0)
                            .filter(id => (id & 0x10000000) !== 0 && (id & 0x20000000) === eventBit)
                            .map(id => id & 0xFFFF)
                            .sort((a, b) => a - b)
        let base = 0
        for (const id of used) {
            if (id === base)
                ++base
            else if (id > base)
                break
        }
        return (base | eventBit | 0x10000000 | 0x01000000) >>> 0
    }

    ConfigScrollArea {
        anchors.fill: parent

        ConfigListEditor {
            id: channels
            objectName: "userChannelList"
            Layout.fillWidth: true
            listPath: page.basePath
            addText: page.isEvent ? qsTr("Add Event") : qsTr("Add Channel")
            uniqueFields: [ "id" ]
            // A channel's identifier carries the user bit, an event's the event bit too; the two
            // lists share the identifiers' room.
            identifierFits: (name, id) => ((id >>> 0) & 0x30000000) === (page.isEvent ? 0x30000000 : 0x10000000)
            identifierScope: [ page.isEvent ? "userChannels.channels" : "userChannels.events" ]
            newElement: function (count) {
                const element = { "id": page.newIdentifier(), "category": "User",
                                  "name": page.isEvent ? qsTr("New Event") : qsTr("New Channel") }
                if (!page.isEvent)
                    element.color = "#FFFFFF"
                return element
            }
            // Events offer their name only.
            detailOnly: page.isEvent ? [ "name" ] : []
        }
    }
}
