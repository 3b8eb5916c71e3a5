/*
 * Wires the communications service, the presenter's parts and the pages together, nearly all of it
 * in the constructor. News from the service is stored in a member through assign and reaches the
 * pages by that property's notify signal; for a property that belongs to a part, only the part's
 * signal is passed on. The order of the connections matters: the mirrors copy first, the firmware
 * checks attach after them, and the handler of the device settings follows the transfers' own.
 * Live values take a separate path, in batches, to the channel value model.
 */
#include "devicepresenter.h"

#include "communications.h"
#include "configurationpresenter.h"
#include "devicelink.h"
#include "deviceproperty.h"
#include "languagechanges.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "realtimechannelvaluesmodel.h"

#include <QDebug>
#include <QMetaMethod>
#include <QQmlPropertyMap>
#include <QStringListModel>

using DeviceProperty::assign;

// Service is deduced apart from communications because a signal may come from a base class, as
// liveDataRateHzChanged does from CommunicationsCommon. Argument is apart from T because a signal
// may pass a const reference where the member holds a value.
template<typename Service, typename Argument, typename T>
void DevicePresenter::mirror(void (Service::*serviceChanged)(Argument), T DevicePresenter::*member,
                             void (DevicePresenter::*changed)(T), T (communications::*read)() const)
{
    connect(m_comms.data(), serviceChanged, this, [this, member, changed](Argument value) {
        assign(this, this->*member, T(value), changed);
    });
    // The connection reports only later changes, so a value the service already holds is fetched
    // once here; without a getter the member stays empty until the first signal.
    if (read)
        assign(this, this->*member, (m_comms.data()->*read)(), changed);
}

