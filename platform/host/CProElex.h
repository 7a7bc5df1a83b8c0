#pragma once
// The base of every module's data record of an element. The host creates one record per element of
// each registered level, reads and writes it with the project file, and runs it in the three phases
// of a calculation.

#include "HostTypes.h"

#include <memory>
#include <string>
#include <vector>

class CProElement;
class CProNodeBase;

/// The project's result summary that the host shows: two lists of text lines, notes on the module
/// (such as that it is switched off) and the lines of the last calculation.
struct ResultSummary
{
    std::vector<std::string> notes;
    std::vector<std::string> lines;
};

class CProElex
{
public:
    CProElex() = default;
    virtual ~CProElex() = default;
    CProElex(const CProElex&) = delete;
    CProElex& operator=(const CProElex&) = delete;

    /// Offers one stored attribute; true when the record consumed it.
    virtual bool ReadAttribute(const std::string& name, const std::string& value, int version);
    /// Reads the record from its node. Attributes that the record leaves on the node survive a save.
    virtual bool ReadFromNode(CProNodeBase& node, int version);
    /// A new node named by the record's key with everything the record stores.
    virtual std::unique_ptr<CProNodeBase> WriteToNode() const;
    /// The host's check of the record after an edit; true when it is sound.
    virtual bool Check();
    /// A value for a column of the host's lists; false when the record has none for that id.
    virtual bool GetValue(int columnId, double& value) const;
    /// Before the first phase of every calculation: makes what the records of the calculation share.
    virtual void BeginCalculation() {}
    /// One phase of the calculation; false when the record could not do it. In every phase the records
    /// of several rooms calculate at the same time: a record then changes only its own element's data,
    /// and its messages are posted in the order of the tree once the phase is done.
    virtual bool Calculate(CalculationPhase phase);
    /// After a phase in which the rooms calculated side by side, on the calling thread in the order of
    /// the tree: what of the phase must follow that order. The element's messages of the phase are
    /// posted before.
    virtual void CalculateInTreeOrder(CalculationPhase /*phase*/) {}
    /// The question shown when the user switches the module on or off for the element.
    virtual const std::string& GetActivationPrompt() const;
    /// The summary that a record of the project element gives after a calculation; null for none.
    virtual const ResultSummary* GetProjectSummary() const { return nullptr; }

    /// Whether the record's element takes part for a module (the host's answer).
    bool IsActiveFor(int moduleId) const;

    const std::string& GetKey() const { return m_key; }
    CProElement* GetElement() const { return m_element; }
    int GetModuleId() const { return m_moduleId; }

protected:
    void SetKey(std::string key) { m_key = std::move(key); }
    void SetModuleId(int id) { m_moduleId = id; }

private:
    friend class CProElement; // sets the element when it takes the record
    std::string m_key;
    CProElement* m_element = nullptr;
    int m_moduleId = 0;
};
