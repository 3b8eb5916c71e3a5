#pragma once

// The properties the device presenter mirrors from the communications service, in one place. A
// property is one line of LUMARET_DEVICE_MIRRORS: its type and name, the service's signal that
// announces it, and the service's getter it is copied from at construction (nullptr: no copy, it
// starts empty). From that line come the property in DevicePresenter, with its getter, its notify
// signal (the property's name and "Changed") and its member (moc expands the list as the compiler
// does), and its connection to the service in the presenter's constructor.
//
// `uploadActive` holds from the start of a firmware upload until the display answered or it
// failed; `timeZone` and `deviceLocked` follow what the display last reported.

#define LUMARET_DEVICE_MIRRORS(MIRROR)                                                             \
    MIRROR(bool, connected, &communications::connectedChanged, &communications::connected)         \
    MIRROR(bool, respondingToPing, &communications::respondingToPingChanged,                       \
           &communications::respondingToPing)                                                      \
    MIRROR(int, grpcConnectionState, &communications::grpcConnectionStateChanged,                  \
           &communications::grpcConnectionState)                                                   \
    MIRROR(QString, connectedDeviceVersion, &communications::connectedDeviceVersionChanged,        \
           &communications::connectedDeviceVersion)                                                \
    MIRROR(QString, connectedDeviceSerialNumber,                                                   \
           &communications::connectedDeviceSerialNumberChanged,                                    \
           &communications::connectedDeviceSerialNumber)                                           \
    MIRROR(QString, connectedDeviceName, &communications::connectedDeviceNameChanged,              \
           &communications::connectedDeviceName)                                                   \
    MIRROR(QString, connectedDeviceIpAddress, &communications::connectedDeviceIpAddressChanged,    \
           &communications::connectedDeviceIpAddress)                                              \
    MIRROR(float, liveDataRateHz, &CommunicationsCommon::liveDataRateHzChanged, nullptr)           \
    MIRROR(float, uploadProgress, &communications::uploadProgressChanged, nullptr)                 \
    MIRROR(bool, uploadActive, &communications::uploadActiveChanged, nullptr)                      \
    MIRROR(float, connectionProgress, &communications::connectionProgressChanged, nullptr)         \
    MIRROR(QString, timeZone, &communications::timeZoneReceived, nullptr)                          \
    MIRROR(bool, deviceLocked, &communications::lockStatusReceived, nullptr)

/// A line's declarations in DevicePresenter: the read-only property, its getter, its notify
/// signal and the member that holds it, empty at first. Leaves the class in a private section.
#define LUMARET_DEVICE_MIRROR_DECLARATION(Type, name, serviceChanged, serviceRead)                 \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                           \
                                                                                                   \
public:                                                                                            \
    Type name() const { return m_##name; }                                                         \
    Q_SIGNAL void name##Changed(Type name);                                                        \
                                                                                                   \
private:                                                                                           \
    Type m_##name {};
