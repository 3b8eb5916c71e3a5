#pragma once

/// Registers the configuration models and the pick-list filter as creatable types of the QML
/// module Tavrel 1.0, in the order of the application's type registrations.
void registerConfigModelQmlTypes();
