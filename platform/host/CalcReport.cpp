/*
 * Writes the results of a calculated document as plain text: a tab-separated table of rooms, the
 * project's summaries, and the messages. It reads what the records and the message list hold and
 * calculates nothing itself.
 */
#include "CalcReport.h"

#include "CQnDocument.h"
#include "NumberText.h"

#include <cmath>
#include <ostream>

namespace {

/// "room 1.02 Büro Süd": the element's type, number and name, where it has them.
std::string Describe(const CProElement& element)
{
    // Indexed by the numeric value of ElementType, so the words must stay in the order of that
    // enum.
    static constexpr const char* kTypeWords[] = {"element",  "project", "section",  "storey",
                                                 "dwelling", "room",    "component"};
    std::string text = kTypeWords[int(element.GetType())];
    for (const std::string* part : {&element.GetNumber(), &element.GetShortName(), &element.GetName()})
        if (!part->empty())
            text += " " + *part;
    return text;
}

/// The element and, for a component, the room it belongs to.
std::string DescribeWithRoom(const CProElement& element)
{
    if (element.GetType() != ElementType::Component)
        return Describe(element);
    // The cast relies on the document creating a CQnBauteil for every element of type Component.
    const Raum* room = static_cast<const CQnBauteil&>(element).GetRoom();
    return Describe(element) + (room ? " in " + Describe(*room) : "");
}

} // namespace

void PrintRooms(const CQnDocument& document, std::ostream& out)
{
    out << "room\tname\tpeak cooling load [W]\n";
    for (const CProElement* room : document.GetElementsOfType(ElementType::Room)) {
        out << room->GetNumber() << '\t' << room->GetName() << '\t';
        // A record answers -1 for a room without results.
        if (const auto load = room->QueryValue(kPeakCoolingLoadValueId); load && *load >= 0.0)
            out << FormatNumber(std::round(*load));
        out << '\n';
    }
}

void PrintSummary(const CQnDocument& document, std::ostream& out)
{
    // More than one record may give a summary; each starts with its own empty line and puts its
    // notes before its lines.
    for (const CProElex* record : document.GetProjectElement().GetRecords())
        if (const ResultSummary* summary = record->GetProjectSummary();
            summary && !(summary->notes.empty() && summary->lines.empty())) {
            out << '\n';
            for (const auto* list : {&summary->notes, &summary->lines})
                for (const std::string& line : *list)
                    out << line << '\n';
        }
}

void PrintMessages(const CQnDocument& document, std::ostream& out)
{
    for (const MessageEntry& entry : document.Messages().Entries()) {
        // Messages hold an id and not a pointer, and removing an element does not clear them. One
        // whose element has gone is printed with the bare id, such as "element 17".
        const CProElement* element = document.FindElement(entry.elementId);
        out << (entry.kind == MessageKind::Error ? "error" : "warning") << ": "
            << (element ? DescribeWithRoom(*element) : "element " + std::to_string(entry.elementId)) << ": "
            << entry.text << '\n';
    }
}
