#pragma once
// The document: one project with its building tree, constructions, variables and message list.
// Calculating clears messages and counts and runs each phase over the whole project, children
// before parents.

#include "CProElement.h"
#include "Construction.h"
#include "Messages.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class HostRegistry;

class CQnDocument
{
public:
    /// A new project: the project element with one section, storey and dwelling. Records are
    /// attached from the registry's data classes.
    explicit CQnDocument(const HostRegistry& registry);
    /// A document that holds only the project element, without records, for a loader to fill.
    static std::unique_ptr<CQnDocument> CreateForLoading(const HostRegistry& registry, int projectId);
    ~CQnDocument();
    CQnDocument(const CQnDocument&) = delete;
    CQnDocument& operator=(const CQnDocument&) = delete;

    CProElement& GetProjectElement() { return *m_project; }
    const CProElement& GetProjectElement() const { return *m_project; }
    const HostRegistry& GetRegistry() const { return m_registry; }

    // Elements
    /// Adds an element of a type below a parent (the right class for rooms, storeys and
    /// components), with a new id, and attaches the registered records with their defaults.
    CProElement& AddElement(CProElement& parent, ElementType type);
    /// The same at a place among the parent's children (past the end: appended).
    CProElement& InsertElement(CProElement& parent, ElementType type, std::size_t position);
    /// The same with a given id, for loading; null when the id is taken or not above 0.
    CProElement* AddElementWithId(CProElement& parent, ElementType type, int id, bool attachRecords);
    /// Attaches the records registered for the element's level, with their defaults, and returns
    /// those it attached (a key the element holds already is left alone).
    std::vector<CProElex*> AttachRecords(CProElement& element);
    /// Removes an element with everything below it; the project element stays. The levels are
    /// completed again afterwards.
    void RemoveElement(CProElement& element);
    /// Gives the project a section, every section a storey and every storey a dwelling where one
    /// lacks them.
    void EnsureLevels();
    CProElement* FindElement(int id) const;
    /// Every element of a type in tree order.
    std::vector<CProElement*> GetElementsOfType(ElementType type) const;
    /// The largest id handed out so far; ids are never reused.
    int GetLastId() const { return m_lastId; }
    /// Hands out only ids above this one from now on (the last id of a loaded file).
    void ReserveIds(int lastId) { m_lastId = std::max(m_lastId, lastId); }

    // Whether the project shows sections and dwellings; the levels exist either way.
    bool SectionsInUse() const { return m_sectionsInUse; }
    bool DwellingsInUse() const { return m_dwellingsInUse; }
    void SetSectionsInUse(bool inUse) { m_sectionsInUse = inUse; }
    void SetDwellingsInUse(bool inUse) { m_dwellingsInUse = inUse; }

    /// Files that a module made for printing, such as chart bitmaps: the document deletes them once
    /// the print is done (RemoveTemporaryFiles) and at the latest when it goes.
    void AddTemporaryFile(std::filesystem::path file) { m_temporaryFiles.push_back(std::move(file)); }
    const std::vector<std::filesystem::path>& TemporaryFiles() const { return m_temporaryFiles; }
    void RemoveTemporaryFiles();

    /// Whether a module is present in the host: it registered a page or a print entry.
    bool IsModulePresent(int moduleId) const;

    // Constructions and variables
    std::vector<Construction>& Constructions() { return m_constructions; }
    const std::vector<Construction>& Constructions() const { return m_constructions; }
    const Construction* FindConstruction(std::string_view name) const;
    std::vector<Variable>& Variables() { return m_variables; }
    const std::vector<Variable>& Variables() const { return m_variables; }
    const Variable* FindVariable(std::string_view name, std::string_view kind) const;
    /// The U-value in W/(m² K) of a component's U-value text: a number as typed, or the name of a
    /// construction for a component of that type; none when the text names neither.
    std::optional<double> GetUValue(std::string_view uValueText, ComponentType type) const;

    /// What the last edited component of a type leaves for the next one that is given that type: a
    /// module's node of its settings, kept while the project is open and not saved. Null for none.
    const CProNodeBase* GetComponentDefaults(ComponentType type) const;
    void SetComponentDefaults(ComponentType type, std::unique_ptr<CProNodeBase> settings);

    // Messages. The module raises the element's count itself.
    void AddError(const CProElement& element, int moduleId, std::string text, int controlId,
                  std::unique_ptr<CAusPageInfo> info, int column, int row);
    void AddWarning(const CProElement& element, int moduleId, std::string text, int controlId,
                    std::unique_ptr<CAusPageInfo> info, int column, int row);
    const MessageList& Messages() const { return m_messages; }

    // Changes
    void SetModified(bool modified = true) { m_modified = modified; }
    bool IsModified() const { return m_modified; }
    /// Asks for a recalculation; the host runs it when the current edit is done.
    void RequestRecalculation() { m_recalculationRequested = true; }
    bool IsRecalculationRequested() const { return m_recalculationRequested; }
    /// Tells the views that the document changed.
    void Update();
    using UpdateListener = std::function<void()>;
    void SetUpdateListener(UpdateListener listener) { m_updateListener = std::move(listener); }

    /// Clears messages and counts and runs the three phases over every record of every element,
    /// children before parents; each phase runs the rooms on the host's threads. The messages come in the
    /// same order whatever the number of threads. Returns false when a record failed a phase.
    bool Calculate();

private:
    struct ForLoading
    {};
    CQnDocument(const HostRegistry& registry, ForLoading, int projectId);
    CProElement& Link(CProElement& parent, std::unique_ptr<CProElement> child);
    void Forget(const CProElement& element);
    void CalculatePhase(CProElement& element, CalculationPhase phase, bool& succeeded);
    void CalculateRoomsSideBySide(CalculationPhase phase, bool& succeeded);

    const HostRegistry& m_registry;
    std::unique_ptr<CProElement> m_project;
    std::unordered_map<int, CProElement*> m_byId;
    int m_lastId = 0;
    bool m_sectionsInUse = false;
    bool m_dwellingsInUse = false;
    std::vector<Construction> m_constructions;
    std::vector<Variable> m_variables;
    std::map<ComponentType, std::unique_ptr<CProNodeBase>> m_componentDefaults;
    MessageList m_messages;
    bool m_modified = false;
    bool m_recalculationRequested = false;
    UpdateListener m_updateListener;
    std::vector<std::filesystem::path> m_temporaryFiles;
};
