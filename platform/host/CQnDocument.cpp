/*
 * Owns the element tree of one project, hands out ids and runs the calculation. Parents own their
 * children, while m_byId holds plain pointers to the same objects, so adding goes through Link and
 * removing through Forget to keep the two in step. Records are attached from the registry once an
 * element is linked. Calculate makes three passes over the tree; in a pass the rooms run on
 * several threads and gather messages and dialogs in slots of their own, which the calling thread
 * then merges in tree order with the other elements.
 */
#include "CQnDocument.h"

#include "HostRegistry.h"
#include "NumberText.h"
#include "ParallelTasks.h"
#include "PrintMenuEntry.h"
#include "QnHost.h"
#include "UserDialogs.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <system_error>

namespace {

constexpr int kProjectId = 1;

// The class made here must match the type, because other code casts on the type alone: Link, for
// one, treats a Component as a CQnBauteil without a check.
std::unique_ptr<CProElement> MakeElement(CQnDocument& document, ElementType type, int id)
{
    switch (type) {
    case ElementType::Storey:
        return std::make_unique<Storey>(document, type, id);
    case ElementType::Room:
        return std::make_unique<Raum>(document, type, id);
    case ElementType::Component:
        return std::make_unique<CQnBauteil>(document, type, id);
    default:
        return std::make_unique<CProElement>(document, type, id);
    }
}

} // namespace

CQnDocument::CQnDocument(const HostRegistry& registry) : CQnDocument(registry, ForLoading{}, kProjectId)
{
    AttachRecords(*m_project);
    EnsureLevels();
}

// The project element receives *this while the members declared after m_project are not
// constructed yet, so its constructor must not use them. For the same reason the entry in m_byId
// is made in the body. Starting m_lastId at projectId makes projectId + 1 the next new id.
CQnDocument::CQnDocument(const HostRegistry& registry, ForLoading, int projectId)
    : m_registry(registry), m_project(MakeElement(*this, ElementType::Project, projectId)),
      m_lastId(projectId)
{
    m_byId[projectId] = m_project.get();
}

// Elements go before the lists that their records may still reach.
CQnDocument::~CQnDocument()
{
    RemoveTemporaryFiles();
    // Members are destroyed in reverse order of declaration, which would leave m_project until
    // after the constructions, variables and messages; the explicit reset turns that round.
    m_project.reset();
}

void CQnDocument::RemoveTemporaryFiles()
{
    for (const auto& file : m_temporaryFiles) {
        std::error_code ignored; // a file that is gone already is fine
        // The overload with an error code reports a failed deletion without throwing a filesystem
        // error, which matters because the destructor calls this too.
        std::filesystem::remove(file, ignored);
    }
    m_temporaryFiles.clear();
}

std::unique_ptr<CQnDocument> CQnDocument::CreateForLoading(const HostRegistry& registry, int projectId)
{
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<CQnDocument>(new CQnDocument(registry, ForLoading{}, projectId));
}

CProElement& CQnDocument::AddElement(CProElement& parent, ElementType type)
{
    CProElement& element = Link(parent, MakeElement(*this, type, ++m_lastId));
    // Attached after Link, so the element already has its parent and its entry in m_byId when its
    // records arrive.
    AttachRecords(element);
    return element;
}

CProElement* CQnDocument::AddElementWithId(CProElement& parent, ElementType type, int id, bool attachRecords)
{
    if (id <= 0 || m_byId.contains(id))
        return nullptr;
    // Keeps later ids clear of loaded ones: after loading id 12 with m_lastId at 5, the next
    // AddElement hands out 13. A smaller id leaves the counter alone.
    m_lastId = std::max(m_lastId, id);
    CProElement& element = Link(parent, MakeElement(*this, type, id));
    if (attachRecords)
        AttachRecords(element);
    return &element;
}

