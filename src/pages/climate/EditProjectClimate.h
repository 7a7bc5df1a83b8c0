#pragma once
// The one call by which a page edits the project's climate: the climate dialog on the climate data
// and a copy of the setting; after OK the setting takes the chosen site, day and file, and the
// shading cache is emptied (its fractions belong to the old site). The caller stores the setting in
// the building record and recalculates.
//
//     ClimateData data;
//     ClimateSetting setting = building.GetClimateSetting();
//     if (EditProjectClimate(data, setting, this) == QDialog::Accepted) { ... }

#include <QDialog>

class ClimateData;
class ClimateSetting;
class QWidget;

/// QDialog::Accepted after OK, else QDialog::Rejected; `setting` changes only after OK.
int EditProjectClimate(ClimateData& data, ClimateSetting& setting, QWidget* parent = nullptr);
