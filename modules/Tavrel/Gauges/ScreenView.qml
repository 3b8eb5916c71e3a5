import QtQuick
import Tavrel
import Tavrel.Gauges

// The gauges of a screen or layer as the display draws them, with the display's image and font
// files, or the library's where the display has no such file. Drawn again when those files change,
// a file whose bytes changed under the same name too (an Add that replaced it, a read from the
// display, an archive opened).
GaugeScene {
    id: view

    root: Published.config.root
    imageFolders: [ Published.files.deviceAssetsPath + "/images", Published.files.libraryAssetsPath + "/images" ]
    fontFolder: Published.files.fontCachePath

    Connections {
        target: Published.files
        function onDeviceImagesChanged() { view.reloadAssets() }
        function onLibraryImagesChanged() { view.reloadAssets() }
        function onDeviceFontsChanged() { view.reloadAssets() }
        function onLibraryFontsChanged() { view.reloadAssets() }
        function onDeviceFilesChanged() { view.reloadAssets() }
        function onLibraryFilesChanged() { view.reloadAssets() }
        function onFontsCached() { view.reloadAssets() }
    }
}
