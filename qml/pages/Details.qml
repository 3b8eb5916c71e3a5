import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Details")
    sections: [ "constantChannelValues" ]
}
