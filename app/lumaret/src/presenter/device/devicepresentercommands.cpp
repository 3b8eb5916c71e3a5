// The device presenter's firmware checks and its commands to the display.
#include "devicepresenter.h"

#include "buildflags.h"
#include "communications.h"
#include "crashreporter.h"
#include "deviceproperty.h"
#include "displaytouser.h"
#include "filespresenter.h"
#include "toastmanager.h"
#include "versionstrings.h"
#include "webbrowser.h"

#include <QCoreApplication>
#include <QDebug>

using DeviceProperty::assign;

// ---- firmware --------------------------------------------------------------------------------

int DevicePresenter::deviceVersionLeadingNumber() const
{
    const QString version = m_connectedDeviceVersion.trimmed();
    return version.section(QLatin1Char('.'), 0, 0).toInt();
}

void DevicePresenter::compareSupportedAndDeviceFirmwareVersions()
{
    const QString device = m_connectedDeviceVersion.trimmed();
    const QString &supported = m_supportedFirmwareVersion;
    bool mismatch = false;
    QString message;
    if (BuildFlags::betaBuild) {
        // A beta build runs against whatever firmware the display has.
    } else if (deviceVersionLeadingNumber() >= 10) {
        mismatch = true;
        message = tr("Device firmware uses an old version format (%1).\nPlease update the "
                     "device firmware to version %2 or later.")
                          .arg(device, supported);
    } else if (isSameMajorMinorVersion(device, supported)) {
        message = tr("Device firmware version is fully supported.");
    } else {
        mismatch = true;
        message = tr("Device firmware version (%1) does not match the required version "
                     "%2.\nPlease install compatible versions of device firmware and Lumaret.")
                          .arg(device, supported);
    }
    assign(this, m_supportedFirmwareVersionMismatch, mismatch,
           &DevicePresenter::supportedFirmwareVersionMismatchChanged);
    assign(this, m_supportedFirmwareVersionMismatchMessage, message,
           &DevicePresenter::supportedFirmwareVersionMismatchMessageChanged);
}

void DevicePresenter::updateAvailableFirmwareNewerThanDeviceFirmware()
{
    const bool before = m_availableFirmwareNewerThanDeviceFirmware;
    const QString &available = m_availableFirmwareVersion;
    bool newer = false;
    if (available.isEmpty() || m_connectedDeviceVersion.isEmpty())
        newer = false;
    else if (deviceVersionLeadingNumber() >= 10)
        newer = true; // any firmware replaces the old version scheme
    else
        newer = isVersionNewer(available, m_connectedDeviceVersion);
    assign(this, m_availableFirmwareNewerThanDeviceFirmware, newer,
           &DevicePresenter::availableFirmwareNewerThanDeviceFirmwareChanged);
    if (!before && newer)
        ToastManager::instance()->show(tr("Firmware update available: %1").arg(available),
                                       ToastManager::Info, 6000);
}

void DevicePresenter::setNewFirmwareReadyForInstall(const QString &version,
                                                    const QString &filenamePath)
{
    assign(this, m_availableFirmwareVersion, version,
           &DevicePresenter::availableFirmwareVersionChanged);
    assign(this, m_availableFirmwareVersionUrl, QUrl::fromLocalFile(filenamePath),
           &DevicePresenter::availableFirmwareVersionUrlChanged);
    updateAvailableFirmwareNewerThanDeviceFirmware();
}

void DevicePresenter::startSoftwareUpdate(const QUrl &fileUrl)
{
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(presenterDevice) << "starting software update:" << fileUrl;
    // Handed to the communications thread, which runs the upload.
    m_comms->sendSoftwareUpdate(fileUrl.toLocalFile());
}

void DevicePresenter::startFactoryReset()
{
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(presenterDevice) << "starting factory reset";
    m_comms->sendSoftwareUpdate(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/factory.swu"));
}

// ---- commands --------------------------------------------------------------------------------

void DevicePresenter::lockDevice(const QString &lockCode)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data(), lockCode] { comms->lockDevice(lockCode); },
            Qt::AutoConnection);
}

void DevicePresenter::unlockDevice(const QString &lockCode)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data(), lockCode] { comms->unlockDevice(lockCode); },
            Qt::AutoConnection);
}

void DevicePresenter::getLockStatus()
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms, [comms = m_comms.data()] { comms->getLockStatus(); }, Qt::AutoConnection);
}

void DevicePresenter::setOdometer(uint newKms, const QString &password)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), newKms, password] { comms->setOdometer(newKms, password); },
            Qt::AutoConnection);
}

void DevicePresenter::setTimeZone(const QString &timeZone)
{
    emit setTimeZoneRequested(timeZone);
}

void DevicePresenter::broadcastEvent(int id, double value)
{
    emit broadcastEventRequest(id, value);
}

void DevicePresenter::broadcastEventWithNotice(int id, double value, const QString &notice)
{
    QMetaObject::invokeMethod(
            m_comms,
            [comms = m_comms.data(), id, value, notice] {
                const bool taken = comms->broadcastEvent(id, value);
                QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [taken, notice] {
                            if (taken)
                                ToastManager::instance()->show(notice, ToastManager::Success, 3000);
                            else
                                qCWarning(displayToUser).noquote()
                                        << tr("The display did not answer; nothing was done.");
                        },
                        Qt::QueuedConnection);
            },
            Qt::AutoConnection);
}

void DevicePresenter::setActiveScreen(int screen_index)
{
    qCInfo(presenterDevice) << "Setting active screen:" << screen_index;
    if (screen_index < 0 || !serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(m_comms, "setActiveScreen", Qt::AutoConnection,
                              Q_ARG(int, screen_index));
}

void DevicePresenter::sendCanMessage(const QString &device, int address, const QList<uint> &data,
                                     bool testReceive)
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(m_comms, "sendCanMessage", Qt::QueuedConnection,
                              Q_ARG(QString, device), Q_ARG(int, address),
                              Q_ARG(QList<uint>, data), Q_ARG(bool, testReceive));
}

void DevicePresenter::sendCanMessage(const QString &device, int address, const QList<uint> &data)
{
    sendCanMessage(device, address, data, false);
}

void DevicePresenter::ping()
{
    if (!serviceAvailable("request dropped"))
        return;
    QMetaObject::invokeMethod(m_comms, "ping", Qt::QueuedConnection);
}

void DevicePresenter::discover()
{
    if (!serviceAvailable("request dropped"))
        return;
    // The service has no such method; the request is dropped.
    QMetaObject::invokeMethod(m_comms, "discover", Qt::QueuedConnection);
}

void DevicePresenter::downloadDebugDiagnostics()
{
    if (!serviceAvailable("request dropped"))
        return;
    WebBrowser::open(QUrl(m_comms->getMonitorHost() + QStringLiteral("/diag")),
                     tr("the display's debug file"));
}

void DevicePresenter::uploadCrashReport()
{
    if (!serviceAvailable("request dropped"))
        return;
    qCInfo(displayToUser).noquote() << tr("Uploading crash report...");
    CrashReporter::send(m_comms->getMonitorHost() + QStringLiteral("/diag"), QString());
}

void DevicePresenter::deleteConfigImageFile(const QString &fileName)
{
    m_filesPresenter->deleteAssetsFile(fileName);
}

void DevicePresenter::deleteImageLibraryFile(const QString &fileName)
{
    m_filesPresenter->deleteLibraryFile(fileName);
}
