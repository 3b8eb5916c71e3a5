#pragma once

/// Registers the drawing items of module Tavrel.Gauges; call once before any QML imports it.
void registerGaugeTypes();
