#pragma once
// The host's message list: errors and warnings of the checks and the calculation, each with the
// element it belongs to and where to go to mend it.

#include "HostTypes.h"

#include <memory>
#include <string>
#include <vector>

/// What a module hands over with a message so that its pages can open the right dialog. Owned by
/// the message list from then on.
class CAusPageInfo
{
public:
    virtual ~CAusPageInfo() = default;
};

struct MessageEntry
{
    MessageKind kind = MessageKind::Error;
    int elementId = 0; ///< the element the message belongs to
    int moduleId = 0;
    std::string text;
    int controlId = 0; ///< the list to focus, 0 for none
    std::shared_ptr<const CAusPageInfo> info;
    int column = -1;
    int row = -1;
};

class MessageList
{
public:
    void Add(MessageEntry entry) { m_entries.push_back(std::move(entry)); }
    void Clear() { m_entries.clear(); }
    const std::vector<MessageEntry>& Entries() const { return m_entries; }
    std::size_t ErrorCount() const;
    std::size_t WarningCount() const;

private:
    std::vector<MessageEntry> m_entries;
};
