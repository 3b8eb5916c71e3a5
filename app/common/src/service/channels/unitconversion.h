#pragma once

#include <optional>
#include <utility>

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QSqlDatabase;

/// The units of the channel database and the stored conversions between them.
class UnitConversion : public QObject
{
    Q_OBJECT

public:
    /// One stored conversion: to = (from + offsetPreMultiply) * multiplier + offsetPostMultiply.
    struct Conversion
    {
        double offsetPreMultiply = 0;
        double offsetPostMultiply = 0;
        double multiplier = 1;
        int precisionAdjust = 0;
    };

    UnitConversion() = default;
    ~UnitConversion() override;

    /// Loads the unit table and, when that succeeded, the conversions.
    bool load(const QSqlDatabase &db);
    bool loadUnits(const QSqlDatabase &db);
    bool loadConversions(const QSqlDatabase &db);

    std::optional<Conversion> conversion(uint from, uint to) const;
    std::optional<double> convert(uint from, uint to, double value) const;
    int precisionAdjust(uint from, uint to) const;
    QSet<uint> availableConversions(uint unit) const;
    QString unitSymbol(int unit) const;
    /// Id of a unit with exactly this symbol, or -1.
    int unitId(const QString &symbol) const;
    /// Every unit symbol, in the table's iteration order.
    QStringList unitSymbols() const;

    void dump() const;

private:
    QHash<int, QString> m_units;
    QHash<uint, QSet<uint>> m_reachable;
    QHash<std::pair<uint, uint>, Conversion> m_conversions;
};