CProElement& CQnDocument::InsertElement(CProElement& parent, ElementType type, std::size_t position)
{
    CProElement& element = AddElement(parent, type);
    auto& siblings = parent.m_children;
    // The new element was appended, so size() - 1 is its own place and needs no move. Position 1
    // in A, B, C, New rotates the tail to A, New, B, C. Only the owning pointers move, so
    // references to the elements stay valid.
    if (position < siblings.size() - 1)
        std::rotate(siblings.begin() + std::ptrdiff_t(position), siblings.end() - 1, siblings.end());
    return element;
}

CProElement& CQnDocument::Link(CProElement& parent, std::unique_ptr<CProElement> child)
{
    child->m_parent = &parent;
    // A component placed below another component becomes an inserted one here, so AddElement and
    // the loading path both get the kind without setting it themselves.
    if (parent.GetType() == ElementType::Component && child->GetType() == ElementType::Component)
        static_cast<CQnBauteil&>(*child).SetKind(ComponentKind::Inserted);
    // Must come before the move below, which leaves child null.
    m_byId[child->GetId()] = child.get();
    parent.m_children.push_back(std::move(child));
    return *parent.m_children.back();
}

// Takes the element's type as the level to look up. A data class without a factory, or whose
// factory returns null, adds nothing and is missing from the result.
std::vector<CProElex*> CQnDocument::AttachRecords(CProElement& element)
{
    std::vector<CProElex*> attached;
    for (const HostRegistry::DataClass* dataClass : m_registry.DataClassesOfLevel(int(element.GetType())))
        if (!element.GetRecord(dataClass->key))
            if (auto record = dataClass->factory ? dataClass->factory() : nullptr)
                attached.push_back(&element.SetRecord(std::move(record)));
    return attached;
}

void CQnDocument::RemoveElement(CProElement& element)
{
    CProElement* parent = element.GetParent();
    if (!parent)
        return;
    // Forget has to walk the subtree while it still exists; erasing the owning pointer below
    // destroys it, and the caller's reference dangles from then on.
    Forget(element);
    auto& siblings = parent->m_children;
    std::erase_if(siblings, [&element](const auto& child) { return child.get() == &element; });
    // Removing the last storey of a section, for example, puts a fresh storey and dwelling in its
    // place, with new ids.
    EnsureLevels();
}

void CQnDocument::Forget(const CProElement& element)
{
    m_byId.erase(element.GetId());
    for (const auto& child : element.GetChildren())
        Forget(*child);
}

// Works down from the project with a list of elements still to visit. An element added here is
// visited in turn, so one call builds the whole chain of section, storey and dwelling below a bare
// project.
void CQnDocument::EnsureLevels()
{
    std::vector<CProElement*> pending{m_project.get()};
    while (!pending.empty()) {
        CProElement* element = pending.back();
        pending.pop_back();
        // Sections, storeys and dwellings always exist; rooms and components are the user's.
        const std::optional<ElementType> level = ChildLevel(element->GetType());
        if (!level || *level == ElementType::Room || *level == ElementType::Component)
            continue;
        const ElementType below = *level;
        if (element->GetChildrenOfType(below).empty())
            AddElement(*element, below);
        // Asks for the children again, because AddElement may just have added the first one.
        for (CProElement* child : element->GetChildrenOfType(below))
            pending.push_back(child);
    }
}

