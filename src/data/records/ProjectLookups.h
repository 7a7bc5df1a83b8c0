#pragma once
// Look-ups in the project that need the module's records: whether a level's setting is still in use
// somewhere, a component's shading configuration, whether any room balances its humidity, and the
// shift between calculation and shown hours by the project's own daylight saving.

class CProElement;
class CQnBauteil;
class CQnDocument;
class KXGebDaten;
struct verschattungsKonfig;

/// Whether the room (null: any room of the project) takes its usage profile, through the chain of
/// sources, from the level (SettingSource).
bool IsUsageProfileSourceInUse(const CQnDocument& document, const CProElement* room, int level);
/// The same for the set points.
bool IsSetpointSourceInUse(const CQnDocument& document, const CProElement* room, int level);
/// Whether any internal load of the room (null: of any room) takes its usage profile from the level.
bool IsLoadUsageProfileSourceInUse(const CQnDocument& document, const CProElement* room, int level);
/// Whether any infiltration load of the room (null: of any room) takes its supply temperature from
/// the level.
bool IsLoadTemperatureSourceInUse(const CQnDocument& document, const CProElement* room, int level);
/// Whether the component (null: any component of any room) takes its adjacent temperature from the
/// level.
bool IsComponentTemperatureSourceInUse(const CQnDocument& document, const CProElement* component, int level);

/// The project's shading configuration that the component names; null for none. A missing component
/// or building record is reported.
verschattungsKonfig* GetComponentShadingConfig(const CQnBauteil* component);
/// The project's shading configuration of that number; null for -1 or when there is none.
verschattungsKonfig* FindShadingConfigByNumber(const CQnDocument& document, int number);

/// Whether some room of the project, in tree order, has the humidity balance switched on.
bool IsHumidityBalanceOnInAnyRoom(const CQnDocument& document);

/// A calculation hour 0 … 23 as a shown hour, and back, by the building's daylight saving; without a
/// building record (reported) the hour itself.
int CalcHourToDisplayHour(const KXGebDaten* building, int hour);
int DisplayHourToCalcHour(const KXGebDaten* building, int hour);
