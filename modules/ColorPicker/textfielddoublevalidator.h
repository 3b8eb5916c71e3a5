#pragma once

#include <QDoubleValidator>

/// A number field's validator that reads a point as the decimal separator whatever the locale,
/// limits the digits after the locale's separator, and clamps on fix-up.
class TextFieldDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    explicit TextFieldDoubleValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
