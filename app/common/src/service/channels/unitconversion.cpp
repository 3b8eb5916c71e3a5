/*
 * Reads units and unit conversions from the database into hash tables and answers lookups from
 * those tables alone, without further queries. Conversions are keyed by the ordered pair of source
 * and target id, and a second table lists the targets of each source, filled from the same rows so
 * that the two agree. Each loader builds its tables aside and swaps them in at the end, so a query
 * that fails to run leaves the earlier contents in place. Until a load has succeeded, lookups find
 * nothing.
 */
#include "unitconversion.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

UnitConversion::~UnitConversion() = default;

bool UnitConversion::load(const QSqlDatabase &db)
{
    // The conversions are not queried when the units fail. When only the conversions fail, the new
    // units stay, next to the conversions loaded before.
    return loadUnits(db) && loadConversions(db);
}

bool UnitConversion::loadUnits(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // The rows are read once from first to last, so the driver need not keep earlier ones for
    // going back.
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("select id, symbol from units")) || !query.exec()) {
        qInfo() << query.lastError();
        return false;
    }
    const QSqlRecord record = query.record();
    const int idColumn = record.indexOf(QStringLiteral("id"));
    const int symbolColumn = record.indexOf(QStringLiteral("symbol"));
    QHash<int, QString> units;
    while (query.next())
        units.insert(query.value(idColumn).toInt(), query.value(symbolColumn).toString());
    m_units = std::move(units);
    return true;
}

bool UnitConversion::loadConversions(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral(
                "select from_unit, to_unit, offset_pre_multiply, multiplier, "
                "offset_post_multiply, precision_adjust from unit_conversions_all")) ||
        !query.exec()) {
        qInfo() << query.lastError();
        return false;
    }
    const QSqlRecord record = query.record();
    const int fromColumn = record.indexOf(QStringLiteral("from_unit"));
    const int toColumn = record.indexOf(QStringLiteral("to_unit"));
    const int preColumn = record.indexOf(QStringLiteral("offset_pre_multiply"));
    // Columns are found by name, so their order in the select does not matter here.
    const int postColumn = record.indexOf(QStringLiteral("offset_post_multiply"));
    const int multiplierColumn = record.indexOf(QStringLiteral("multiplier"));
    const int precisionColumn = record.indexOf(QStringLiteral("precision_adjust"));

    QHash<uint, QSet<uint>> reachable;
    QHash<std::pair<uint, uint>, Conversion> conversions;
    while (query.next()) {
        const uint from = query.value(fromColumn).toUInt();
        const uint to = query.value(toColumn).toUInt();
        Conversion c;
        c.offsetPreMultiply = query.value(preColumn).toDouble();
        c.offsetPostMultiply = query.value(postColumn).toDouble();
        c.multiplier = query.value(multiplierColumn).toDouble();
        c.precisionAdjust = query.value(precisionColumn).toInt();
        // A zero factor would turn every value into the offset; such a row is no conversion.
        if (c.multiplier == 0) {
            qInfo() << "Ignoring unit conversion with multiplier 0 from" << from << "to" << to;
            continue;
        }
        // Only the stored direction is recorded: a row from 1 to 2 does not make 2 to 1 available.
        // If a pair occurs twice, the later row replaces the earlier one.
        reachable[from].insert(to);
        conversions.insert({ from, to }, c);
    }
    m_reachable = std::move(reachable);
    m_conversions = std::move(conversions);
    return true;
}

std::optional<UnitConversion::Conversion> UnitConversion::conversion(uint from, uint to) const
{
    const auto it = m_conversions.constFind({ from, to });
    if (it == m_conversions.constEnd())
        return std::nullopt;
    return *it;
}

// With offsets 0 before and 32 after and a multiplier of 1.8, a value of 20 gives (20 + 0) * 1.8 +
// 32 = 68. Equal ids get no special treatment: without a row for that pair the result is empty,
// not the value itself.
std::optional<double> UnitConversion::convert(uint from, uint to, double value) const
{
    if (m_conversions.isEmpty())
        return std::nullopt;
    const auto it = m_conversions.constFind({ from, to });
    if (it == m_conversions.constEnd())
        return std::nullopt;
    return (value + it->offsetPreMultiply) * it->multiplier + it->offsetPostMultiply;
}

int UnitConversion::precisionAdjust(uint from, uint to) const
{
    const auto it = m_conversions.constFind({ from, to });
    // A 0 can mean a stored adjustment of 0 or no such conversion; conversion() tells the two
    // apart.
    return it == m_conversions.constEnd() ? 0 : it->precisionAdjust;
}

QSet<uint> UnitConversion::availableConversions(uint unit) const
{
    return m_reachable.value(unit);
}

QString UnitConversion::unitSymbol(int unit) const
{
    // An unknown id gives a null string.
    return m_units.value(unit);
}

int UnitConversion::unitId(const QString &symbol) const
{
    // The table is keyed by id, so finding a symbol takes a linear scan. Should two units share a
    // symbol, the first in hash order wins, which need not be the lower id.
    for (auto it = m_units.constBegin(); it != m_units.constEnd(); ++it) {
        if (it.value() == symbol)
            return it.key();
    }
    return -1;
}

QStringList UnitConversion::unitSymbols() const
{
    QStringList symbols;
    symbols.reserve(m_units.size());
    for (const QString &symbol : m_units)
        symbols.append(symbol);
    return symbols;
}

void UnitConversion::dump() const
{
    qInfo() << "Unit Conversion Info";
    qInfo() << "\nAll Units";
    for (auto it = m_units.constBegin(); it != m_units.constEnd(); ++it)
        qInfo().noquote().nospace() << "   " << it.key() << " " << it.value();
    qInfo() << "\nAll Available Conversion";
    for (auto it = m_reachable.constBegin(); it != m_reachable.constEnd(); ++it)
        qInfo().nospace() << "   " << it.key() << " -> " << it.value();
    qInfo() << "\nConversion Factors";
    for (auto it = m_conversions.constBegin(); it != m_conversions.constEnd(); ++it)
        qInfo().nospace() << "   " << it.key() << " " << it->multiplier << " "
                          << it->offsetPreMultiply << " " << it->offsetPostMultiply << " "
                          << it->precisionAdjust;
}

#include "moc_unitconversion.cpp"
