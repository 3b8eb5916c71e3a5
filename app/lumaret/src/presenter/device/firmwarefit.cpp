/*
 * Holds the display's, the supported and the downloaded firmware versions and derives two results
 * from them: whether display and application match, with a message, and whether the download is
 * newer. Storing the display's or the supported version recomputes nothing, so compare() has to
 * follow either, and updateAvailableNewer() a new display version. Only setAvailable() refreshes
 * its own result.
 */
#include "firmwarefit.h"

#include "buildflags.h"
#include "deviceproperty.h"
#include "toastmanager.h"
#include "versionstrings.h"

#include <QCoreApplication>

using DeviceProperty::assign;

// The toast keeps the device presenter's context in the catalogues: it publishes it. The firmware
// messages stay in English in every language.

FirmwareFit::FirmwareFit(QObject *parent) : QObject(parent)
{
}

// Takes the text before the first dot: "12.3" gives 12. An empty or non-numeric version gives 0,
// as toInt() does on failure, and so counts as the new scheme.
int FirmwareFit::deviceVersionLeadingNumber() const
{
    const QString version = m_deviceVersion.trimmed();
    return version.section(QLatin1Char('.'), 0, 0).toInt();
}

void FirmwareFit::setSupported(const QString &version)
{
    assign(this, m_supported, version, &FirmwareFit::supportedChanged);
}

void FirmwareFit::compare()
{
    const QString device = m_deviceVersion.trimmed();
    const QString &supported = m_supported;
    bool mismatch = false;
    QString message;
    if (BuildFlags::betaBuild) {
        // A beta build runs against whatever firmware the display has.
    } else if (deviceVersionLeadingNumber() >= 10) {
        mismatch = true;
        message = QStringLiteral("Device firmware uses an old version format (") + device +
                QStringLiteral(").\nPlease update the device firmware to version ") + supported +
                QStringLiteral(" or later.");
    } else if (isSameMajorMinorVersion(device, supported)) {
        message = QStringLiteral("Device firmware version is fully supported.");
    } else {
        mismatch = true;
        static const char advice[] =
                ".\nPlease install compatible versions of device firmware and Lumaret.";
        message = QStringLiteral("Device firmware version (") + device +
                QStringLiteral(") does not match the required version ") + supported +
                QLatin1String(advice);
    }
    // Set on every path, so a beta build clears an earlier mismatch and its message. A full match
    // leaves a message too: its presence alone signals no mismatch.
    assign(this, m_mismatch, mismatch, &FirmwareFit::mismatchChanged);
    assign(this, m_mismatchMessage, message, &FirmwareFit::mismatchMessageChanged);
}

void FirmwareFit::updateAvailableNewer()
{
    // Read before the assignment below overwrites it: the toast appears only on the change from
    // false to true, so a second newer download in a row shows none.
    const bool before = m_availableNewer;
    const QString &available = m_available;
    bool newer = false;
    // With either version unknown nothing counts as newer, which also lets the toast appear again
    // later.
    if (available.isEmpty() || m_deviceVersion.isEmpty())
        newer = false;
    else if (deviceVersionLeadingNumber() >= 10)
        newer = true; // any firmware replaces the old version scheme
    else
        newer = isVersionNewer(available, m_deviceVersion);
    assign(this, m_availableNewer, newer, &FirmwareFit::availableNewerChanged);
    if (!before && newer)
        ToastManager::instance()->show(
                QCoreApplication::translate("DevicePresenter", "Firmware update available: %1")
                        .arg(available),
                ToastManager::Info, 6000);
}

void FirmwareFit::setAvailable(const QString &version, const QString &filenamePath)
{
    assign(this, m_available, version, &FirmwareFit::availableChanged);
    assign(this, m_availableUrl, QUrl::fromLocalFile(filenamePath),
           &FirmwareFit::availableUrlChanged);
    // Runs last because it reads the version just stored.
    updateAvailableNewer();
}

#include "moc_firmwarefit.cpp"
