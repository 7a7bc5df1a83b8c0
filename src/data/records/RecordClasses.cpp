/*
 * Fills a project's empty list of shading configurations, doing nothing without a building record.
 */
#include "records/RecordClasses.h"

#include "records/KXGebDaten.h"

void InitProjectDefaults(CQnDocument& document)
{
    KXGebDaten* building = KXGebDaten::Of(document);
    if (building && building->m_shadingConfigs.GetCount() == 0)
        CreateDefaultShadingConfigs(building->m_shadingConfigs);
}
