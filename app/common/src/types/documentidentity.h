#pragma once

#include <atomic>

#include <QtGlobal>

/// Which document of its kind is open (a configuration, a recording): a number that changes each
/// time another document, or none, takes the place of the one open, and never comes back. Work
/// that ends after the call that started it takes the number as it starts and lands only while
/// the number still holds: a file closed and opened again is another document; edits, undo and
/// redo in it leave it the same one.
class DocumentIdentity
{
public:
    using Ticket = quint64;

    DocumentIdentity() : m_ticket(next()) {}
    DocumentIdentity(const DocumentIdentity &) = delete;
    DocumentIdentity &operator=(const DocumentIdentity &) = delete;

    /// The number of the document open now (of none, when none is).
    Ticket ticket() const { return m_ticket.load(std::memory_order_acquire); }
    bool holds(Ticket ticket) const { return ticket == this->ticket(); }
    /// Another document, or none, took the place of the one open.
    void replace() { m_ticket.store(next(), std::memory_order_release); }

private:
    // Shared by every holder, so that no two documents of any kind ever have the same number.
    static Ticket next();

    std::atomic<Ticket> m_ticket;
};
