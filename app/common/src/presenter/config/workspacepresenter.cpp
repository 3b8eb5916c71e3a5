#include "workspacepresenter.h"

#include "channelmanagercommon.h"
#include "configurationpresenter.h"
#include "protobufreflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QDebug>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

const char *const preferencesField = "preferences";
const char *const channelPreferencesField = "channelPreferencesDb";

// A singular text or bytes field of that name, or null: a field of another kind is not ours.
const FieldDescriptor *blobField(const Message &message, const char *name)
{
    const FieldDescriptor *field = message.GetDescriptor()->FindFieldByName(name);
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_STRING)
        return nullptr;
    return field;
}

}

WorkspacePresenter::WorkspacePresenter(ConfigurationPresenter *configuration,
                                       WorkspacePreferences *preferences,
                                       ChannelManagerCommon *channels)
    : m_configuration(configuration), m_preferences(preferences), m_channels(channels)
{
}

WorkspacePresenter::~WorkspacePresenter() = default;

void WorkspacePresenter::saveToFile(const QUrl &path)
{
    const std::shared_ptr<Message> document = m_configuration->clientConfiguration();
    if (!document)
        return;
    const QString text = m_preferences->preferencesText();
    const google::protobuf::Reflection *reflection = document->GetReflection();
    if (const FieldDescriptor *field = blobField(*document, preferencesField))
        reflection->SetString(document.get(), field, text.toStdString());
    if (const FieldDescriptor *field = blobField(*document, channelPreferencesField))
        reflection->SetString(document.get(), field,
                              m_channels->getPreferencesDatabaseAsBytes().toStdString());
    ConfigurationPresenter::saveBinaryConfiguration(path.toLocalFile(), *document);
}

void WorkspacePresenter::loadFromFile(const QUrl &path)
{
    const std::shared_ptr<Message> document = m_configuration->clientConfiguration();
    if (!document)
        return;
    // Read into a message of its own first: a file that does not parse must neither half
    // replace the document nor hand empty preferences on, which would erase the user's.
    std::shared_ptr<Message> loaded(document->New());
    if (!ConfigurationPresenter::loadBinaryConfiguration(path.toLocalFile(), loaded)) {
        qInfo() << "Could not read workspace file" << path.toLocalFile();
        return;
    }
    document->CopyFrom(*loaded);
    const google::protobuf::Reflection *reflection = document->GetReflection();
    if (const FieldDescriptor *field = blobField(*document, preferencesField))
        m_preferences->setPreferencesText(
                QString::fromStdString(reflection->GetString(*document, field)));
    if (const FieldDescriptor *field = blobField(*document, channelPreferencesField))
        m_channels->setPreferencesDatabaseFromBytes(
                QByteArray::fromStdString(reflection->GetString(*document, field)));
    m_configuration->setBinaryClientConfiguration(document);
}

#include "moc_workspacepresenter.cpp"
