/*
 * Turns the callbacks of a protobuf message comparison into dotted path texts, kept in one list
 * for each kind of change. The messages handed to the callbacks are ignored; the field path alone
 * gives the text. Nothing empties the lists, so a reporter used for a second comparison returns
 * the results of both.
 */
#include "configdifferencereporter.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

ConfigDifferenceReporter::~ConfigDifferenceReporter() = default;

void ConfigDifferenceReporter::ReportAdded(const Message &, const Message &,
                                           const std::vector<SpecificField> &fieldPath)
{
    m_addedFields.append(pathText(fieldPath));
}

void ConfigDifferenceReporter::ReportDeleted(const Message &, const Message &,
                                             const std::vector<SpecificField> &fieldPath)
{
    m_deletedFields.append(pathText(fieldPath));
}

void ConfigDifferenceReporter::ReportModified(const Message &, const Message &,
                                              const std::vector<SpecificField> &fieldPath)
{
    // The empty path stands for the compared messages themselves, and back() needs at least one
    // element.
    if (fieldPath.empty())
        return;
    const SpecificField &last = fieldPath.back();
    // An element without a descriptor is an unknown field, where only a group is taken to hold
    // further fields.
    const bool aggregate = last.field
            ? last.field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
            : last.unknown_field_type == google::protobuf::UnknownField::TYPE_GROUP;
    if (aggregate)
        return;
    m_modifiedFields.append(pathText(fieldPath));
}

QStringList ConfigDifferenceReporter::modifiedFields() const
{
    return m_modifiedFields;
}

QStringList ConfigDifferenceReporter::addedFields() const
{
    return m_addedFields;
}

QStringList ConfigDifferenceReporter::deletedFields() const
{
    return m_deletedFields;
}

QString ConfigDifferenceReporter::pathText(const std::vector<SpecificField> &fieldPath)
{
    QString text;
    for (std::size_t i = 0; i < fieldPath.size(); ++i) {
        const SpecificField &element = fieldPath[i];
        // The value of a map entry is named by its key alone.
        if (i > 0 && fieldPath[i - 1].field && fieldPath[i - 1].field->is_map() && element.field &&
            element.field->name() == "value")
            continue;
        if (!text.isEmpty())
            text += u'.';
        // An unknown field has no name, so its number stands in: field 12 inside rows[2] reads
        // "rows[2].12".
        if (!element.field)
            text += QString::number(element.unknown_field_number);
        else if (element.field->is_extension())
            text += u'(' + QString::fromStdString(element.field->full_name()) + u')';
        else
            text += QString::fromStdString(element.field->name());
        // The index is negative where the element is not one of a repeated field.
        if (element.index >= 0)
            text += u'[' + QString::number(element.index) + u']';
    }
    return text;
}
