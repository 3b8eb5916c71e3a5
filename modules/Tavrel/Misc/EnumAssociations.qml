import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Enum Associations")
    sections: [ "enumAssociations" ]
}
