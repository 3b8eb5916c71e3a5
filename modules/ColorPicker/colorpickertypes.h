#pragma once

/// Registers the native types of the QML module ColorPicker 1.0; its QML files come from
/// qrc:/modules/ColorPicker.
void registerColorPickerTypes();
