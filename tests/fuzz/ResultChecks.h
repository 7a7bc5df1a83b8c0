#pragma once
// After a calculation that says it succeeded: every room that holds results holds finite ones.

#include "FuzzSupport.h"
#include "RecordBuilding.h"

namespace fuzz {

inline void RequireFiniteResults(CQnDocument& document)
{
    for (CProElement* room : document.GetElementsOfType(ElementType::Room)) {
        const KXRaumDaten* record = dynamic_cast<const KXRaumDaten*>(room->GetRecord(KX_RAUM));
        if (!record || !record->m_hasResults)
            continue;
        for (std::size_t array = 0; array < kResultArrayCount; ++array)
            Require(AllFinite(record->m_results[ResultArray(array)]), "a non-finite result of a calculation");
    }
}

/// Calculates the project, as opening it does, and checks the results of a run that succeeded.
inline void CalculateAndCheck(CQnDocument& document)
{
    if (document.Calculate())
        RequireFiniteResults(document);
}

} // namespace fuzz
