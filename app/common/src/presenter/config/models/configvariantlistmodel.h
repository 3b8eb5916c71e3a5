#pragma once

#include "configroot.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

/// A small repeated message field of a configuration document as plain data: one map of the
/// scalar fields per element, re-read whenever something at or below the path changes.
class ConfigVariantListModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(QVariantList list READ list NOTIFY listChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit ConfigVariantListModel(QObject *parent = nullptr);
    ~ConfigVariantListModel() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    QVariantList list() const;
    bool valid() const;

public slots:
    bool set_path(const QString &path);

signals:
    void pathChanged(const QString &path);
    void listChanged(const QVariantList &list);
    void validChanged(bool valid);
    void rootChanged(ConfigRoot *root);

private slots:
    void rootEndInsertRows(const QString &path);
    void rootEndRemoveRows(const QString &path);
    void rootDataChanged(const QString &path);

private:
    void read();
    void follow(const QString &path);
    void setValid(bool valid);

    QString m_path;
    QVariantList m_list;
    bool m_valid = false;
    QPointer<ConfigRoot> m_root;
};
