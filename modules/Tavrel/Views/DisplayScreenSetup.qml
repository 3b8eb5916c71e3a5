import QtQuick
import Tavrel.UIComponents

TvPage {
    // Settings the main window gives the screen editor.
    property bool showZoomSlider: false
    property string exportedScreenFileName

    title: qsTr("Screen Editor")
    sections: [ "screens.screenConfigs" ]

    ScreenExchangeBar {
        objectName: "screenExchange"
        listPath: "screens.screenConfigs"
        nameFilter: exportedScreenFileName
        folder: settingsPresenter.screenPath
        onFolderChosen: folder => settingsPresenter.screenPath = folder
    }
}
