// Feeds arbitrary paths and values to the path functions and to the editing verbs on a fixed, fully
// populated document. Aborts when an announced row does not match the document, when two paths
// relate differently in the two directions, or when the document no longer parses back.
//
// Input: byte 0 picks the verb, byte 1 the document (bit 0) and the kind of value (bits 1-3),
// bytes 2 and 3 are small numbers, the rest is UTF-8 text "path\nvalue".

#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "fuzzing.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"
#include "protofill.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include <QSize>
#include <QStandardPaths>

using namespace ProtobufReflection;
using Fuzz::check;
using Fuzz::dropMessage;
using Cmd = ConfigurationCommand::Cmd;

namespace {

/// Checks every row announcement of a root against the document it describes.
class RowChecker
{
public:
    // The root is both sender and context of these connections, so they end with it. The lambdas
    // hold this checker's address, so the checker must neither move nor go away while the root
    // still announces; the Fixture that holds both is never deleted. Announcing and checking share
    // one thread, so begin() sees the document as it stands when the signal is emitted.
    explicit RowChecker(ConfigRoot *root) : m_root(root)
    {
        QObject::connect(root, &ConfigRoot::beginInsertRows, root,
                         [this](const QString &path, int first, int last) {
                             begin(path, first, last, true);
                         });
        QObject::connect(root, &ConfigRoot::beginRemoveRows, root,
                         [this](const QString &path, int first, int last) {
                             begin(path, first, last, false);
                         });
        QObject::connect(root, &ConfigRoot::endInsertRows, root,
                         [this](const QString &path) { end(path, true); });
        QObject::connect(root, &ConfigRoot::endRemoveRows, root,
                         [this](const QString &path) { end(path, false); });
    }

    // False when a begin came without its end; asked after the verb, when no announcement may be
    // open.
    bool idle() const { return m_pending.empty(); }

private:
    // One announced change that has begun but not ended. Both first and last are rows of the
    // range, so 2 to 2 is one row; before is the list's length when the change began, the base
    // that end() counts from.
    struct Pending
    {
        QString path;
        int first;
        int last;
        int before;
        bool insert;
    };

    // The list's length, read from the document itself. The path must name a whole repeated field:
    // an index on its last segment, a parent that does not resolve or a single field aborts.
    int size(const QString &path) const
    {
        const PathParts parts = splitPath(path);
        check(!hasIndex(parts.segment));
        auto *message = resolveMessagePath(m_root->message(), parts.messagePath);
        check(message != nullptr);
        const auto *field = findField(*message, parts.segment);
        check(field && field->is_repeated());
        return fieldSize(*message, field);
    }

    // An insertion may start one past the last row, a removal must stay inside. With 3 rows,
    // inserting 3 to 4 passes (3 <= 3), while removing 1 to 3 aborts (3 < 3 fails).
    void begin(const QString &path, int first, int last, bool insert)
    {
        const int before = size(path);
        check(first >= 0 && last >= first);
        check(insert ? first <= before : last < before);
        m_pending.push_back({ path, first, last, before, insert });
    }

    // Ends close the innermost open change first, so nested announcements must unwind in reverse
    // order, each with its own path and kind. Removing rows 1 to 2 of 3 gives a count of 2, and
    // the list must then hold 1.
    void end(const QString &path, bool insert)
    {
        check(!m_pending.empty());
        const Pending pending = m_pending.back();
        m_pending.pop_back();
        check(pending.path == path && pending.insert == insert);
        const int count = pending.last - pending.first + 1;
        check(size(path) == pending.before + (insert ? count : -count));
    }

    ConfigRoot *m_root;
    std::vector<Pending> m_pending;
};

// The relation seen from the other path: child swaps with parent, grandchild with grandparent,
// deeper with higher. Whatever falls to the default is taken to read the same both ways.
PathRelation mirrored(PathRelation relation)
{
    switch (relation) {
    case ChildPath:
        return ParentPath;
    case GrandchildPath:
        return GrandparentPath;
    case DeeperPath:
        return HigherPath;
    case ParentPath:
        return ChildPath;
    case GrandparentPath:
        return GrandchildPath;
    case HigherPath:
        return DeeperPath;
    default:
        return relation;
    }
}

// Members are built in the order they are declared, so the presenter must stay above the checkers
// that take its roots. The two messages are the untouched originals; each input edits copies of
// them.
struct Fixture
{
    Fixture()
        : presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor()),
          functionChecker(presenter.root()), deviceChecker(presenter.deviceRoot())
    {
        TestSupport::fillMessage(&function, 3, 1);
        auto *table = function.mutable_shiftpattern()->mutable_brightnessscaletable();
        // Unsorted, negative and not-a-number headers give the column sort something to order; a
        // NaN compares false with every number, which a careless ordering would trip over.
        for (double header : { 3.0, std::numeric_limits<double>::quiet_NaN(), 1.0, -2.0 })
            table->add_columnheaders(header);
        TestSupport::fillMessage(&device, 3, 2);
    }

