import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("LIN")
    sections: [ "lin" ]
}
