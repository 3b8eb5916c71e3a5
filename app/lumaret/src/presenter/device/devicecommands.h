#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class communications;

/// The commands the pages give the display (its lock, odometer, active screen, events, CAN
/// frames, ping, firmware installation and diagnostics): each is checked, then handed to the
/// communications thread, never run on the GUI thread. Part of the device presenter, which offers
/// them to the pages.
class DeviceCommands
{
    // The texts keep the device presenter's context in the catalogues: it publishes them.
    Q_DECLARE_TR_FUNCTIONS(DevicePresenter)

public:
    /// `comms` is not owned and may go first: commands given after that do nothing. An outcome
    /// the user is told of comes back through `owner`'s thread, and not at all once it is gone.
    DeviceCommands(communications *comms, QObject *owner);

    void lockDevice(const QString &lockCode);
    void unlockDevice(const QString &lockCode);
    void getLockStatus();
    void setOdometer(uint newKms, const QString &password);
    /// Broadcasts the event, then tells the user in a short notice that the display took it
    /// (`notice`), or that it did not.
    void broadcastEventWithNotice(int id, double value, const QString &notice);
    void setActiveScreen(int screenIndex);
    void sendCanMessage(const QString &device, int address, const QList<uint> &data,
                        bool testReceive);
    void ping();
    void discover();
    void downloadDebugDiagnostics();
    /// Sends the display's diagnostics bundle to the crash-report service, on a thread of its own.
    void uploadCrashReport();
    void startSoftwareUpdate(const QUrl &fileUrl);
    void startFactoryReset();

private:
    QPointer<communications> m_comms;
    QPointer<QObject> m_owner;
};
