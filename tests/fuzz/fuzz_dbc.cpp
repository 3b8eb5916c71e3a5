// Feeds arbitrary bytes to the DBC reader as a file's content. Aborts when the byte-level reader
// and the regular expressions it stands for read the bytes differently, when a name read is not
// a DBC word or a unit holds a double quote, when the enumerations break their numbering, or when
// writing what was read and reading it back does not settle after one round (the writer's text
// must be a fixed point of reading and writing).

#include "dbcexport.h"
#include "dbcimport.h"
#include "dbcreference.h"
#include "fuzzing.h"
#include "messages.pb.h"

#include <cstdint>
#include <cstdlib>
#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

#include <QBuffer>

using Fuzz::check;
using Fuzz::dropMessage;

namespace {

bool isWord(const std::string &text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                (c >= '0' && c <= '9') || c == '_';
        if (!word)
            return false;
    }
    return true;
}

// The bytes as a file opened in text mode.
class Device : public QBuffer
{
public:
    explicit Device(const QByteArray &bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Text);
    }
};

QList<api::CanTxConfig> read(const QByteArray &bytes)
{
    Device device(bytes);
    return parseDbcMessages(device, nullptr);
}

bool same(const QList<api::CanTxConfig> &ours, const QList<api::CanTxConfig> &reference)
{
    google::protobuf::util::DefaultFieldComparator comparator;
    comparator.set_treat_nan_as_equal(true);
    google::protobuf::util::MessageDifferencer differencer;
    differencer.set_field_comparator(&comparator);
    if (ours.size() != reference.size())
        return false;
    for (qsizetype i = 0; i < ours.size(); ++i) {
        if (!differencer.Compare(ours[i], reference[i]))
            return false;
    }
    return true;
}

QByteArray written(const QList<api::CanTxConfig> &messages)
{
    api::CanTxMessageGroup group;
    for (const api::CanTxConfig &message : messages)
        *group.add_configs() = message;
    return dbcTextOfGroup(group, nullptr);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool quiet = [] {
        qInstallMessageHandler(dropMessage);
        return true;
    }();
    (void)quiet;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QList<api::CanTxConfig> messages = read(bytes);
    Device referenceDevice(bytes);
    check(same(messages, DbcReference::messages(referenceDevice)));
    for (const api::CanTxConfig &message : messages) {
        check(isWord(message.name()));
        for (const api::SignalConfig &signal : message.signalconfigs()) {
            check(isWord(signal.dbcsignalname()));
            check(signal.dbcunits().find('"') == std::string::npos);
        }
    }

    const QByteArray first = written(messages);
    const QByteArray second = written(read(first));
    check(written(read(second)) == second);

    Device enumDevice(bytes);
    const quint32 firstId = size > 0 ? quint32(data[0]) << 24 : 1u;
    const std::shared_ptr<api::UserEnums> imported = importUserEnumsFromDbc(enumDevice, firstId);
    const api::UserEnums &enums = *imported;
    Device tableDevice(bytes);
    const auto tables = DbcReference::valueTables(tableDevice);
    check(enums.enums_size() == tables.size());
    for (int i = 0; i < enums.enums_size(); ++i) {
        const api::UserEnum &userEnum = enums.enums(i);
        check(userEnum.id() == firstId + quint32(i));
        check(isWord(userEnum.name()));
        check(userEnum.name() == tables[i].first.toStdString());
        check(userEnum.values_size() == tables[i].second.size());
        for (int v = 0; v < userEnum.values_size(); ++v) {
            check(userEnum.values(v).value() == tables[i].second[v].first);
            // As bytes: a text decoded from UTF-8 loses a leading byte-order mark.
            check(userEnum.values(v).name() == tables[i].second[v].second.toStdString());
        }
    }
    return 0;
}
