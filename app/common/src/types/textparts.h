#pragma once

#include <vector>

#include <QMetaType>
#include <QString>

/// A text for the user kept as its parts: a source text of a translation context and its
/// arguments. It is translated when it is shown, so a text that stays in sight speaks the
/// language chosen since. An argument is a text of the same kind, or plain text shown as it is
/// (a file name, a number, the display's own message).
class TextParts
{
public:
    TextParts() = default;
    /// `source` as marked with QT_TRANSLATE_NOOP in `context`; both are kept as pointers and
    /// must outlive the text (literals do).
    TextParts(const char *context, const char *source);

    /// Shown as it is, in every language.
    static TextParts plain(const QString &text);

    /// With its next argument, %1 first.
    TextParts arg(const TextParts &argument) const;
    TextParts arg(const QString &argument) const { return arg(plain(argument)); }
    TextParts arg(qint64 number) const { return arg(QString::number(number)); }

    bool isEmpty() const { return !m_source && m_plain.isEmpty(); }
    /// In the language of the moment, each %N replaced once by argument N.
    QString toString() const;

    friend bool operator==(const TextParts &a, const TextParts &b);
    friend bool operator!=(const TextParts &a, const TextParts &b) { return !(a == b); }

private:
    const char *m_context = nullptr;
    const char *m_source = nullptr;
    QString m_plain;
    std::vector<TextParts> m_arguments;
};

Q_DECLARE_METATYPE(TextParts)
