#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace google::protobuf {
class Message;
}

/// Names the elements of one document's lists of messages by identities that survive every change
/// of the lists, so that an undo record finds the element it was recorded on:
/// "screens.layers#4.gaugeConfigs#9.xPos" is the same gauge's field wherever the gauge has moved,
/// and leads nowhere while the gauge is gone. A list gets its identities when a path first passes
/// through it; its row changes are reported before they are made. A list whose size disagrees
/// with its identities was changed behind the reports: it gets new ones, so that an old record
/// leads nowhere rather than to another element. An index into a list of plain values stays an
/// index.
class ElementIds
{
public:
    using Id = quint64;
    /// The identities of lists, by the identity path of each list.
    using Lists = QHash<QString, QList<Id>>;

    void clear();

    /// The identity form of a positional path (negative indices counted from the end); empty
    /// when the path leads nowhere in the document.
    QString identify(const google::protobuf::Message &document, const QString &path);
    /// The positional path of an identity path; empty when an element it names is gone.
    QString locate(const google::protobuf::Message &document, const QString &identityPath) const;

    /// The identities of `count` elements from `first` of the list of messages at `listPath`.
    QList<Id> idsOf(const google::protobuf::Message &document, const QString &listPath, int first,
                    int count);
    /// The index the element of that identity has in the list of that identity path, or -1.
    int indexOf(const google::protobuf::Message &document, const QString &listIdentity,
                Id id) const;

    /// Row changes of the list at `listPath`, reported before they are made.
    void inserting(const google::protobuf::Message &document, const QString &listPath, int first,
                   int count);
    void removing(const google::protobuf::Message &document, const QString &listPath, int first,
                  int count);
    /// A move already made.
    void moved(const google::protobuf::Message &document, const QString &listPath, int from,
               int to);
    /// Gives elements put back the identities they had before they went.
    void reinstate(const google::protobuf::Message &document, const QString &listPath, int first,
                   const QList<Id> &ids);

    /// The identities of the lists inside the message at `messagePath` ("" for the document).
    Lists inside(const google::protobuf::Message &document, const QString &messagePath);
    /// Replaces the identities inside the message by `lists` (what `inside` gave), after its
    /// content was replaced.
    void replaceInside(const google::protobuf::Message &document, const QString &messagePath,
                       const Lists &lists);

private:
    QList<Id> *listIds(const QString &key, int size);
    QList<Id> *existing(const google::protobuf::Message &document, const QString &listPath);
    /// Forgets the lists inside a message, or inside the elements of a list.
    void removeInside(const QString &messageKey);
    void forgetElements(const QString &listKey);
    void removeWithPrefix(const QString &prefix);

    Lists m_lists;
    Id m_next = 1;
};
