/*
 * Neutral defaults for a record that overrides nothing: it consumes no attribute, offers no value
 * and lets reading, checks and calculation succeed.
 */
#include "CProElex.h"

#include "CProElement.h"
#include "DataTree.h"

bool CProElex::ReadAttribute(const std::string&, const std::string&, int)
{
    return false;
}

bool CProElex::ReadFromNode(CProNodeBase&, int)
{
    return true;
}

std::unique_ptr<CProNodeBase> CProElex::WriteToNode() const
{
    return std::make_unique<CProNodeBase>(m_key);
}

bool CProElex::Check()
{
    return true;
}

bool CProElex::GetValue(int, double&) const
{
    return false;
}

bool CProElex::Calculate(CalculationPhase)
{
    return true;
}

const std::string& CProElex::GetActivationPrompt() const
{
    static const std::string none;
    return none;
}

bool CProElex::IsActiveFor(int moduleId) const
{
    // A record not yet taken by an element is active for no module.
    return m_element && m_element->IsActiveFor(moduleId);
}
