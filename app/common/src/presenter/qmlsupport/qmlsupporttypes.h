#pragma once

/// Registers the support types the window makes itself, ExprHighlighter and ColorValue of
/// Tavrel 1.0. The application's registration calls it once, before any QML loads.
void registerQmlSupportTypes();
