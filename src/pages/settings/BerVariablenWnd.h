#pragma once
// The tab "Berechnungsoptionen" of the project's configuration dialog: daylight saving and its
// offset, the switches that take internal loads or the thermal capacity out of the whole project, and
// the U-value correction of windows and doors. The selector of the calculation procedure is filled
// but hidden, so that a project keeps the procedure it was stored with.
//
// The tab keeps no copies: every exchange reads and writes the open project's record.

#include "KXZYTabPage.h"
#include "settings/SettingsFields.h"

#include <array>
#include <string>

class QComboBox;

class BerVariablenWnd : public KXZYTabPage
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12032;
    // Controls by number
    static constexpr int kProcedureCombo = 1239;
    static constexpr int kProcedureLabel = 1230;
    static constexpr int kDaylightSavingBox = 1221;
    static constexpr int kOffsetEdit = 1225;
    static constexpr int kUValueButton = 1226;
    static constexpr int kCapacityOffBox = 1224;
    static constexpr int kLoadsOffLabel = 1220;
    static constexpr int kPeopleOffBox = 1068;
    static constexpr int kLightingOffBox = 1069;
    static constexpr int kMachinesOffBox = 1070;
    static constexpr int kInfiltrationOffBox = 1071;
    static constexpr int kMassFlowOffBox = 1072;

    explicit BerVariablenWnd(QWidget* parent = nullptr);

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool GetHelpText(int controlId, std::string& text) const;
    /// The U-value correction dialog, modally, on a copy of the project's surface resistances.
    void OnUValueCorrection();

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Store(KXGebDaten& building);
    void LayOut(int width);
    void ComputePreferredSize();

    QComboBox* m_comboProcedure = nullptr;
    // Working values of one exchange.
    int m_daylightSaving = 0;
    int m_offset = 0;
    std::array<int, 6> m_switches{}; ///< persons, lighting, machines, infiltration, mass flow, capacity
    int m_procedure = 0;
    EditEnding m_edits{*this}; ///< last: it stops watching first
};
