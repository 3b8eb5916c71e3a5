import QtQuick
import QtQuick.Layouts
import Tavrel
import Tavrel.Gauges
import Tavrel.Helpers
import Tavrel.UIComponents

// The settings of one gauge: the properties every gauge has, and under the type's name the fields
// of the gauge's own type.
ColumnLayout {
    id: settings

    property string path
    property int configType: ConfigurationPresenter.Function
    // Per-field changes of the gauge properties, such as the types a place does not offer.
    property var overrides: ({})

    // The gauge's messages that the hint table shows for one type only: the types' own settings,
    // kept apart from the properties every gauge has.
    function typeSettingsFields() {
        return (settings.path !== "" ? ConfigSchema.fields(Published.config.root, settings.path) : [])
            .filter(f => f.kind === "message" && f.when !== undefined && f.when.field === "type"
                         && f.when.equals !== undefined)
    }
    readonly property int type: typeField.value || 0
    readonly property gaugeTraits traits: GaugeKinds.of(settings.type)
    // Their names as one text, which changes only when the names do: the properties' editor then
    // lays out its fields once per gauge shown, not once more for a new but equal list.
    readonly property string typeFieldNames: typeSettingsFields().map(f => f.name).join(" ")
    readonly property string typePath: {
        var shown = typeSettingsFields().find(f => f.when.equals === settings.type)
        return shown ? settings.path + "." + shown.name : ""
    }

    spacing: Style.dimensionSpacing * 2

    ConfigField {
        id: typeField
        root: Published.config.root
        path: settings.path !== "" ? settings.path + ".type" : ""
    }

    // A gauge of a type sized as its image (a dial, a cropped circular image) is as large as its
    // image: choosing the image, or the type on a gauge that has one, sets the gauge's size to the
    // image's.
    ConfigField {
        id: sizingImage
        // The gauge and the file name last seen, so that showing another gauge resizes nothing.
        property string seenGauge
        property var seenName

        root: Published.config.root
        path: settings.traits.sizing === GaugeSizing.AsImage ? settings.path + "." + settings.traits.sizedBy : ""
        onValueChanged: settings.followSizingImage()
    }

    function followSizingImage() {
        const name = sizingImage.value
        if (settings.path === sizingImage.seenGauge && name !== sizingImage.seenName && name)
            settings.fitToImage(name)
        sizingImage.seenGauge = settings.path
        sizingImage.seenName = name
    }

    function fitToImage(fileName: string) {
        const size = Published.files.readImageSize(fileName)
        if (size.width <= 0 || size.height <= 0
                || (size.width === (configEdit.value(settings.path + ".w") || 0)
                    && size.height === (configEdit.value(settings.path + ".h") || 0)))
            return
        configEdit.startGesture()
        configEdit.modify(ConfigurationCommand.Edit, settings.path + ".w", size.width)
        configEdit.modify(ConfigurationCommand.Edit, settings.path + ".h", size.height)
        configEdit.endGesture()
    }

    ConfigEdit { id: configEdit }

    ConfigMessageEditor {
        objectName: "gaugeProperties"
        Layout.fillWidth: true
        path: settings.path
        configType: settings.configType
        exclude: settings.typeFieldNames.split(" ")
        overrides: settings.overrides
    }

    TvText {
        visible: settings.typePath !== ""
        Layout.topMargin: Style.dimensionSpacing
        color: Style.colorForegroundActive
        font.pixelSize: Style.fontSizeLargePx
        text: qsTranslate("SchemaHints", ConfigSchema.enumText(Published.config.root, "GaugeType", settings.type))
    }

    Loader {
        objectName: "typeSettings"
        Layout.fillWidth: true
        Layout.leftMargin: Style.dimensionSpacing * 4
        active: settings.typePath !== ""
        sourceComponent: ConfigMessageEditor {
            path: settings.typePath
            configType: settings.configType
        }
    }
}
