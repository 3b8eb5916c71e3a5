/*
 * Repairs a configuration document around its mounting and keeps the legacy CAN message lists
 * ordered by group name. The steps run just before mounting change the document that the signal
 * hands them, and the rest ask the presenter for its current one. Both do nothing when the
 * document is not an api::DashFunctionConfig. After mounting and on later edits, the group names
 * of all buses are gathered into one cached list and announced, and an edit to a legacy list also
 * sorts that list. Sorting reports whether it changed anything, and that answer decides whether
 * the views are notified.
 */
#include "configurationextensions.h"

#include "configurationpresenter.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "tavrelid.h"

#include <algorithm>
#include <set>
#include <string>

#include <QDebug>
#include <QRegularExpression>

using google::protobuf::Message;

namespace {

// Null when the document is null or of another message type, so callers test the result first. The
// pointer is only borrowed and does not keep the document alive.
api::DashFunctionConfig *functionConfig(const std::shared_ptr<Message> &document)
{
    return dynamic_cast<api::DashFunctionConfig *>(document.get());
}

// Group names in byte order of their UTF-8 text, the empty name after every other.
bool groupNameLess(const std::string &a, const std::string &b)
{
    // Two empty names compare as equal, which the sort algorithms need from a strict ordering.
    // "Zed" comes before "", and "" never comes before anything.
    if (a.empty() || b.empty())
        return !a.empty() && b.empty();
    return a < b; // std::string compares its bytes as unsigned
}

// Takes pointers because the lists are sorted through pointer_begin(), which moves the pointers in
// the list and not the messages themselves.
template<typename Config>
bool groupOrderLess(const Config *a, const Config *b)
{
    return groupNameLess(a->groupname_obsolete(), b->groupname_obsolete());
}

// Keeps the elements that `keep` accepts, in their order.
template<typename Element, typename Keep>
void retain(google::protobuf::RepeatedPtrField<Element> *list, Keep keep)
{
    int kept = 0;
    // Calls `keep` once per element, in the original order, which a predicate with a memory of
    // earlier elements depends on. With A, B, C and B refused, C is swapped into place 1, giving
    // A, C, B, and the tail from 2 is deleted.
    for (int i = 0; i < list->size(); ++i) {
        if (!keep(list->Get(i)))
            continue;
        if (kept != i)
            list->SwapElements(kept, i);
        ++kept;
    }
    list->DeleteSubrange(kept, list->size() - kept);
}

// One message group per distinct legacy group name, in byte order with the empty name first.
template<typename Config, typename Group>
void groupLegacyMessages(const google::protobuf::RepeatedPtrField<Config> &messages,
                         google::protobuf::RepeatedPtrField<Group> *groups)
{
    std::set<std::string> names;
    for (const Config &message : messages)
        names.insert(message.groupname_obsolete());
    // Goes over the messages once per name, so each group keeps its messages in list order. Groups
    // "B", "A", "B" become A with the second message and B with the first and third. The messages
    // are copied, and an empty list makes no group.
    for (const std::string &name : names) {
        Group *group = groups->Add();
        group->set_name(name);
        for (const Config &message : messages) {
            if (message.groupname_obsolete() == name)
                *group->add_configs() = message;
        }
    }
}

struct SummaryEntry
{
    const char *name;
    const char *subnamePath;
    quint32 statusChannelId;
};

void setBusGroup(api::BusGroup *group, const char *name, const QList<SummaryEntry> &entries)
{
    group->set_name(name);
    // Cleared before filling, so that mounting the same document again does not pile up entries.
    group->clear_bussummary();
    for (const SummaryEntry &entry : entries) {
        api::BusSummary *summary = group->add_bussummary();
        summary->set_name(entry.name);
        summary->set_subnamepath(entry.subnamePath);
        summary->set_statuschannelid(entry.statusChannelId);
        summary->set_icon(std::string());
    }
}

// "Volt Input 1".. or "Freq Input 1".., one per input, with the activity channel of each.
void setInputGroup(api::BusGroup *group, const char *name, const char *entryName, int inputs,
                   quint16 activityBaseId)
{
    group->set_name(name);
    group->clear_bussummary();
    for (int n = 1; n <= inputs; ++n) {
        api::BusSummary *summary = group->add_bussummary();
        summary->set_name(QString::fromLatin1(entryName).arg(n).toStdString());
        summary->set_subnamepath(std::string());
        // The index is a single byte: input 1 gives 1, input 255 gives 255, input 256 gives 0.
        summary->set_statuschannelid(TavrelId::make(activityBaseId, quint8(n % 256), true).raw());
        summary->set_icon(std::string());
    }
}

}

