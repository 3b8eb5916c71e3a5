import QtQuick
import Tavrel
import Tavrel.UIComponents

TvPage {
    title: qsTr("Telemetry Credentials")
    sections: [ "telemetryCredentials" ]
    configType: ConfigurationPresenter.Device
}
