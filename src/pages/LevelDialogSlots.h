#pragma once
// The tool dialogs of the project page and of the level pages (building section, storey, dwelling),
// one slot per command as on the room page, and the modal dialogs that the project page runs: the
// climate data, the room groups and, in diagnostic mode, the developer's tests. A dialog plugs in
// with its one line in LevelDialogSlots.cpp.

#include "DialogSlots.h"

#include <array>

class ClimateData;
class ClimateSetting;
class QWidget;

/// The project page's slots in the order of its members, which is the order in which every
/// operation visits them: usage profile, set temperatures, configuration, shading, results.
using ProjectDialogSlots = std::array<DialogSlot, 5>;
const ProjectDialogSlots& ProjectDialogTable();

/// The level pages' slots in their order: usage profile, set temperatures, results, configuration.
using LevelDialogSlots = std::array<DialogSlot, 4>;
const LevelDialogSlots& LevelDialogTable();

/// Runs the climate dialog on empty climate data and a copy of the project's setting; the setting
/// holds the choice after OK. Returns 1 for OK, 0 for Cancel.
using ClimateEditor = int (*)(ClimateData& data, ClimateSetting& setting, QWidget* parent);
/// Runs a modal dialog over the open project; returns its result.
using ModalDialogRunner = int (*)(QWidget* parent);

/// The project page's modal dialogs; a null one opens nothing.
struct ProjectModalDialogs
{
    ClimateEditor editClimate;    ///< command 1308
    ModalDialogRunner roomGroups; ///< command 1313
    ModalDialogRunner tests;      ///< button 1178, in diagnostic mode
};
const ProjectModalDialogs& ProjectModalDialogTable();