// Members are built in the order the class declares them, which puts m_opener last. The transfers
// and the archives therefore get a reference to an opener not yet constructed: their constructors
// may keep it but must not use it.
DevicePresenter::DevicePresenter(QObject *parent, ConfigurationPresenter *configurationPresenter,
                                 communications *comms, FilesPresenter *filesPresenter,
                                 ChannelManager *channelManager)
    : QObject(parent), m_configurationPresenter(configurationPresenter), m_comms(comms),
      m_channelValues(new RealtimeChannelValuesModel(this)),
      m_availableTimeZones(new QStringListModel(this)), m_commands(comms, this),
      m_assets(configurationPresenter, filesPresenter),
      m_transfers(comms, configurationPresenter, filesPresenter, channelManager, m_opener),
      m_archives(configurationPresenter, filesPresenter, channelManager, m_opener, m_transfers),
      m_question(configurationPresenter, m_transfers, m_archives)
{
    registerLiveValueTypes();

    // Everything from the communications service arrives queued: it emits on its own thread.
    // The copies read it directly, which is safe only because that thread has not started.
#define LUMARET_DEVICE_MIRROR_CONNECTION(Type, name, serviceChanged, serviceRead)                  \
    mirror(serviceChanged, &DevicePresenter::m_##name, &DevicePresenter::name##Changed,            \
           static_cast<Type (communications::*)() const>(serviceRead));
    // The cast gives each nullptr in the list a getter type from which T can be deduced; a bare
    // nullptr would not compile.
    LUMARET_DEVICE_MIRRORS(LUMARET_DEVICE_MIRROR_CONNECTION)
#undef LUMARET_DEVICE_MIRROR_CONNECTION
    // Texts that stay in sight: kept as their parts, shown in the language of the moment.
    connect(m_comms, &communications::uploadMessageChanged, this,
            &DevicePresenter::setUploadMessage);
    connect(m_comms, &communications::connectionStageChanged, this,
            &DevicePresenter::setConnectionStage);
    if (LanguageChanges *languages = LanguageChanges::instance()) {
        connect(languages, &LanguageChanges::changed, this, [this] {
            // Each setter is handed its own member back: the parts stay as they are, toString runs
            // again in the new language, and the shown text follows.
            setUploadMessage(m_uploadMessageParts);
            setConnectionStage(m_connectionStageParts);
        });
    }

    // The firmware checks follow the display's version; made after the copies above, so that
    // construction runs neither.
    m_firmware.setDeviceVersion(m_connectedDeviceVersion);
    connect(this, &DevicePresenter::connectedDeviceVersionChanged, this,
            [this](const QString &version) {
                // The version goes in first, because the two checks take no argument and work from
                // what m_firmware holds.
                m_firmware.setDeviceVersion(version);
                updateAvailableFirmwareNewerThanDeviceFirmware();
                compareSupportedAndDeviceFirmwareVersions();
            });
    connect(&m_firmware, &FirmwareFit::availableChanged, this,
            &DevicePresenter::availableFirmwareVersionChanged);
    connect(&m_firmware, &FirmwareFit::availableUrlChanged, this,
            &DevicePresenter::availableFirmwareVersionUrlChanged);
    connect(&m_firmware, &FirmwareFit::availableNewerChanged, this,
            &DevicePresenter::availableFirmwareNewerThanDeviceFirmwareChanged);
    connect(&m_firmware, &FirmwareFit::supportedChanged, this,
            &DevicePresenter::supportedFirmwareVersionChanged);
    connect(&m_firmware, &FirmwareFit::mismatchChanged, this,
            &DevicePresenter::supportedFirmwareVersionMismatchChanged);
    connect(&m_firmware, &FirmwareFit::mismatchMessageChanged, this,
            &DevicePresenter::supportedFirmwareVersionMismatchMessageChanged);

    // The transfers: what the pages see of them, and what they tell the archives.
    connect(&m_transfers, &DeviceTransfers::syncChanged, this, &DevicePresenter::syncChanged);
    connect(&m_transfers, &DeviceTransfers::unsavedWorkChanged, this,
            &DevicePresenter::unsavedWorkChanged);
    connect(&m_question, &UnsavedQuestion::askingChanged, this,
            &DevicePresenter::unsavedQuestionChanged);
    connect(&m_question, &UnsavedQuestion::quitAgreed, this, &DevicePresenter::quitAgreed);
    connect(&m_transfers, &DeviceTransfers::deviceSettingsUnsavedChanged, this,
            &DevicePresenter::deviceSettingsUnsavedChanged);
    connect(&m_transfers, &DeviceTransfers::readFailureChanged, this,
            &DevicePresenter::readFailureChanged);
    connect(&m_transfers, &DeviceTransfers::preferencesUploadRequest, this,
            &DevicePresenter::preferencesUploadRequest);
    connect(&m_transfers, &DeviceTransfers::preferencesDownloadRequest, this,
            &DevicePresenter::preferencesDownloadRequest);
    // The archives are constructed with a reference to the transfers, but not the other way round,
    // so the transfers' news reaches them by signal.
    connect(&m_transfers, &DeviceTransfers::readStarted, &m_archives,
            &ConfigurationArchives::forgetSaveLocation);
    connect(&m_transfers, &DeviceTransfers::displayConfigurationArrived, &m_archives,
            &ConfigurationArchives::displayConfigurationArrived);
    // The mirror announces each change of the service's `connected`, and only those.
    connect(this, &DevicePresenter::connectedChanged, &m_transfers,
            &DeviceTransfers::connectionChanged);

    // The archives and the file being opened.
    connect(&m_archives, &ConfigurationArchives::hasSaveablePathChanged, this,
            &DevicePresenter::hasSaveablePathChanged);
    connect(&m_archives, &ConfigurationArchives::isFileContextChanged, this,
            &DevicePresenter::isFileContextChanged);
    connect(&m_archives, &ConfigurationArchives::configSaved, this,
            &DevicePresenter::configSaved);
    connect(&m_archives, &ConfigurationArchives::channelDatabaseLoaded, this,
            &DevicePresenter::channelDatabaseLoaded);
    connect(&m_opener, &ArchiveOpener::stageChanged, this, &DevicePresenter::archiveStageChanged);
    connect(&m_opener, &ArchiveOpener::progressChanged, this,
            &DevicePresenter::archiveProgressChanged);

    connect(m_configurationPresenter, &ConfigurationPresenter::justAfterMountingConfig, this,
            &DevicePresenter::configMounted);
    // Made after the transfers', so that the settings the display sent are mounted first.
    connect(m_comms, &communications::deviceConfigReceived, this,
            [this](const std::shared_ptr<api::DashDeviceConfig> &config) {
                // A null configuration leaves the extension as it was, which is empty until the
                // first real one arrives.
                if (config)
                    setFirmwareFileExtension(QStringLiteral("vxf"));
            });
    // Only the list inside the model is replaced: the property is CONSTANT, so the pages keep the
    // model object they first got.
    connect(m_comms, &communications::availableTimeZonesReceived, this,
            [this](const QStringList &zones) { m_availableTimeZones->setStringList(zones); });
    // Qt drops this connection when the service is destroyed, so setTimeZone can emit without
    // checking m_comms; the same holds for broadcastEvent and the streaming setters.
    connect(this, &DevicePresenter::setTimeZoneRequested, m_comms, &communications::setTimeZone);
    connect(this, &DevicePresenter::liveDataStreamingChanged, m_comms,
            &communications::set_liveDataStreaming);
    // The signal goes out only on a change, so the starting value is handed over once by hand;
    // setting false while it is already false would tell the service nothing.
    m_comms->set_liveDataStreaming(m_liveDataStreaming);
    connect(this, &DevicePresenter::canDataStreamingChanged, m_comms,
            &communications::set_canDataStreaming);
    m_comms->set_canDataStreaming(m_canDataStreaming);
    connect(this, &DevicePresenter::broadcastEventRequest, m_comms,
            &communications::broadcastEvent);
    connect(m_comms, &communications::eventBroadcastFinished, this,
            &DevicePresenter::eventBroadcastFinished);
    connect(m_comms, &communications::lockRequestFinished, this,
            &DevicePresenter::lockRequestFinished);
}

