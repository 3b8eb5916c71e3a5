#pragma once

#include "configroot.h"
#include "configrules.h"
#include "configurationcommand.h"
#include "documentidentity.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QList>
#include <QObject>
#include <QThreadPool>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class ChannelManagerCommon;
class QQuickItem;
class ConfigVerbs;
class ElementIds;
class UndoHistory;
struct UndoRecord;

namespace google::protobuf {
class EnumDescriptor;
class Message;
}

namespace api {
class Channels;
class EnumAssociations;
class UserEnums;
}

/// Holds the configuration documents and applies every change the pages make to them.
class ConfigurationPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentFilename READ currentFilename WRITE set_currentFilename NOTIFY
                       currentFilenameChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(ConfigRoot *root READ root NOTIFY rootChanged)
    Q_PROPERTY(ConfigRoot *volatileRoot READ volatileRoot NOTIFY volatileRootChanged)
    Q_PROPERTY(ConfigRoot *deviceRoot READ deviceRoot NOTIFY deviceRootChanged)
    Q_PROPERTY(ConfigRoot *clientRoot READ clientRoot NOTIFY clientRootChanged)
    /// The item that made the last change, or undid or redid one: the window's undo keys act on
    /// its history when no focused item takes them (a button that made the change keeps no focus).
    Q_PROPERTY(QQuickItem *lastContext READ lastContext NOTIFY lastContextChanged)
    /// What is being read off the GUI thread for the user ("Reading engine.dbc..."), empty while
    /// nothing is.
    Q_PROPERTY(QString fileReadStage READ fileReadStage NOTIFY fileReadStageChanged)

