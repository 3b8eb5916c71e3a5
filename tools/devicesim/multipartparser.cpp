/*
 * Cuts a form body at the boundary named in the content type. parse walks from delimiter to
 * delimiter, and for each part reads the headers up to the blank line and takes the bytes before
 * the next delimiter as data. Input that breaks this pattern yields no parts at all, not those
 * found so far.
 */
#include "multipartparser.h"

std::optional<QList<MultipartParser::Part>> MultipartParser::parse(const QByteArray &contentType,
                                                                   const QByteArray &body)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return std::nullopt;
    const QByteArray boundary = parameter(contentType, "boundary");
    if (boundary.isEmpty())
        return std::nullopt;

    const QByteArray delimiter = "--" + boundary;
    // Bytes ahead of the first delimiter are skipped.
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return std::nullopt;
    QList<Part> parts;
    for (;;) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return parts; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return std::nullopt;
        pos += 2;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            return std::nullopt;
        Part part;
        for (const QByteArray &line : body.mid(pos, headerEnd - pos).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray key = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (key == "content-disposition") {
                part.name = QString::fromUtf8(parameter(value, "name"));
                part.fileName = QString::fromUtf8(parameter(value, "filename"));
            } else if (key == "content-type") {
                part.contentType = QString::fromLatin1(value);
            }
        }
        const qsizetype dataStart = headerEnd + 4;
        // The line break before a delimiter belongs to the delimiter: in "abc\r\n--X" with
        // boundary X the data is "abc".
        const qsizetype next = body.indexOf("\r\n" + delimiter, dataStart);
        if (next < 0)
            return std::nullopt;
        part.data = body.mid(dataStart, next - dataStart);
        parts.append(part);
        // Steps over that line break to the dashes, where the loop adds the delimiter's length.
        pos = next + 2;
    }
}

// The first matching item wins, and one pair of enclosing quotes is taken off: name="file" gives
// file.
QByteArray MultipartParser::parameter(const QByteArray &header, const QByteArray &name)
{
    for (QByteArray item : header.split(';')) {
        item = item.trimmed();
        const qsizetype eq = item.indexOf('=');
        if (eq < 0 || item.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray value = item.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}
