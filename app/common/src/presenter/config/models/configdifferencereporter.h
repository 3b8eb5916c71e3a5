#pragma once

#include <google/protobuf/util/message_differencer.h>

#include <QString>
#include <QStringList>

/// Collects the field paths that a MessageDifferencer finds added, deleted or modified, as texts
/// such as "columnCount", "columnHeaders[3]" or "rows[2].columns[5]". Only leaf changes are listed
/// as modified: a changed cell is listed once, not again as its row.
class ConfigDifferenceReporter : public google::protobuf::util::MessageDifferencer::Reporter
{
public:
    using SpecificField = google::protobuf::util::MessageDifferencer::SpecificField;

    ~ConfigDifferenceReporter() override;

    void ReportAdded(const google::protobuf::Message &message1,
                     const google::protobuf::Message &message2,
                     const std::vector<SpecificField> &fieldPath) override;
    void ReportDeleted(const google::protobuf::Message &message1,
                       const google::protobuf::Message &message2,
                       const std::vector<SpecificField> &fieldPath) override;
    void ReportModified(const google::protobuf::Message &message1,
                        const google::protobuf::Message &message2,
                        const std::vector<SpecificField> &fieldPath) override;

    QStringList modifiedFields() const;
    QStringList addedFields() const;
    QStringList deletedFields() const;

    /// The text of a differencer's field path.
    static QString pathText(const std::vector<SpecificField> &fieldPath);

private:
    QStringList m_modifiedFields;
    QStringList m_addedFields;
    QStringList m_deletedFields;
};