public:
    enum ConfigType {
        Volatile = 0,
        Function = 1,
        Device = 2,
        Client = 3,
    };
    Q_ENUM(ConfigType)

    /// The most cells a table axis has on the display; a resize to more is refused.
    static constexpr int maximumTableAxisCells = 256;

    /// `channelManager` is not owned; `descriptorAnchor` leads to the schema's descriptor pool.
    ConfigurationPresenter(ChannelManagerCommon *channelManager, const QString &packageName,
                           const google::protobuf::EnumDescriptor *descriptorAnchor,
                           QObject *parent = nullptr);
    ~ConfigurationPresenter() override;

    QString currentFilename() const;
    bool active() const;
    ConfigRoot *root() const;
    ConfigRoot *volatileRoot() const;
    ConfigRoot *deviceRoot() const;
    ConfigRoot *clientRoot() const;
    /// The root of a ConfigType, or null outside 0 to 3.
    ConfigRoot *rootForType(int type) const;
    ChannelManagerCommon *channelManager() const;
    QQuickItem *lastContext() const;

    Q_INVOKABLE void modify(QQuickItem *context, ConfigurationCommand::Cmd cmd, const QString &path,
                            const QVariant &value = QVariant(),
                            ConfigurationPresenter::ConfigType type = Function);
    Q_INVOKABLE void modify(ConfigurationCommand::Cmd cmd, const QString &path,
                            const QVariant &value = QVariant(),
                            ConfigurationPresenter::ConfigType type = Function);
    /// Where work that ends after the call that started it is to land (a file read off the GUI
    /// thread, a read of the display): the document of a type open when it started and, inside
    /// it, the list or message at a path, known by the identities of the elements on the way, so
    /// that edits, undo and redo meanwhile carry it along.
    struct Target
    {
        ConfigType type = Function;
        DocumentIdentity::Ticket document = 0;
        /// The path as given, and its identity form; both empty for the whole document.
        QString path;
        QString place;
    };
    Target target(const QString &path = QString(), ConfigType type = Function);
    /// Where `target` stands now: the path of its place in its document. Nothing, and the user
    /// told why after `notDone` ("engine.dbc was not imported"), when that document was closed or
    /// replaced by another since, or the place removed from it.
    std::optional<QString> landing(const Target &target, const QString &notDone);

    /// The DBC import the window makes: the file (a path or a file URL) is read off the GUI
    /// thread, the window answering meanwhile, then imported into the list at `path` as
    /// modify(context, DBCImport, path, file) imports it, as one undo step, when that list of the
    /// same document is still there (landing). While another file is still being read, or
    /// without a configuration, the user is told, and nothing is read. `dbcImportFinished`
    /// follows.
    Q_INVOKABLE void importDbcFile(QQuickItem *context, const QString &path, const QVariant &file);
    /// The import of a track's lines from a GeoJSON track map: the file is read off the GUI
    /// thread, then, when the track at `trackPath` of the same document is still there, its lines
    /// are replaced by the map's start and sector lines as one undo step of the context. A file
    /// that cannot be read changes nothing; a map that stops making sense part way keeps the lines
    /// taken before, and the user is told why in both cases.
    Q_INVOKABLE void importTrackLines(QQuickItem *context, const QString &trackPath, const QUrl &file);
    QString fileReadStage() const { return m_fileReadStage; }
    /// Message values come as maps with the field names as keys (QML cannot read hashes);
    /// readValue gives them as hashes.
    Q_INVOKABLE QVariant read(const QString &path,
                              ConfigurationPresenter::ConfigType type = Function);
    Q_INVOKABLE int size(const QString &path, ConfigurationPresenter::ConfigType type = Function);
    Q_INVOKABLE void putConfigOnClipboardAsJson();
    Q_INVOKABLE std::string getPartialConfigSerializedString(const QString &path);
    /// Undo and redo act on the history of the context's undo tag; the group calls bracket
    /// changes that one undo reverts together. Every verb that changes a document is recorded,
    /// list changes included, and a record acts on the element it was recorded on. From a
    /// context in a popup (a dialog) they act only on the changes made in that popup, never on
    /// the page it hides: nothing else. Virtual for the window's tests, which count the undo
    /// keys' calls.
    Q_INVOKABLE virtual void undo(QQuickItem *context);
    Q_INVOKABLE virtual void redo(QQuickItem *context);
    Q_INVOKABLE void startUndoGroup(QQuickItem *context);
    Q_INVOKABLE void endUndoGroup(QQuickItem *context);
    /// The same for the history of a tag: a gesture ends on the history it started on, even
    /// where the item that started it left the window meanwhile.
    void startUndoGroupOf(const QString &undoTag);
    void endUndoGroupOf(const QString &undoTag);
    /// The tag's last step open again until endUndoGroupOf (UndoHistory::continueLast).
    void continueUndoStepOf(const QString &undoTag);
    Q_INVOKABLE void clearUndoStack();

    std::shared_ptr<google::protobuf::Message> functionConfiguration() const;
    std::shared_ptr<google::protobuf::Message> volatileConfiguration() const;
    std::shared_ptr<google::protobuf::Message> deviceConfiguration() const;
    std::shared_ptr<google::protobuf::Message> clientConfiguration() const;

    /// The message a message path names in the display configuration, or null; an unset one is
    /// its type's default instance (reading never sets it).
    const google::protobuf::Message *messageAtPath(const QString &path);
    /// For code that changed a mounted document directly.
    void notifyDataChanged(ConfigRoot *root, const QString &path);
    /// Adds a copy of `element` at the end of the list of messages at `listPath` of the root's
    /// document, as no command and no step of any history (what an import brings). The new row is
    /// reported as a command reports its rows, so that the views follow and the elements already
    /// in the list keep the identities the undo histories name them by. False, changing nothing,
    /// where the path names no list of messages of the element's type.
    bool appendElement(ConfigRoot *root, const QString &listPath,
                       const google::protobuf::Message &element);
    /// Emits activeChanged every time, changed or not.
    void setActive(bool active);

    static bool loadBinaryConfiguration(const QString &filePath,
                                        std::shared_ptr<google::protobuf::Message> message);
    static bool saveBinaryConfiguration(const QString &filePath,
                                        const google::protobuf::Message &message);

    /// The "undoTag" of the nearest object up the visual parent chain that has one (the QObject
    /// parent chain where there is no visual parent); empty when none has.
    static QString undoTagFor(QObject *context);
    /// The item of the popup (a dialog, a choice list) the item shows in; null for an item of
    /// the page.
    static QQuickItem *popupItemOf(QQuickItem *item);

    /// While it lives, the changes, undos and redos asked for count as made in the popup of
    /// `popupItem` (null: the page), whatever context they name: for a caller shown in a popup
    /// whose changes name the item that declared it.
    class MadeIn
    {
    public:
        MadeIn(ConfigurationPresenter *presenter, QQuickItem *popupItem);
        ~MadeIn();
        MadeIn(const MadeIn &) = delete;
        MadeIn &operator=(const MadeIn &) = delete;

    private:
        ConfigurationPresenter *m_presenter;
        QPointer<QQuickItem> m_before;
        bool m_wasSet;
    };

    /// Executes one verb on one root. False when it left the document as it was; then nothing
    /// is announced.
    bool applyCommand(ConfigRoot *root, const QString &undoTag, ConfigurationCommand::Cmd cmd,
                      const QString &path, const QVariant &value, bool replaying);
    /// Sets one field or element; true when its value changed (then `dataChanged` if announced).
    bool editField(ConfigRoot *root, const QString &path, const QVariant &value, bool announce);
    QVariant readValue(ConfigRoot *root, const QString &path);

    /// The records of an undo tag, oldest first, with the elements they name at the places where
    /// they stand now.
    QList<UndoRecord> undoRecords(const QString &undoTag) const;
    QList<UndoRecord> redoRecords(const QString &undoTag) const;

