import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Persistent Channels")
    sections: [ "persistentChannels" ]
}
