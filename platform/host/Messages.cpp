/*
 * Counts the errors or the warnings by going through the whole list at each call, so no tally has
 * to keep step with Add and Clear.
 */
#include "Messages.h"

#include <algorithm>

namespace {

std::size_t CountOf(const std::vector<MessageEntry>& entries, MessageKind kind)
{
    return std::size_t(std::count_if(entries.begin(), entries.end(),
                                     [kind](const MessageEntry& entry) { return entry.kind == kind; }));
}

} // namespace

std::size_t MessageList::ErrorCount() const
{
    return CountOf(m_entries, MessageKind::Error);
}

std::size_t MessageList::WarningCount() const
{
    return CountOf(m_entries, MessageKind::Warning);
}