public slots:
    bool set_currentFilename(const QString &currentFilename);
    void setBinaryConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void setBinaryVolatileConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void setBinaryDeviceConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void setBinaryClientConfiguration(std::shared_ptr<google::protobuf::Message> config);
    /// Mounts a repaired display configuration again, keeping undo and skipping the hand-over.
    void updateBinaryConfiguration(std::shared_ptr<google::protobuf::Message> config);
    void close();

signals:
    void currentFilenameChanged(const QString &currentFilename);
    void activeChanged(bool active);
    void rootChanged(ConfigRoot *root);
    void volatileRootChanged(ConfigRoot *volatileRoot);
    void deviceRootChanged(ConfigRoot *deviceRoot);
    void clientRootChanged(ConfigRoot *clientRoot);
    void lastContextChanged();
    void fileReadStageChanged();
    /// An import of importDbcFile ended: `imported` whether it added anything.
    void dbcImportFinished(const QString &path, bool imported);

    /// Receivers may change the incoming document in place before it is mounted.
    void justBeforeMountingConfig(std::shared_ptr<google::protobuf::Message> config);
    void justAfterMountingConfig(std::shared_ptr<google::protobuf::Message> config);
    /// A document of `type` changed: mounted (empty path) or changed by a command at `path`, as
    /// the command received it. It carries no document: whoever needs one reads it, or copies
    /// it to take it elsewhere.
    void configChanged(ConfigurationPresenter::ConfigType type, const QString &path);
    /// Another document of the type, or none, took the place of the one open (read, opened or
    /// closed); edits, undo and redo leave a document the same one.
    void documentReplaced(ConfigurationPresenter::ConfigType type);
    /// These three carry the presenter's held copy, the same object every time.
    void userChannelsChanged(std::shared_ptr<api::Channels> channels);
    void userEnumsChanged(std::shared_ptr<api::UserEnums> enums);
    void enumAssociationsChanged(std::shared_ptr<api::EnumAssociations> associations);
    /// One element of a held copy changed and nothing else of it: a user channel by its row (the
    /// channels, then the events), a user enumeration or an association by its index.
    void userChannelChanged(std::shared_ptr<api::Channels> channels, int row);
    void userEnumChanged(std::shared_ptr<api::UserEnums> enums, int index);
    void enumAssociationChanged(std::shared_ptr<api::EnumAssociations> associations, int index);

protected:
    virtual void functionConfigurationSet(std::shared_ptr<google::protobuf::Message> config);
    virtual void volatileConfigurationSet(std::shared_ptr<google::protobuf::Message> config);
    virtual void deviceConfigurationSet(std::shared_ptr<google::protobuf::Message> config);
    virtual void clientConfigurationSet(std::shared_ptr<google::protobuf::Message> config);

