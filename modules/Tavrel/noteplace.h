#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

/// Where a field's note lies: by the field, over no other control of the window and inside what
/// clips the field, so that it hides no control and nothing typed into one. It tries beside the
/// field (or under it, where `below` prefers that), further along the field's line, in the lines
/// under it, above it right of the field, then further down what shows; over no words of a text
/// either (a label, a row's name) where it can, and never away from the field over words. Where no such place is free, the note lies under the field and `room` is the height the
/// field's row must give it: the rows after it move, which beats a note over them; `room`, once
/// given, stays while the note shows, so that the rows do not jump back and forth. The place is
/// chosen as the window lays out its items (polish), as the note shows and again when the field
/// moves, the window changes its size or the rows around it change their height. The note is a
/// child of `owner`; this sets the note's x, y and width.
class NotePlace : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The note (a TvNote) to place.
    Q_PROPERTY(QQuickItem *note READ note WRITE setNote NOTIFY inputsChanged)
    /// The item the note speaks of: the field's input.
    Q_PROPERTY(QQuickItem *anchor READ anchor WRITE setAnchor NOTIFY inputsChanged)
    /// The note's parent, whose own parts are never in its way.
    Q_PROPERTY(QQuickItem *owner READ owner WRITE setOwner NOTIFY inputsChanged)
    /// Under the field first rather than beside it.
    Q_PROPERTY(bool below READ below WRITE setBelow NOTIFY inputsChanged)
    /// How far left of the field a note under it may start (under the field's label).
    Q_PROPERTY(qreal indent READ indent WRITE setIndent NOTIFY inputsChanged)
    /// The widest the note is laid out.
    Q_PROPERTY(qreal maximumWidth READ maximumWidth WRITE setMaximumWidth NOTIFY inputsChanged)
    /// The height the field's row gives the note where no place by the field is free; 0 otherwise.
    Q_PROPERTY(qreal room READ room NOTIFY roomChanged)

public:
    explicit NotePlace(QQuickItem *parent = nullptr);

    QQuickItem *note() const { return m_note; }
    void setNote(QQuickItem *note);
    QQuickItem *anchor() const { return m_anchor; }
    void setAnchor(QQuickItem *anchor);
    QQuickItem *owner() const { return m_owner; }
    void setOwner(QQuickItem *owner);
    bool below() const { return m_below; }
    void setBelow(bool below);
    qreal indent() const { return m_indent; }
    void setIndent(qreal indent);
    qreal maximumWidth() const { return m_maximumWidth; }
    void setMaximumWidth(qreal width);
    qreal room() const { return m_room; }

    /// Whether an item is one a user operates: a button, a box, a slider, an editable text, or
    /// anything else the Tab key reaches. The parts of a control are not controls of their own.
    static bool isControl(const QQuickItem *item);

signals:
    void inputsChanged();
    void roomChanged();

public slots:
    /// Chooses the note's place as the window next lays out its items.
    void place();

protected:
    void updatePolish() override;

private slots:
    void follow();
    void relaidOut();

private:
    void checkMoved();
    void setRoom(qreal room);
    /// The scene rectangles of the controls that the note must not cover, and in `texts` of the
    /// words of the texts that a note away from its field must not cover either.
    QList<QRectF> obstacles(QList<QRectF> *texts) const;
    /// The part of the scene the note may be drawn in: within what clips its owner.
    QRectF drawable() const;

    QPointer<QQuickItem> m_note;
    QPointer<QQuickItem> m_anchor;
    QPointer<QQuickItem> m_owner;
    QPointer<QQuickWindow> m_window;
    // The view that scrolls the field.
    QPointer<QQuickItem> m_view;
    QMetaObject::Connection m_frames;
    bool m_below = false;
    qreal m_indent = 0;
    qreal m_maximumWidth = 320;
    qreal m_room = 0;
    // Where the field and the window stood when the note was last placed.
    QRectF m_anchorSeen;
    QSizeF m_windowSeen;
    bool m_placing = false;
    // Frames left in which the note looks again for its place.
    int m_settling = 0;
    bool m_relaidOutQueued = false;
};
