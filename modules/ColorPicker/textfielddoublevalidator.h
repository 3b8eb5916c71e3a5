#pragma once

#include <QDoubleValidator>
#include <QLocale>
#include <QQmlParserStatus>

/// A number field's validator: a point, or the decimal separator of the window's language, as the
/// decimal separator, an exponent ("1e3"), at most `decimals` places in the number typed; clamps
/// on fix-up. The window's language is its engine's `uiLanguage`, or the validator's locale where
/// the engine has none.
///
/// It watches the keys typed into the field it validates (its parent): a key whose text it
/// refuses is not dropped unseen, `refusal` says so in the words every number field uses
/// ("Refused 2x, kept 2: Max is a number: …") until the field loses the keys or refuses another.
class TextFieldDoubleValidator : public QDoubleValidator, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    /// What the number is, as the note names it ("Display Max").
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    /// The field steps its number on the + and - it does not take as text (takesTyping): those
    /// keys are no text it refuses.
    Q_PROPERTY(bool stepKeys READ stepKeys WRITE setStepKeys NOTIFY stepKeysChanged)
    /// The note on the last key refused; empty when none is.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    explicit TextFieldDoubleValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool stepKeys() const { return m_stepKeys; }
    void setStepKeys(bool stepKeys);
    QString refusal() const { return m_refusal; }

    /// The number a text names, as this validator reads it; NaN for a text that names none.
    Q_INVOKABLE double number(const QString &text) const;
    /// The text with the window's decimal separator as a point, white space trimmed.
    Q_INVOKABLE QString plain(const QString &text) const;
    /// Whether the text, with `typed` in place of its characters from `from` to `to` (the
    /// selection, or the cursor), is one this validator takes: a sign where a number or its
    /// exponent starts, say, but a + or - after its digits is none (a field steps its number on it).
    Q_INVOKABLE bool takesTyping(const QString &text, int from, int to, const QString &typed) const;
    /// The note of a field whose text `before` a key would make `after`, a text this validator
    /// refuses; empty where it takes `after`.
    QString refusalOf(const QString &before, const QString &after) const;

    void classBegin() override { }
    void componentComplete() override;

signals:
    void labelChanged();
    void stepKeysChanged();
    void refusalChanged();

private slots:
    void forgetRefusal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The locale whose decimal separator a field takes besides the point.
    QLocale windowLocale() const;
    void setRefusal(const QString &refusal);

    QString m_label;
    bool m_stepKeys = false;
    QString m_refusal;
};