private:
    struct Capture;

    void watchRows(ConfigRoot *root);
    ElementIds &idsFor(ConfigRoot *root) const;
    QString writtenMessage(ConfigRoot *root, ConfigurationCommand::Cmd cmd, const QString &path,
                           const QVariant &value) const;
    /// What is recorded of a command that replaces a whole message, taken before it runs.
    std::optional<UndoRecord> replacedMessage(ConfigRoot *root, ConfigurationCommand::Cmd cmd,
                                              const QString &path, const QVariant &value);
    /// Executes one verb on one root with what the rules write with it, adding the records that
    /// take it back to `kept` unless replaying. False when it left the document as it was.
    bool applyVerb(ConfigRoot *root, ConfigurationCommand::Cmd cmd, const QString &path,
                   const QVariant &value, bool replaying, QList<UndoRecord> &kept);
    /// The channels' variable names, as the catalogue gives them; none without a catalogue.
    ConfigRules::VariableNames variableNames() const;
    void keepRecords(const QString &undoTag, ConfigRoot *root, QList<UndoRecord> records);
    /// Writes what the rules write with a change the verb made; the records that take it back.
    QList<UndoRecord> keepRules(ConfigRoot *root, ConfigurationCommand::Cmd cmd, const QString &path,
                                bool holderWasSet, const Capture &capture,
                                const QStringList &marksTaken);
    UndoRecord replayRecord(const UndoRecord &record);
    /// The iteration count, configChanged and the hand-over to the catalogue after a change.
    void announce(ConfigRoot *root, ConfigurationCommand::Cmd cmd, const QString &path,
                  const QVariant &value);
    QList<UndoRecord> located(QList<UndoRecord> records) const;
    void setLastContext(QQuickItem *context);
    void mountOther(ConfigRoot *root, std::shared_ptr<google::protobuf::Message> config);
    void callHook(int type, std::shared_ptr<google::protobuf::Message> config);
    bool hooksOverridden() const;
    struct HeldSection;
    void handOverCatalogueData();
    void handOverCatalogueDataAt(const QString &path, bool elementWise);
    void handOverSectionAt(HeldSection &section, const QString &path, bool elementWise);
    bool takeOver(HeldSection &section);
    /// The row of the element of the section that the path lies in, when it lies in one element
    /// and the held copy matches the document everywhere else; -1 otherwise.
    int heldRowAt(HeldSection &section, const QString &path);
    void emitWhole(HeldSection &section);
    void emitElement(HeldSection &section, int row);
    void loseStep();

    QString m_currentFilename;
    bool m_active = false;
    ConfigRoot *m_root = nullptr;
    ConfigRoot *m_volatileRoot = nullptr;
    ConfigRoot *m_deviceRoot = nullptr;
    ConfigRoot *m_clientRoot = nullptr;
    std::unique_ptr<ConfigVerbs> m_verbs;
    std::unique_ptr<UndoHistory> m_undo;
    // The identities of list elements, one set per root (by its ConfigType).
    std::unique_ptr<ElementIds> m_ids[4];
    // The command being recorded, with the row changes it made so far; null while replaying.
    Capture *m_capture = nullptr;
    QPointer<QQuickItem> m_lastContext;
    // The popup a MadeIn names, and whether one does now.
    QPointer<QQuickItem> m_madeIn;
    bool m_madeInSet = false;
    // The popup a change, undo or redo from the context is made in.
    QQuickItem *originFor(QQuickItem *context) const;
    class Origin
    {
    public:
        Origin(UndoHistory *history, QObject *origin);
        ~Origin();
        Origin(const Origin &) = delete;
        Origin &operator=(const Origin &) = delete;

    private:
        UndoHistory *m_history;
    };
    std::shared_ptr<api::Channels> m_userChannels;
    std::shared_ptr<api::UserEnums> m_userEnums;
    std::shared_ptr<api::EnumAssociations> m_enumAssociations;
    std::vector<HeldSection> m_held;
    ChannelManagerCommon *m_channelManager;
    // Which document each root holds, by its ConfigType.
    DocumentIdentity m_documents[4];
    QString m_fileReadStage;
    // Reads the files the user picks, one at a time, off the GUI thread.
    QThreadPool m_fileReads;
};
