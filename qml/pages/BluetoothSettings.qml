import QtQuick
import Tavrel
import Tavrel.UIComponents

TvPage {
    title: qsTr("Bluetooth Settings")
    sections: [ "bluetooth" ]
    configType: ConfigurationPresenter.Device
}
