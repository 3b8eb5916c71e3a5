import QtQuick
import Tavrel.UIComponents

// One page for both lists of the user's own channels: the channels and the events.
TvPage {
    // The list this page edits, and whether it holds events.
    property string basePath: "userChannels.channels"
    property bool isEvent: false

    title: isEvent ? qsTr("User Events") : qsTr("User Channels")
    sections: [ basePath ]
}
