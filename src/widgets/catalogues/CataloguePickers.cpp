/*
 * Turns a choice in the modal set dialog into filled fields and a bool for the caller. Each picker
 * reaches the dialog through ChooseSet and writes only once a set has come back. The two that fill
 * a whole struct pass its current name for preselection; the single-value ones share PickItem and
 * differ in key, help id and field type.
 */
#include "catalogues/CataloguePickers.h"

#include "catalogues/CDataDlg.h"
#include "catalogues/ExtData.h"

#include "solar/SHGCData.h"

#include <QDialog>

#include <type_traits>

namespace {

/// The set that the user chose in the catalogue's dialog; null after Cancel.
const DATA_SET* ChooseSet(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                          std::string_view preselectedSet, int helpId)
{
    CDataDlg dialog(parent, &catalogue, std::string(title), std::string(preselectedSet), helpId);
    if (dialog.DoModal() != QDialog::Accepted)
        return nullptr;
    // The dialog is destroyed on return while callers still read the set, so the set must not
    // belong to the dialog.
    return dialog.GetChosenSet();
}

/// One item of the chosen set into a field.
template <class Field>
bool PickItem(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title, int helpId,
              std::string_view key, Field& field)
{
    const DATA_SET* set = ChooseSet(catalogue, parent, title, {}, helpId);
    if (!set)
        return false;
    // The field's type picks the conversion at compile time: "76.1" gives 76.1 in a float but 76
    // in an int.
    if constexpr (std::is_same_v<Field, float>)
        CopyNumber(*set, key, field);
    else
        CopyInteger(*set, key, field);
    // True means that a set was chosen; if it lacks the key, the field still holds its old value.
    return true;
}

} // namespace

bool PickInternalLoad(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                      InternalLoadValues& values)
{
    const DATA_SET* set = ChooseSet(catalogue, parent, title, values.name, CatalogueHelp::kInternalLoad);
    if (!set)
        return false;
    CopyInternalLoad(*set, values);
    return true;
}

bool PickWindowSHGC(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                    SHGCData& optics)
{
    const DATA_SET* set = ChooseSet(catalogue, parent, title, optics.name, CatalogueHelp::kWindowShgc);
    if (!set)
        return false;
    // This clears the old optics first, so it must stay behind the null check or Cancel would wipe
    // them.
    CopyWindowShgc(*set, optics);
    return true;
}

bool PickGroundReflectance(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                           float& reflectance)
{
    return PickItem(catalogue, parent, title, CatalogueHelp::kGroundReflectance, "RHOG", reflectance);
}

bool PickConvectiveFraction(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                            int& percent)
{
    return PickItem(catalogue, parent, title, CatalogueHelp::kConvectiveFraction, "AKON", percent);
}

bool PickInteriorAttenuation(const DATA_CONTAINER& catalogue, QWidget* parent, std::string_view title,
                             int& percent)
{
    return PickItem(catalogue, parent, title, CatalogueHelp::kInteriorAttenuation, "IAC", percent);
}
