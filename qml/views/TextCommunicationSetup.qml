import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Text Chat")
    sections: [ "textCommunication" ]
}