CProElement* CQnDocument::FindElement(int id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

std::vector<CProElement*> CQnDocument::GetElementsOfType(ElementType type) const
{
    auto found = m_project->GetDescendantsOfType(type);
    if (type == ElementType::All || type == ElementType::Project)
        found.insert(found.begin(), m_project.get());
    return found;
}

// Returns the first match as a pointer into the vector, so adding or removing constructions can
// invalidate it. FindVariable behaves the same way.
const Construction* CQnDocument::FindConstruction(std::string_view name) const
{
    const auto found =
        std::find_if(m_constructions.begin(), m_constructions.end(),
                     [name](const Construction& construction) { return construction.name == name; });
    return found == m_constructions.end() ? nullptr : &*found;
}

const Variable* CQnDocument::FindVariable(std::string_view name, std::string_view kind) const
{
    const auto found =
        std::find_if(m_variables.begin(), m_variables.end(), [name, kind](const Variable& variable) {
            return variable.name == name && variable.kind == kind;
        });
    return found == m_variables.end() ? nullptr : &*found;
}

std::optional<double> CQnDocument::GetUValue(std::string_view uValueText, ComponentType type) const
{
    // The name is tried first: a construction called "0.3" wins over the number 0.3. When a
    // construction matches but yields no U-value, the text is not tried as a number.
    if (const Construction* construction = FindConstruction(uValueText))
        return construction->ComputeUValue(type);
    return ParseEditNumber(uValueText);
}

const CProNodeBase* CQnDocument::GetComponentDefaults(ComponentType type) const
{
    const auto stored = m_componentDefaults.find(type);
    return stored != m_componentDefaults.end() ? stored->second.get() : nullptr;
}

void CQnDocument::SetComponentDefaults(ComponentType type, std::unique_ptr<CProNodeBase> settings)
{
    // Replaces and destroys earlier settings of the type, so a pointer from GetComponentDefaults
    // must not be kept across this call.
    m_componentDefaults[type] = std::move(settings);
}

namespace {

/// The messages of the element that the thread calculates in the rooms phase, posted afterwards.
thread_local std::vector<MessageEntry>* t_pendingMessages = nullptr;

// Needs no lock: a thread with a slot writes to that slot, and without one the message goes
// straight to the list, which is meant for the calling thread alone.
void Post(MessageList& messages, MessageEntry entry)
{
    if (t_pendingMessages)
        t_pendingMessages->push_back(std::move(entry));
    else
        messages.Add(std::move(entry));
}

/// Sends the messages that the calling thread posts to a slot for its lifetime.
class PendingMessages
{
public:
    explicit PendingMessages(std::vector<MessageEntry>& slot) { t_pendingMessages = &slot; }
    // Resets to null and not to a previous slot, so two of these must not be nested on one thread.
    ~PendingMessages() { t_pendingMessages = nullptr; }
    PendingMessages(const PendingMessages&) = delete;
    PendingMessages& operator=(const PendingMessages&) = delete;
};

/// The elements of the tree, children before parents, with a room standing for itself and all that it
/// holds.
void CollectWithRoomsWhole(CProElement& element, std::vector<CProElement*>& order)
{
    if (element.GetType() != ElementType::Room)
        for (const auto& child : element.GetChildren())
            CollectWithRoomsWhole(*child, order);
    order.push_back(&element);
}

// Runs on the calling thread after the room's slot has been emptied, so messages posted here go
// directly to the list, behind those of the room.
void CalculateInTreeOrder(CProElement& element, CalculationPhase phase)
{
    for (const auto& child : element.GetChildren())
        CalculateInTreeOrder(*child, phase);
    element.ForEachRecord([phase](CProElex& record) { record.CalculateInTreeOrder(phase); });
}

} // namespace

void CQnDocument::AddError(const CProElement& element, int moduleId, std::string text, int controlId,
                           std::unique_ptr<CAusPageInfo> info, int column, int row)
{
    Post(m_messages, {MessageKind::Error, element.GetId(), moduleId, std::move(text), controlId,
                      std::move(info), column, row});
}

void CQnDocument::AddWarning(const CProElement& element, int moduleId, std::string text, int controlId,
                             std::unique_ptr<CAusPageInfo> info, int column, int row)
{
    Post(m_messages, {MessageKind::Warning, element.GetId(), moduleId, std::move(text), controlId,
                      std::move(info), column, row});
}

void CQnDocument::Update()
{
    if (m_updateListener)
        m_updateListener();
}

bool CQnDocument::Calculate()
{
    m_messages.Clear();
    const std::vector<CProElement*> elements = GetElementsOfType(ElementType::All);
    for (CProElement* element : elements)
        element->ResetCounts();
    // Cleared before the records run, so a request that a record makes during the calculation is
    // still set afterwards.
    m_recalculationRequested = false;
    for (CProElement* element : elements)
        element->ForEachRecord([](CProElex& record) { record.BeginCalculation(); });
    bool succeeded = true;
    // A phase finishes for the whole project before the next begins, and a failure does not stop
    // the later phases; it only turns the result false.
    CalculateRoomsSideBySide(CalculationPhase::Prepare, succeeded);
    CalculateRoomsSideBySide(CalculationPhase::Rooms, succeeded);
    CalculateRoomsSideBySide(CalculationPhase::Sums, succeeded);
    return succeeded;
}

// The rooms, each with its components, run side by side; what a room posts waits in its slot. Then
// the tree is walked as one thread would calculate it, children before parents: a room's slot is
// posted and what of the room must follow the tree's order runs, and every other element calculates
// there, so that its messages come between those of the rooms as they would on one thread and a
// parent still comes after its children.
void CQnDocument::CalculateRoomsSideBySide(CalculationPhase phase, bool& succeeded)
{
    std::vector<CProElement*> order;
    CollectWithRoomsWhole(*m_project, order);
    std::vector<CProElement*> rooms;
    std::copy_if(order.begin(), order.end(), std::back_inserter(rooms),
                 [](const CProElement* element) { return element->GetType() == ElementType::Room; });
    struct Outcome
    {
        bool succeeded = true;
        std::vector<MessageEntry> messages;
        DeferredDialogs dialogs;
    };
    // Sized before the threads start and not resized, so the references into it stay valid and
    // each task writes to its own entry.
    std::vector<Outcome> outcomes(rooms.size());
    std::atomic<int> roomsDone{0};
    QnHost& host = QnHost::Instance();
    const int threads = host.Settings().threads > 0 ? host.Settings().threads : DefaultThreadCount();
    // The status bar counts the rooms of the rooms phase, which takes the time.
    const auto& listener = host.GetProgressListener();
    std::function<void()> progress;
    if (listener && phase == CalculationPhase::Rooms)
        progress = [&] { listener(roomsDone.load(), int(rooms.size())); };
    RunTasks(
        rooms.size(), threads,
        [&](std::size_t i) {
            Outcome& outcome = outcomes[i];
            const PendingMessages pending(outcome.messages);
            const DeferDialogsOfThisThread deferred(outcome.dialogs);
            CalculatePhase(*rooms[i], phase, outcome.succeeded);
            ++roomsDone;
        },
        progress);
    auto outcome = outcomes.begin();
    // The rooms were copied from this same order, so stepping the iterator once per room keeps
    // slot and room paired. For a dwelling with rooms A and B, the messages of A come first, then
    // those of B, then the dwelling's own.
    for (CProElement* element : order) {
        if (element->GetType() != ElementType::Room) {
            element->ForEachRecord(
                [&](CProElex& record) { succeeded = record.Calculate(phase) && succeeded; });
            continue;
        }
        for (MessageEntry& entry : outcome->messages)
            m_messages.Add(std::move(entry));
        // Dialogs put off on the worker threads are replayed here, one room after another, on the
        // calling thread.
        outcome->dialogs.Replay();
        succeeded = outcome->succeeded && succeeded;
        ++outcome;
        CalculateInTreeOrder(*element, phase);
    }
}

// Children before parents, so that every level sums results that are complete.
void CQnDocument::CalculatePhase(CProElement& element, CalculationPhase phase, bool& succeeded)
{
    for (const auto& child : element.GetChildren())
        CalculatePhase(*child, phase, succeeded);
    element.ForEachRecord([&](CProElex& record) { succeeded = record.Calculate(phase) && succeeded; });
}

bool CQnDocument::IsModulePresent(int moduleId) const
{
    const auto& pages = m_registry.Pages();
    const auto& entries = m_registry.PrintEntries();
    return std::any_of(pages.begin(), pages.end(),
                       [&](const auto& page) { return page.moduleId == moduleId; }) ||
           std::any_of(entries.begin(), entries.end(),
                       [&](const PrintMenuEntry* entry) { return entry->moduleId == moduleId; });
}