QString DevicePresenter::channelValueKey(TavrelId id)
{
    return RealtimeChannelValuesModel::keyOf(id);
}

QQmlPropertyMap *DevicePresenter::channelValues() const
{
    // This has to stay the same map for the presenter's whole life, since a CONSTANT property is
    // not read again by bindings.
    return m_channelValues->channelValues();
}

void DevicePresenter::configMounted(std::shared_ptr<google::protobuf::Message>)
{
    // A configuration opened after a failed read is the user's choice now.
    m_transfers.configurationMounted();
    // The slot's argument is unused. Holding the shared pointer keeps the configuration alive
    // while dash, a raw pointer, refers to it.
    const std::shared_ptr<google::protobuf::Message> config =
            m_configurationPresenter->functionConfiguration();
    // The cast gives null both for no configuration and for one of another type, and either
    // becomes "unknown"; a dash configuration with an empty product string gives an empty text
    // instead.
    const auto *dash = dynamic_cast<const api::DashFunctionConfig *>(config.get());
    const QString product =
            dash ? QString::fromStdString(dash->productstring()) : QStringLiteral("unknown");
    qInfo().noquote() << "Product String:" << product;
    setProductString(product);
}

void DevicePresenter::updateLiveChannelValues(qulonglong monotonicTimestampMs,
                                              const LiveValues &values)
{
    m_channelValues->updateChannelValues(monotonicTimestampMs, values);
    // A notice per value of a batch of thousands is only worth making for someone listening.
    static const QMetaMethod perValue = QMetaMethod::fromSignal(&DevicePresenter::channelValueChanged);
    // With nothing connected, a batch of 2,000 values ends here, the model already updated; with a
    // listener it goes on to 2,000 emissions.
    if (!isSignalConnected(perValue))
        return;
    for (const auto &[id, value] : values)
        emit channelValueChanged(id, value);
}

// ---- properties ------------------------------------------------------------------------------

bool DevicePresenter::set_liveDataStreaming(bool liveDataStreaming)
{
    if (m_liveDataStreaming == liveDataStreaming)
        return false;
    // Stored before the signal goes out, so that a listener calling the getter sees the new value.
    // Starting from false, setting true twice returns true, then false, with one signal.
    m_liveDataStreaming = liveDataStreaming;
    emit liveDataStreamingChanged(m_liveDataStreaming);
    return true;
}

bool DevicePresenter::set_canDataStreaming(bool canDataStreaming)
{
    if (m_canDataStreaming == canDataStreaming)
        return false;
    m_canDataStreaming = canDataStreaming;
    emit canDataStreamingChanged(m_canDataStreaming);
    return true;
}

void DevicePresenter::setProductString(const QString &productString)
{
    // The member starts empty, so a first mount that gives "unknown" is announced, while a second
    // one giving the same is not.
    assign(this, m_productString, productString, &DevicePresenter::productStringChanged);
}

void DevicePresenter::setFirmwareFileExtension(const QString &firmwareFileExtension)
{
    assign(this, m_firmwareFileExtension, firmwareFileExtension,
           &DevicePresenter::firmwareFileExtensionChanged);
}

void DevicePresenter::setUploadMessage(const TextParts &uploadMessage)
{
    // The parts are kept even when the text comes out the same, since the two messages may differ
    // in another language.
    m_uploadMessageParts = uploadMessage;
    assign(this, m_uploadMessage, uploadMessage.toString(), &DevicePresenter::uploadMessageChanged);
}

void DevicePresenter::setConnectionStage(const TextParts &connectionStage)
{
    // The language handler in the constructor has only these parts to build the text from again.
    m_connectionStageParts = connectionStage;
    assign(this, m_connectionStage, connectionStage.toString(),
           &DevicePresenter::connectionStageChanged);
}

#include "moc_devicepresenter.cpp"