    ConfigurationPresenter presenter;
    RowChecker functionChecker;
    RowChecker deviceChecker;
    api::DashFunctionConfig function;
    api::DashDeviceConfig device;
};

Fixture &fixture()
{
    // Built at the first input and never deleted. Test mode is switched on before the presenter
    // exists, so standard paths already lead to the test locations when it is made.
    static Fixture *instance = [] {
        QStandardPaths::setTestModeEnabled(true);
        qInstallMessageHandler(dropMessage);
        return new Fixture;
    }();
    return *instance;
}

// The order is part of the input format: byte 13 picks entry 3, Resize. Inserting or moving an
// entry changes what stored inputs do.
const Cmd verbs[] = { Cmd::Append,        Cmd::Remove,
                      Cmd::Edit,          Cmd::Resize,
                      Cmd::Duplicate,     Cmd::Move,
                      Cmd::TableResize,   Cmd::TableSortColumns,
                      Cmd::TableSortRows, Cmd::RecursizeOverwrite };

// Both numbers come from single bytes, 0 to 255. Kind 1 thus spans -128 to 127, kind 5 gives sides
// of -2 to 13, so negative and empty sizes occur, and kind 6 gives -64 to 63 in halves, with 255
// kept for NaN.
QVariant makeValue(int kind, int a, int b, const QString &text)
{
    switch (kind) {
    case 0:
        return {};
    case 1:
        return a - 128;
    case 2:
        return text;
    case 3:
        return QVariantMap { { text, b } };
    case 4:
        return QVariantMap { { text, text }, { QStringLiteral("name"), text } };
    case 5:
        return QSize(a % 16 - 2, b % 16 - 2);
    case 6:
        return a == 255 ? std::numeric_limits<double>::quiet_NaN() : (a - 128) * 0.5;
    default:
        return QVariantList { a, b, -a };
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    Fixture &f = fixture();
    const Cmd verb = verbs[data[0] % std::size(verbs)];
    const bool onDevice = data[1] & 1;
    const int kind = (data[1] >> 1) & 7;
    const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));
    const qsizetype newline = text.indexOf(u'\n');
    const QString path = newline < 0 ? text : text.left(newline);
    const QString valueText = newline < 0 ? QString() : text.mid(newline + 1);

    // Fresh copies for each input, so that no edit of an earlier input changes what this one
    // meets.
    f.presenter.setBinaryConfiguration(std::make_shared<api::DashFunctionConfig>(f.function));
    f.presenter.setBinaryDeviceConfiguration(std::make_shared<api::DashDeviceConfig>(f.device));
    google::protobuf::Message *document = f.presenter.root()->message();

    // The pure path functions.
    const PathParts parts = splitPath(path);
    // Joining the two parts must give the path back; without a dot the whole path is the segment.
    check(path.contains(u'.') ? parts.messagePath + u'.' + parts.segment == path
                              : parts.messagePath.isEmpty() && parts.segment == path);
    const IndexedSegment indexed = splitIndexedSegment(parts.segment);
    check(indexed.name.size() <= parts.segment.size());
    const QString normalised = normalisePath(document, path);
    // Normalising may rewrite a segment, but must not add or drop one.
    check(normalised.count(u'.') == path.count(u'.'));
    check(comparePaths(valueText, path) == mirrored(comparePaths(path, valueText)));
    (void)f.presenter.read(path);
    (void)f.presenter.size(path);
    (void)f.presenter.read(path, ConfigurationPresenter::Device);

    // One verb.
    f.presenter.modify(verb, path, makeValue(kind, data[2], data[3], valueText),
                       onDevice ? ConfigurationPresenter::Device
                                : ConfigurationPresenter::Function);
    check(f.functionChecker.idle() && f.deviceChecker.idle());

    // Whatever was written must still be a document the device can parse.
    for (const google::protobuf::Message *written :
         { f.presenter.root()->message(), f.presenter.deviceRoot()->message() }) {
        std::string bytes;
        check(written->SerializeToString(&bytes));
        // An empty message of the same type, made through the base class, so one loop serves both
        // documents.
        std::unique_ptr<google::protobuf::Message> parsed(written->New());
        check(parsed->ParseFromString(bytes));
    }
    return 0;
}
