#pragma once

namespace DeviceProperty {

/// Stores a property's value and announces it, only when it changes.
template<typename Object, typename T, typename Argument>
void assign(Object *object, T &member, const T &value, void (Object::*changed)(Argument))
{
    if (member == value)
        return;
    member = value;
    emit(object->*changed)(member);
}

}
