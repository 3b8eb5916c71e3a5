import QtQuick
import Tavrel.UIComponents

TvPage {
    title: qsTr("Layer Editor")
    sections: [ "screens.layers" ]

    ScreenExchangeBar {
        objectName: "layerExchange"
        listPath: "screens.layers"
        nameFilter: qsTr("Tavrel Layer Files (*.vxlayer)")
        folder: settingsPresenter.layerPath
        onFolderChosen: folder => settingsPresenter.layerPath = folder
    }
}
