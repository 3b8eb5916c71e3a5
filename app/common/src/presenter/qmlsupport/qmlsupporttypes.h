#pragma once

/// Registers the QML types of the support widgets: the expression highlighter as ExprHighlighter
/// of Tavrel 1.0. Runs once, before any QML loads.
void registerQmlSupportTypes();