ConfigurationExtensions::ConfigurationExtensions(ConfigurationPresenter *presenter, QObject *parent)
    : QObject(parent), m_presenter(presenter)
{
    // The root must exist by now, since the connections below are made on it directly.
    ConfigRoot *root = presenter->root();
    connect(root, &ConfigRoot::endInsertRows, this,
            &ConfigurationExtensions::checkCanBusMessageChanges);
    connect(root, &ConfigRoot::endRemoveRows, this,
            &ConfigurationExtensions::checkCanBusMessageChanges);
    connect(root, &ConfigRoot::dataChanged, this,
            &ConfigurationExtensions::checkCanBusMessageChanges);
    connect(root, &ConfigRoot::messageChanged, this,
            &ConfigurationExtensions::sortAllCanBusMessages);
    // Slots called directly run in the order they were connected, so the hardware defaults come
    // first and the later steps before mounting see at least four buses.
    connect(presenter, &ConfigurationPresenter::justBeforeMountingConfig, this,
            &ConfigurationExtensions::applyHardwareDefaults);
    connect(presenter, &ConfigurationPresenter::justAfterMountingConfig, this,
            &ConfigurationExtensions::updateCanMessageGroupNames);
    connect(presenter, &ConfigurationPresenter::justBeforeMountingConfig, this,
            &ConfigurationExtensions::migrateObsoleteGroups);
    connect(presenter, &ConfigurationPresenter::justBeforeMountingConfig, this,
            &ConfigurationExtensions::removeInvalidUserChannels);
    connect(presenter, &ConfigurationPresenter::justBeforeMountingConfig, this,
            &ConfigurationExtensions::deduplicateLoggerChannels);
}

ConfigurationExtensions::~ConfigurationExtensions() = default;

QStringList ConfigurationExtensions::canMessageGroupNames() const
{
    return m_canMessageGroupNames;
}

// ---- the fix-ups at mount --------------------------------------------------------------------

void ConfigurationExtensions::applyHardwareDefaults(std::shared_ptr<Message> document)
{
    api::DashFunctionConfig *config = functionConfig(document);
    if (!config)
        return;

    // The display's four CAN interfaces, whatever the document says of them.
    while (config->canbuses_size() < 4)
        config->add_canbuses();
    // Buses beyond the fourth are left alone. A name that merely repeats the bus's own interface
    // is cleared: "can0" on bus 0 goes, while "can1" on bus 0 stays.
    for (int i = 0; i < 4; ++i) {
        api::CanBus *bus = config->mutable_canbuses(i);
        const std::string interfaceName = "can" + std::to_string(i);
        if (bus->name() == interfaceName)
            bus->clear_name();
        bus->set_address(interfaceName);
        bus->set_type(i < 2 ? api::Socket : api::Proto);
    }

    // Called for its effect: it creates the serial section when absent and leaves an existing one
    // as it is.
    config->mutable_serial();

    api::SystemSummary *summary = config->mutable_systemsummary();
    // The groups are addressed by fixed position, 0 to 5, so all six must exist before they are
    // filled. Any groups after them are kept.
    while (summary->busgroups_size() < 6)
        summary->add_busgroups();
    setBusGroup(summary->mutable_busgroups(0), "CAN",
                { { "CAN 1", "canbuses[0].name", 16845480 },
                  { "CAN 2", "canbuses[1].name", 16911016 },
                  { "CAN 3", "canbuses[2].name", 16976552 },
                  { "CAN 4", "canbuses[3].name", 17042088 } });
    setBusGroup(summary->mutable_busgroups(1), "LIN", { { "LIN 0", "", 16781004 } });
    setBusGroup(summary->mutable_busgroups(2), "Serial", { { "Serial 0", "", 16845483 } });
    setBusGroup(summary->mutable_busgroups(3), "Ethernet",
                { { "Simulator", "", 16845485 }, { "ECU", "", 16911021 } });
    // Read without creating the analog section.
    const api::AnalogConfig &analog = config->analog();
    // One entry per configured input at the time of this call. Without an analog section the
    // default instance is read, whose lists are empty, and the group ends up empty.
    setInputGroup(summary->mutable_busgroups(4), "Volt Inputs", "Volt Input %1",
                  analog.voltageconfigs_size(), 0x0AA9);
    setInputGroup(summary->mutable_busgroups(5), "Freq Inputs", "Freq Input %1",
                  analog.frequencyconfigs_size(), 0x0AAA);

    for (api::ScreenConfig &screen : *config->mutable_screens()->mutable_screenconfigs()) {
        for (api::GaugeConfig &gauge : *screen.mutable_gaugeconfigs()) {
            gauge.mutable_croppedcircularimageconfig();
            // Zero counts as not set, so a gauge stored with opacity 0 is fully opaque after
            // mounting; 1 is kept.
            if (gauge.opacity() == 0)
                gauge.set_opacity(100);
        }
    }
}

