#pragma once

#include "visibleitems.h"

#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <QMetaObject>
#include <QPoint>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <QtQuickTest/quicktest.h>

namespace TestSupport {

/// The control of the section editors bound to a path, among the page's shown items.
inline QQuickItem *controlOf(QQuickItem *page, const QString &path)
{
    for (QQuickItem *item : visibleItems(page)) {
        if (item->property("path").toString() == path
            && item->metaObject()->indexOfMethod("write(QVariant)") >= 0)
            return item;
    }
    return nullptr;
}

/// The section editors' control that holds an item, and so the path it edits.
inline QQuickItem *controlHolding(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->metaObject()->indexOfMethod("write(QVariant)") >= 0)
            return up;
    }
    return nullptr;
}

/// Whether the item is the titles or tabs of a list editor, whose element a click on one chooses
/// for the editor beside or under them to show.
inline bool choosesElements(const QQuickItem *item)
{
    return item->objectName() == QLatin1String("elementList")
            || item->objectName() == QLatin1String("elementTabs");
}

/// The list editor around an item: the nearest item that edits a list (`listPath`).
inline QQuickItem *listEditorOf(QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->property("listPath").toString().isEmpty())
            return up;
    }
    return nullptr;
}

/// Whether the item stands still where the window shows it, so that a press at a point read of it
/// now lands on it: no layout of it or of anything around it waits for the next frame, and no view
/// around it moves (a moving view takes a press for itself).
inline bool standsStill(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (QQuickTest::qIsPolishScheduled(up)
            || (up->inherits("QQuickFlickable") && up->property("moving").toBool()))
            return false;
    }
    return true;
}

/// Where a click on the item's middle lands in the window.
inline QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

/// Types the text into the window's focused item, one key at a time.
inline void typeInto(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

inline bool invoke(QObject *object, const char *method)
{
    return object && QMetaObject::invokeMethod(object, method);
}

/// Sub-messages that hold nothing are dropped: an edit makes the message it writes into, and its
/// undo restores the values but leaves the (empty) message, which reads and sends as absent.
inline void dropEmptyMessages(google::protobuf::Message *message)
{
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Reflection *reflection = message->GetReflection();
    std::vector<const FieldDescriptor *> fields;
    reflection->ListFields(*message, &fields);
    for (const FieldDescriptor *field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        if (field->is_repeated()) {
            for (int i = 0; i < reflection->FieldSize(*message, field); ++i)
                dropEmptyMessages(reflection->MutableRepeatedMessage(message, field, i));
            continue;
        }
        google::protobuf::Message *inner = reflection->MutableMessage(message, field);
        dropEmptyMessages(inner);
        if (inner->ByteSizeLong() == 0)
            reflection->ClearField(message, field);
    }
}

inline std::string valueText(const google::protobuf::Message &message,
                             const google::protobuf::FieldDescriptor *field, int index)
{
    std::string text;
    google::protobuf::TextFormat::PrintFieldValueToString(message, field, index, &text);
    return text;
}

/// The fields whose values differ between two documents of one type, as paths ("a.b[2].c"); a
/// list whose length differs is named once, as the list. A message that holds nothing reads as
/// one that is absent.
inline void changedPaths(const google::protobuf::Message &a, const google::protobuf::Message &b,
                         const QString &prefix, QStringList *paths)
{
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Descriptor *type = a.GetDescriptor();
    const google::protobuf::Reflection *ra = a.GetReflection();
    const google::protobuf::Reflection *rb = b.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        const QString path = prefix + QString::fromStdString(field->name());
        if (field->is_repeated()) {
            const int size = ra->FieldSize(a, field);
            if (size != rb->FieldSize(b, field)) {
                paths->append(path);
                continue;
            }
            for (int j = 0; j < size; ++j) {
                const QString element = path + QStringLiteral("[%1]").arg(j);
                if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                    changedPaths(ra->GetRepeatedMessage(a, field, j), rb->GetRepeatedMessage(b, field, j),
                                 element + u'.', paths);
                } else if (valueText(a, field, j) != valueText(b, field, j)) {
                    paths->append(element);
                }
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            changedPaths(ra->GetMessage(a, field), rb->GetMessage(b, field), path + u'.', paths);
        } else if (valueText(a, field, -1) != valueText(b, field, -1)) {
            paths->append(path);
        }
    }
}

}

using TestSupport::centreOf;
using TestSupport::changedPaths;
using TestSupport::choosesElements;
using TestSupport::controlHolding;
using TestSupport::controlOf;
using TestSupport::dropEmptyMessages;
using TestSupport::listEditorOf;
using TestSupport::standsStill;
using TestSupport::typeInto;
