#pragma once

#include <vector>

#include <QMap>
#include <QString>

/// Reads the enumeration texts of the channel database: "0=Off;1=On" pairs or a JSON array of
/// {value, name, shortName, description} objects.
class EnumParser
{
public:
    struct Entry
    {
        int value = 0;
        QString name;
        QString description;
        QString shortName;
    };

    static std::vector<Entry> parse(const QString &text);
    /// Value to name; for a repeated value the last entry wins.
    static QMap<int, QString> toMap(const QString &text);

    static bool isJsonFormat(const QString &text);
    static bool isTextFormat(const QString &text);
    static std::vector<Entry> parseJson(const QString &text);
    static std::vector<Entry> parseText(const QString &text);

    static QString toJson(const std::vector<Entry> &entries);
    static QString toText(const std::vector<Entry> &entries);
};
