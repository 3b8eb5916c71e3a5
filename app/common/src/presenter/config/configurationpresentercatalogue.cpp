// The configuration presenter's hand-over to the channel catalogue: the user channels, user
// enumerations and enumeration associations of the display configuration, handed over whole or
// by the one element a command changed.
#include "configurationpresenter.h"

#include "configchange.h"
#include "configurationpresenterdetail.h"
#include "messages.pb.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <QDebug>
#include <string>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using namespace ProtobufReflection;

namespace {

bool sameContent(const Message &current, const Message &held, const std::string &currentBytes,
                 const std::string &heldBytes)
{
    // Equal serialisations settle the usual case, and keep a NaN limit from counting as a change
    // every time; the differencer the rest.
    return currentBytes == heldBytes
            || google::protobuf::util::MessageDifferencer::Equals(current, held);
}

}

// ---- the hand-over to the channel catalogue ---------------------------------------------------

void ConfigurationPresenter::handOverCatalogueData()
{
    for (HeldSection &section : m_held) {
        if (takeOver(section))
            emitWhole(section);
    }
}

// After a command: only a change at, above or below one of the three sections can have changed
// what the catalogue holds. A change inside one element is handed over as that element alone.
void ConfigurationPresenter::handOverCatalogueDataAt(const QString &path, bool elementWise)
{
    for (HeldSection &section : m_held)
        handOverSectionAt(section, path, elementWise);
}

void ConfigurationPresenter::handOverSectionAt(HeldSection &section, const QString &path,
                                               bool elementWise)
{
    if (path != section.path && !ConfigChange::holds(path, section.path)
        && !ConfigChange::holds(section.path, path))
        return;
    const int row = elementWise ? heldRowAt(section, path) : -1;
    if (row < 0) {
        if (takeOver(section))
            emitWhole(section);
        return;
    }
    // The element the row names, in the document and in the held copy.
    const Message *current = messageAtPath(section.path);
    int index = row;
    const FieldDescriptor *list = nullptr;
    for (const FieldDescriptor *field : section.lists) {
        const int size = section.held->GetReflection()->FieldSize(*section.held, field);
        if (index < size) {
            list = field;
            break;
        }
        index -= size;
    }
    if (!current || !list)
        return;
    const Message &now = current->GetReflection()->GetRepeatedMessage(*current, list, index);
    Message *held = section.held->GetReflection()->MutableRepeatedMessage(section.held, list, index);
    std::string nowBytes;
    std::string heldBytes;
    now.SerializeToString(&nowBytes);
    held->SerializeToString(&heldBytes);
    if (sameContent(now, *held, nowBytes, heldBytes))
        return;
    held->CopyFrom(now);
    section.bytesCurrent = false;
    emitElement(section, row);
}

int ConfigurationPresenter::heldRowAt(HeldSection &section, const QString &path)
{
    if (!section.inStep || !path.startsWith(section.path + u'.'))
        return -1;
    const QString rest = path.mid(section.path.size() + 1);
    const QString segment = rest.section(u'.', 0, 0);
    if (!hasIndex(segment))
        return -1;
    const IndexedSegment element = splitIndexedSegment(segment);
    const Message *current = messageAtPath(section.path);
    if (!current || current->GetDescriptor() != section.held->GetDescriptor())
        return -1;
    const Reflection *reflection = current->GetReflection();
    int row = -1;
    int before = 0;
    for (const FieldDescriptor *field : section.lists) {
        // A list of another length is no single element's change.
        const int size = reflection->FieldSize(*current, field);
        if (size != section.held->GetReflection()->FieldSize(*section.held, field))
            return -1;
        if (QLatin1String(field->name()) == element.name) {
            const int index = element.index < 0 ? element.index + size : element.index;
            if (index < 0 || index >= size)
                return -1;
            row = before + index;
        }
        before += size;
    }
    return row;
}

bool ConfigurationPresenter::takeOver(HeldSection &section)
{
    // The document holds the section afterwards, empty if it had none: what the catalogue was
    // handed is what the document holds.
    if (!m_root->hasMessage())
        return false;
    const Message *current = resolveMessagePath(m_root->message(), section.path);
    if (!current)
        qInfo() << "Invalid path" << section.path;
    if (!current || current->GetDescriptor() != section.held->GetDescriptor())
        return false;
    // The catalogue reloads on a whole hand-over, so only real changes go to it.
    std::string bytes;
    current->SerializeToString(&bytes);
    if (!section.bytesCurrent) {
        section.bytes.clear();
        section.held->SerializeToString(&section.bytes);
        section.bytesCurrent = true;
    }
    section.inStep = true;
    if (sameContent(*current, *section.held, bytes, section.bytes))
        return false;
    section.held->CopyFrom(*current);
    section.bytes = std::move(bytes);
    return true;
}

void ConfigurationPresenter::emitWhole(HeldSection &section)
{
    switch (section.kind) {
    case HeldSection::Channels:
        emit userChannelsChanged(m_userChannels);
        break;
    case HeldSection::Enums:
        emit userEnumsChanged(m_userEnums);
        break;
    case HeldSection::Associations:
        emit enumAssociationsChanged(m_enumAssociations);
        break;
    }
}

void ConfigurationPresenter::emitElement(HeldSection &section, int row)
{
    switch (section.kind) {
    case HeldSection::Channels:
        emit userChannelChanged(m_userChannels, row);
        break;
    case HeldSection::Enums:
        emit userEnumChanged(m_userEnums, row);
        break;
    case HeldSection::Associations:
        emit enumAssociationChanged(m_enumAssociations, row);
        break;
    }
}

void ConfigurationPresenter::loseStep()
{
    for (HeldSection &section : m_held)
        section.inStep = false;
}
