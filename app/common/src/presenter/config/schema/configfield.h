#pragma once

#include "configroot.h"

#include <QObject>
#include <limits>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

/// One field of a configuration document for one control of a page: its current value, kept
/// current by the root's change signals, what the schema says of it (label, kind, range) and why
/// the display cannot use the value, if it cannot. Reading never changes the document; edits go
/// through the presenter with the field's path.
class ConfigField : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// Whether the message that holds the field is in the document (see ProtobufReflection::holderPresent).
    Q_PROPERTY(bool present READ present NOTIFY presentChanged)
    /// What a page shows of the field: the value held, or while the message that holds it is not
    /// in the document the value the display takes then (the hint table's "fallback").
    Q_PROPERTY(QVariant shownValue READ shownValue NOTIFY shownValueChanged)
    Q_PROPERTY(QVariantMap info READ info NOTIFY infoChanged)
    Q_PROPERTY(QString label READ label NOTIFY infoChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY infoChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    /// The range an editor keeps a number in, as the rules give it now (ConfigRules::bounds);
    /// `ranged` where the value of another field chooses it ("rangeBy").
    Q_PROPERTY(double minimum READ minimum NOTIFY boundsChanged)
    Q_PROPERTY(double maximum READ maximum NOTIFY boundsChanged)
    Q_PROPERTY(bool ranged READ ranged NOTIFY boundsChanged)

public:
    explicit ConfigField(QObject *parent = nullptr);
    ~ConfigField() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    QVariant value() const;
    bool valid() const;
    bool present() const;
    QVariant shownValue() const;
    QVariantMap info() const;
    QString label() const;
    QString kind() const;
    QString problem() const;
    double minimum() const;
    double maximum() const;
    bool ranged() const;

    /// Whether storing `value` would leave the field as the page shows it: `value` and
    /// `shownValue` compared as the field's type stores them (a number in single precision as a
    /// float, an enumeration by its number), a colour as a colour with none as black, as the
    /// display draws none. A control writes only a value this says differs, so a value shown
    /// and entered again in another form ("1" for "1.000", the same colour, the same choice)
    /// changes nothing.
    Q_INVOKABLE bool holds(const QVariant &value) const;

public slots:
    bool set_path(const QString &path);

signals:
    void rootChanged(ConfigRoot *root);
    void pathChanged(const QString &path);
    void valueChanged(const QVariant &value);
    void validChanged(bool valid);
    void presentChanged(bool present);
    void shownValueChanged();
    void infoChanged();
    void problemChanged(const QString &problem);
    void boundsChanged();

private:
    void describe();
    void read();

    QPointer<ConfigRoot> m_root;
    QString m_path;
    QVariant m_value;
    bool m_valid = false;
    bool m_present = false;
    QVariant m_shownValue;
    QVariantMap m_info;
    bool m_ruled = false;
    QString m_problem;
    bool m_numeric = false;
    double m_minimum = -std::numeric_limits<double>::max();
    double m_maximum = std::numeric_limits<double>::max();
    bool m_ranged = false;
};
