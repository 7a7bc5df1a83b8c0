#pragma once
// The records of a building section, a storey and a dwelling: the zone record under the level's keys,
// summing the results of the level below.

#include "records/KXZoneDaten.h"

class KXAbschnittDaten : public KXZoneDaten
{
public:
    KXAbschnittDaten();
    static std::unique_ptr<CProElex> CreateObject() { return std::make_unique<KXAbschnittDaten>(); }
    const std::string& GetActivationPrompt() const override;
};

class KXGeschossDaten : public KXZoneDaten
{
public:
    KXGeschossDaten();
    static std::unique_ptr<CProElex> CreateObject() { return std::make_unique<KXGeschossDaten>(); }
    const std::string& GetActivationPrompt() const override;
};

class KXWohnungDaten : public KXZoneDaten
{
public:
    KXWohnungDaten();
    static std::unique_ptr<CProElex> CreateObject() { return std::make_unique<KXWohnungDaten>(); }
};
