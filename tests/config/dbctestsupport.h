/*
 * Supplies the DBC tests with channel catalogues, a text form of parsed messages and a second
 * reading of the same files by a Python script. Messages become plain string lists, built signal
 * by signal, so a mismatch shows up as a differing line. The script runs as a separate process
 * whose JSON output is returned as an object, with failures reported through an error string.
 */
#pragma once

// Helpers of the DBC tests: a catalogue of a few named channels, a readable description of parsed
// messages, and canmatrix as the independent judge.

#include "channelmanager.h"
#include "channelmanagercommon.h"
#include "messages.pb.h"

#include <memory>

#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace DbcTest {

// The path is only put together, not checked: a missing file shows up when the caller opens it.
inline QString dataFile(const QString &relative)
{
    return QStringLiteral(LUMARET_DBC_DATA) + u'/' + relative;
}

inline QStringList publicFiles()
{
    // Bare file names in name order, so a caller has to put "public/" before one when passing it
    // to dataFile(). A missing directory gives an empty list.
    return QDir(dataFile(QStringLiteral("public")))
            .entryList({ QStringLiteral("*.dbc") }, QDir::Files, QDir::Name);
}

/// The catalogue over a copy of the fixture channel database.
inline std::unique_ptr<ChannelManager> fixtureCatalogue()
{
    // Built before the copy because the manager itself says where its database belongs.
    auto manager =
            std::make_unique<ChannelManager>(QStringLiteral("display_"), QStringLiteral("en_GB"));
    // QFile::copy() refuses to overwrite, so a database left by an earlier run has to go first.
    // The result is ignored because there may be none.
    QFile::remove(manager->channelsDatabasePath());
    if (!QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), manager->channelsDatabasePath()))
        qFatal("cannot copy the channel database fixture");
    manager->loadFixedChannelsFromDatabaseFile();
    return manager;
}

/// A catalogue that knows only the channels it is given.
class FakeCatalogue : public ChannelManagerCommon
{
public:
    void add(TavrelId::Raw id, const QString &variableName, const QString &units)
    {
        // Adding an id again replaces its earlier entry.
        m_channels.insert(id, { variableName, units });
    }

    // An id that was not added gives an empty string, here and for the units.
    QString name(TavrelId::Raw id) const override { return m_channels.value(id).first; }
    QString variableName(TavrelId::Raw id) const override { return m_channels.value(id).first; }
    QString units(TavrelId::Raw id) const override { return m_channels.value(id).second; }
    QString displayValue(TavrelId::Raw, const QVariant &value, bool) const override
    {
        return value.toString();
    }
    int decPlaces(TavrelId::Raw) const override { return 0; }
    // Raw and displayed values are the same number, so no scaling can hide a wrong factor or
    // offset.
    double value(TavrelId::Raw, double rawValue) const override { return rawValue; }
    double rawValue(TavrelId::Raw, double value) const override { return value; }
    int accessLevel(TavrelId::Raw) const override { return 0; }
    QByteArray getPreferencesDatabaseAsBytes() const override { return {}; }
    void setPreferencesDatabaseFromBytes(const QByteArray &) override { }
    bool exportEnabled(TavrelId::Raw) const override { return false; }

private:
    // The variable name first, the units second.
    QHash<TavrelId::Raw, std::pair<QString, QString>> m_channels;
};

inline QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

/// "id name length" per message and, indented, "name start|length order+sign (factor,offset)
/// "unit"" per signal, a bound signal named by "#" and its channel id.
inline QString describe(const api::SignalConfig &signal)
{
    // Channel id 0 counts as unbound, and the signal then goes by its DBC name.
    const QString name = signal.channelid() ? QStringLiteral("#%1").arg(signal.channelid())
                                            : text(signal.dbcsignalname());
    // An unsigned little-endian signal Temp at bit 8, 16 bits long, factor 0.1, offset -40, reads:
    // Temp 8|16 LE+ (0.1,-40) "degC", after two spaces. Fifteen significant digits print 0.1 as
    // such, without the binary rounding error.
    return QStringLiteral("  %1 %2|%3 %4%5 (%6,%7) \"%8\"")
            .arg(name)
            .arg(signal.bitstart())
            .arg(signal.length())
            .arg(signal.endianness() == api::BigEndian ? "BE" : "LE")
            .arg(signal.issigned() ? '-' : '+')
            .arg(signal.factor(), 0, 'g', 15)
            .arg(signal.offset(), 0, 'g', 15)
            .arg(text(signal.dbcunits()));
}

// The length is a parameter, so a message type needs only canid(), name() and signalconfigs().
template<typename Message>
QStringList describe(const Message &message, int length)
{
    QStringList lines { QStringLiteral("%1 %2 %3")
                                .arg(quint32(message.canid()))
                                .arg(text(message.name()))
                                .arg(length) };
    for (const api::SignalConfig &signal : message.signalconfigs())
        lines << describe(signal);
    return lines;
}

// Messages and signals keep their given order, so comparing two descriptions compares the order
// too.
inline QStringList describe(const QList<api::CanTxConfig> &messages)
{
    QStringList lines;
    for (const api::CanTxConfig &message : messages)
        lines << describe(message, message.length());
    return lines;
}

/// Runs the canmatrix judge; its standard output, or empty with the reason in `error`.
inline QByteArray runJudge(const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(QStringLiteral(SYSTEM_PYTHON),
                  QStringList { QStringLiteral(CANMATRIX_JUDGE) } + arguments);
    // Waits up to two minutes. The wait also fails when Python cannot be started, and the exit
    // status is looked at only once the process has finished.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QStringLiteral("canmatrix judge failed: ") +
                QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return process.readAllStandardOutput();
}

/// What canmatrix reads in each file, keyed by the path given.
inline QJsonObject canmatrixReading(const QStringList &files, QString *error)
{
    // The error string is written only on failure, so the caller should pass it in empty.
    const QByteArray output = runJudge(QStringList { QStringLiteral("read") } + files, error);
    if (output.isEmpty())
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(output, &parseError);
    // After a parse error the document is null, and its object below is empty.
    if (parseError.error != QJsonParseError::NoError)
        *error = QStringLiteral("canmatrix output is no JSON: ") + parseError.errorString();
    return document.object();
}

}
