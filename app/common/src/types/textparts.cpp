/*
 * Renders texts kept as a source and its arguments, looking up the translation at each toString()
 * call rather than when the text is built. A text without a source uses its plain string as the
 * pattern. Arguments are texts too, so rendering and comparison recurse through them.
 */
#include "textparts.h"

#include <cstring>

#include <QCoreApplication>

namespace {

// Lets a recorded or queued text read as a string, as a QVariant's toString() does.
void registerConversion()
{
    // The static makes the registration run once, however many texts are built.
    static const bool registered = QMetaType::registerConverter<TextParts, QString>(
            [](const TextParts &text) { return text.toString(); });
    Q_UNUSED(registered);
}

}

TextParts::TextParts(const char *context, const char *source) : m_context(context), m_source(source)
{
    registerConversion();
}

TextParts TextParts::plain(const QString &text)
{
    registerConversion();
    TextParts parts;
    parts.m_plain = text;
    return parts;
}

TextParts TextParts::arg(const TextParts &argument) const
{
    // Works on a copy, so a text can serve as the start of several others and calls chain.
    TextParts parts = *this;
    parts.m_arguments.push_back(argument);
    return parts;
}

QString TextParts::toString() const
{
    const QString pattern = m_source ? QCoreApplication::translate(m_context, m_source) : m_plain;
    if (m_arguments.empty())
        return pattern;
    // One pass, so that an argument holding "%2" is never taken for a place of the pattern.
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size()) {
            const int n = pattern.at(i + 1).digitValue();
            // Just one digit is read: %12 is argument 1 followed by "2". %0, or a number without
            // an argument, stays as written.
            if (n >= 1 && size_t(n) <= m_arguments.size()) {
                out += m_arguments[size_t(n) - 1].toString();
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool operator==(const TextParts &a, const TextParts &b)
{
    const auto same = [](const char *x, const char *y) {
        // Equal strings at different addresses match, as one literal may have several; a null
        // pointer matches only another null.
        return x == y || (x && y && std::strcmp(x, y) == 0);
    };
    return same(a.m_context, b.m_context) && same(a.m_source, b.m_source) &&
            a.m_plain == b.m_plain && a.m_arguments == b.m_arguments;
}
