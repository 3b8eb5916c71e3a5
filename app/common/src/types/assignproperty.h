#pragma once

/// Stores a property's new value and emits its change signal with it, only when it differs;
/// returns whether it changed. Pointers compare by identity, values by ==.
template<typename Object, typename T, typename Value, typename Signal>
bool assignProperty(Object *object, T &member, const Value &value, Signal changed)
{
    if (member == value)
        return false;
    member = value;
    emit(object->*changed)(member);
    return true;
}
