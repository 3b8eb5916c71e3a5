import QtQuick
import Tavrel
import Tavrel.UIComponents

TvPage {
    title: qsTr("WIFI Setup")
    sections: [ "wifi" ]
    configType: ConfigurationPresenter.Device
}
