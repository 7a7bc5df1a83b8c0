/*
 * Gives each of three zone records its own key, its three attribute names, and the element type
 * and key of the level below: a section leads to its storeys, a storey to its dwellings, a
 * dwelling to its rooms.
 */
#include "records/ZoneLevels.h"

KXAbschnittDaten::KXAbschnittDaten()
{
    SetLevelKeys(KX_BAUAB, "KX_BAUAB_TIME", "KX_BAUAB_TEMP", "KX_BAUAB_TEMP_HEAT", ElementType::Storey,
                 KX_GESCH);
}

const std::string& KXAbschnittDaten::GetActivationPrompt() const
{
    return KeepPrompt("Möchten Sie die Kühllast in diesem Bauabschnitt aktivieren oder deaktivieren?");
}

KXGeschossDaten::KXGeschossDaten()
{
    SetLevelKeys(KX_GESCH, "KX_GESCH_TIME", "KX_GESCH_TEMP", "KX_GESCH_TEMP_HEAT", ElementType::Dwelling,
                 KX_WOHN);
}

const std::string& KXGeschossDaten::GetActivationPrompt() const
{
    return KeepPrompt("Möchten Sie die Kühllast dieses Geschosses aktivieren oder deaktivieren?");
}

KXWohnungDaten::KXWohnungDaten()
{
    SetLevelKeys(KX_WOHN, "KX_WOHN_TIME", "KX_WOHN_TEMP", "KX_WOHN_TEMP_HEAT", ElementType::Room, KX_RAUM);
}
