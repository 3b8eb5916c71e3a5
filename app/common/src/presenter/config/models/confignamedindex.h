#pragma once

#include "configvariantlistmodel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace google::protobuf {
class Message;
}

/// The elements of a list of the document as a field that names one of them by a number offers
/// them (the hint table's "indexList" and "indexKey"): each by its "name", or its number where it
/// has none, the number being its `keyField` or, without one, its position. Kept current by the
/// root's change signals.
class ConfigNamedIndex : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString listPath READ listPath WRITE setListPath NOTIFY listPathChanged)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField NOTIFY keyFieldChanged)
    /// The text of a first entry that names no element (-1); none while empty.
    Q_PROPERTY(QString noneText READ noneText WRITE setNoneText NOTIFY noneTextChanged)
    /// What each entry shows, and the number it stands for, in the list's order.
    Q_PROPERTY(QStringList texts READ texts NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList values READ values NOTIFY entriesChanged)
    /// The number the field holds (unset is 0), and the place of the entry that stands for it; -1
    /// where none does.
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)

public:
    struct Entry
    {
        QString text;
        QVariant value;
    };
    /// The entries of the elements (maps of their fields, as the document reads them).
    static QList<Entry> entriesOf(const QVariantList &elements, const QString &keyField);
    /// The place of the entry that stands for `value`; -1 where none does.
    static qsizetype indexOf(const QList<Entry> &entries, const QVariant &value);
    /// The text of the entry that stands for `value`; empty where none does.
    static QString textOf(const QList<Entry> &entries, const QVariant &value);
    /// What a field that names an element of the list at `listPath` of the document by a number
    /// shows for `value`: the text of its entry, read without changing the document; empty where
    /// no element stands for the value.
    static QString textIn(const google::protobuf::Message &document, const QString &listPath,
                          const QString &keyField, const QVariant &value);

    explicit ConfigNamedIndex(QObject *parent = nullptr);

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString listPath() const;
    void setListPath(const QString &path);
    QString keyField() const { return m_keyField; }
    void setKeyField(const QString &field);
    QString noneText() const { return m_noneText; }
    void setNoneText(const QString &text);
    QStringList texts() const;
    QVariantList values() const;
    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);
    int index() const { return m_index; }

signals:
    void rootChanged();
    void listPathChanged();
    void keyFieldChanged();
    void noneTextChanged();
    void entriesChanged();
    void valueChanged();
    void indexChanged();

private:
    void read();
    void findIndex();

    ConfigVariantListModel m_elements;
    QString m_keyField;
    QString m_noneText;
    QList<Entry> m_entries;
    QVariant m_value;
    int m_index = -1;
};