void ConfigurationExtensions::migrateObsoleteGroups(std::shared_ptr<Message> document)
{
    api::DashFunctionConfig *config = functionConfig(document);
    if (!config)
        return;

    // The legacy lists stay as they are; a bus with any group was migrated before.
    for (api::CanBus &bus : *config->mutable_canbuses()) {
        // Groups in either direction are enough to skip the bus. Since the legacy lists are not
        // cleared, mounting again without this test would append the same groups a second time.
        if (bus.receivegroups_size() > 0 || bus.transmitgroups_size() > 0)
            continue;
        groupLegacyMessages(bus.receivemessages_obsolete(), bus.mutable_receivegroups());
        groupLegacyMessages(bus.transmitmessages_obsolete(), bus.mutable_transmitgroups());
    }

    api::ConditionTypes *types = config->mutable_conditions()->mutable_conditiontypes();
    // Leaves the whole method, so a step that must also run for documents with condition groups
    // belongs above this line.
    if (types->groups_size() > 0)
        return;
    // Added even when there are no events to move, so the next mount finds a group and stops
    // above.
    api::ConditionGroup *group = types->add_groups();
    group->set_name("Default Events Group");
    const int count = types->dynamicevents_obselete_size();
    for (const api::ConditionSet &event : types->dynamicevents_obselete())
        *group->add_conditionsets() = event;
    // Unlike the CAN lists, the old events are removed, so the copying and the count must come
    // before this.
    types->clear_dynamicevents_obselete();
    qInfo().noquote() << QStringLiteral("Moved %1 events into default group.").arg(count);
}

void ConfigurationExtensions::removeInvalidUserChannels(std::shared_ptr<Message> document)
{
    api::DashFunctionConfig *config = functionConfig(document);
    if (!config)
        return;
    api::Channels *channels = config->mutable_userchannels();
    // Used for both lists below; each removed entry is logged once, because retain asks about each
    // element once.
    const auto isUser = [](const api::ChannelProperties &channel) {
        if (TavrelId(channel.id()).isUser())
            return true;
        qInfo() << "Removing invalid user channel" << TavrelId(channel.id());
        return false;
    };
    retain(channels->mutable_channels(), isUser);
    retain(channels->mutable_events(), isUser);
}

void ConfigurationExtensions::deduplicateLoggerChannels(std::shared_ptr<Message> document)
{
    api::DashFunctionConfig *config = functionConfig(document);
    // Tested through the const accessors first, because mutable_logging() would create an empty
    // logging section in a document that has none.
    if (!config || !config->has_logging() || config->logging().groups_size() == 0)
        return;
    for (api::LogGroup &group : *config->mutable_logging()->mutable_groups()) {
        // A new set for each group: a channel may appear in several groups, but once in each. Ids
        // 7, 9, 7 become 7, 9, the first occurrence staying.
        std::set<quint32> seen;
        retain(group.mutable_channels(), [&](const api::LoggedChannel &channel) {
            if (seen.insert(channel.channelid()).second)
                return true;
            qInfo().noquote() << "deduplicateLoggerChannels: removing duplicate channel"
                    << channel.channelid() << "from logging group"
                    << QString::fromStdString(group.name());
            return false;
        });
    }
}

// ---- the legacy CAN message lists ------------------------------------------------------------

bool ConfigurationExtensions::sortCanBusMessages(int busIndex, bool isTxNotRx)
{
    // True only when the order really changed; a missing configuration, a bus index out of range
    // and a list already in order all give false. Positions in the list found before a true result
    // may no longer fit.
    api::DashFunctionConfig *config = functionConfig(m_presenter->functionConfiguration());
    if (!config || busIndex < 0 || busIndex >= config->canbuses_size())
        return false;
    api::CanBus *bus = config->mutable_canbuses(busIndex);
    // Stable, so that messages of one group keep their order from mount to mount.
    if (isTxNotRx) {
        auto *list = bus->mutable_transmitmessages_obsolete();
        if (std::is_sorted(list->pointer_begin(), list->pointer_end(),
                           groupOrderLess<api::CanTxConfig>))
            return false;
        std::stable_sort(list->pointer_begin(), list->pointer_end(),
                         groupOrderLess<api::CanTxConfig>);
    } else {
        auto *list = bus->mutable_receivemessages_obsolete();
        if (std::is_sorted(list->pointer_begin(), list->pointer_end(),
                           groupOrderLess<api::CanRxConfig>))
            return false;
        std::stable_sort(list->pointer_begin(), list->pointer_end(),
                         groupOrderLess<api::CanRxConfig>);
    }
    return true;
}

