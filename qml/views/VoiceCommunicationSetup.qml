import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Voice Comms")
    sections: [ "voiceCommunication" ]
}
