#pragma once

/// Registers the QML types of the support widgets: the colour picker's module ColorPicker 1.0 and
/// the expression highlighter as ExprHighlighter of Tavrel 1.0. Runs once, before any QML loads.
void registerQmlSupportTypes();