void ConfigurationExtensions::sortAllCanBusMessages()
{
    api::DashFunctionConfig *config = functionConfig(m_presenter->functionConfiguration());
    const int buses = config ? config->canbuses_size() : 0;
    // The results are ignored: no data change is notified for the single lists here, only the
    // group names are announced afterwards.
    for (int i = 0; i < buses; ++i) {
        sortCanBusMessages(i, true);
        sortCanBusMessages(i, false);
    }
    updateCanMessageGroupNames();
}

void ConfigurationExtensions::updateCanMessageGroupNames()
{
    const api::DashFunctionConfig *config =
            functionConfig(m_presenter->functionConfiguration());
    // Without a configuration the previous names stay and no signal is sent.
    if (!config)
        return;
    std::set<std::string> names;
    for (const api::CanBus &bus : config->canbuses()) {
        for (const api::CanRxConfig &message : bus.receivemessages_obsolete())
            names.insert(message.groupname_obsolete());
        for (const api::CanTxConfig &message : bus.transmitmessages_obsolete())
            names.insert(message.groupname_obsolete());
    }
    std::vector<std::string> ordered(names.cbegin(), names.cend());
    // The set holds the empty name first, and this moves it to the end: "", "A", "B" becomes "A",
    // "B", "".
    std::stable_sort(ordered.begin(), ordered.end(), groupNameLess);
    m_canMessageGroupNames.clear();
    for (const std::string &name : ordered)
        m_canMessageGroupNames.append(QString::fromStdString(name));
    // Names that differ in bytes can become the same QString when they hold invalid UTF-8.
    m_canMessageGroupNames.removeDuplicates();
    // Sent on every update, even when the names are the same as before.
    emit canMessageGroupNamesChanged(m_canMessageGroupNames);
}

void ConfigurationExtensions::checkCanBusMessageChanges(const QString &path)
{
    static const QRegularExpression legacyList(
            QStringLiteral(R"(\[([\-0-9]+)\]\.(transmitMessages|receiveMessages).*)"));
    const QString busList = QStringLiteral("canBuses");
    // For "canBuses[2].receiveMessages_OBSOLETE[5].name" the expression captures "2" and
    // "receiveMessages". A path such as "canBuses[2].name" does not match and is ignored.
    if (!path.startsWith(busList))
        return;
    QString rest = path;
    rest.remove(busList);
    const QRegularExpressionMatch match = legacyList.match(rest);
    if (!match.hasMatch())
        return;
    // Done before the index is looked at, so the names are refreshed even when the captured text
    // is no number. An index of -1 does parse, and sortCanBusMessages turns it down.
    updateCanMessageGroupNames();
    bool isNumber = false;
    const int busIndex = match.captured(1).toInt(&isNumber);
    if (!isNumber)
        return;
    const bool isTxNotRx = match.captured(2) == QLatin1String("transmitMessages");
    // This also ends the cycle: the path notified below matches the expression above, so if it
    // comes back through dataChanged, the list is already sorted and nothing more is sent.
    if (!sortCanBusMessages(busIndex, isTxNotRx))
        return;
    // The list's own name, so that the views of the list learn of the new order.
    const QString listName = isTxNotRx ? QStringLiteral("transmitMessages_OBSOLETE")
                                       : QStringLiteral("receiveMessages_OBSOLETE");
    m_presenter->notifyDataChanged(m_presenter->root(),
                                   QStringLiteral("%1[%2].%3").arg(busList).arg(busIndex).arg(listName));
}

int ConfigurationExtensions::indexOfCanBusMessage(int busIndex, bool isTxNotRx,
                                                  const QString &groupName, const QString &name)
{
    const api::DashFunctionConfig *config =
            functionConfig(m_presenter->functionConfiguration());
    if (!config || busIndex < 0 || busIndex >= config->canbuses_size())
        return -1;
    const api::CanBus &bus = config->canbuses(busIndex);
    const std::string group = groupName.toStdString();
    const std::string message = name.toStdString();
    // Generic because the two lists hold different message types. The first message with both the
    // group and the name wins, and -1 means there is none; the position holds only until the list
    // is next changed or sorted.
    const auto find = [&](const auto &list) {
        for (int i = 0; i < list.size(); ++i) {
            if (list.Get(i).groupname_obsolete() == group && list.Get(i).name() == message)
                return i;
        }
        return -1;
    };
    return isTxNotRx ? find(bus.transmitmessages_obsolete()) : find(bus.receivemessages_obsolete());
}

#include "moc_configurationextensions.cpp"
