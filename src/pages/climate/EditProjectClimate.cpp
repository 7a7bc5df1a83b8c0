/*
 * Lends the climate data to the modal dialog by pointer and reads the selection back only after
 * acceptance.
 */
#include "EditProjectClimate.h"

#include "CClimateDlg.h"

int EditProjectClimate(ClimateData& data, ClimateSetting& setting, QWidget* parent)
{
    CClimateDlg dialog(parent);
    dialog.SetClimateData(&data);
    dialog.SetSetting(setting);
    const int result = dialog.DoModal();
    if (result == QDialog::Accepted)
        dialog.GetSelection(setting);
    return result;
}
