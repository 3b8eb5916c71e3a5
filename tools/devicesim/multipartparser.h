#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

/// Splits a multipart/form-data body into its parts.
class MultipartParser
{
public:
    struct Part
    {
        QString name; ///< the form field, from Content-Disposition
        QString fileName; ///< empty when the part is not a file
        QString contentType;
        QByteArray data;
    };

    /// The parts of the body, or nothing when the content type names no boundary or the body
    /// does not follow it (a missing closing delimiter included).
    static std::optional<QList<Part>> parse(const QByteArray &contentType, const QByteArray &body);

private:
    static QByteArray parameter(const QByteArray &header, const QByteArray &name);
};
