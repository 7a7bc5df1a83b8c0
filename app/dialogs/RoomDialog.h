#pragma once
// The properties of a room: number and designation, its sizes, and its cooling and heating design
// temperatures, each a number in °C or the name of a temperature variable. Length and width give
// the floor area, floor area and clear height the volume, and a volume typed over a floor area
// gives the clear height; every figure may also be typed as it stands. The cooling capacities of the
// room's cooling ceiling and surface cooling are set against its load in the cooling balance. The
// dialog edits copies,
// which Apply hands to the room.

#include "CDialog.h"
#include "CTemperatur.h"
#include "ElementChanges.h"

#include <string>

class CQnDocument;
class Raum;

class RoomDialog : public CDialog
{
    Q_OBJECT

public:
    enum Control
    {
        kNumberEdit = 1001,
        kNameEdit,
        kLengthEdit = 1010,
        kWidthEdit,
        kAreaEdit,
        kHeightEdit,
        kVolumeEdit,
        kCoolingEdit = 1020,
        kCoolingUnit,
        kCoolingVariableButton,
        kHeatingEdit,
        kHeatingUnit,
        kHeatingVariableButton,
        kCeilingCapacityEdit = 1030,
        kSurfaceCapacityEdit,
    };

    RoomDialog(Raum& room, QWidget* parent);

    /// Hands the values to the room; whether the texts changed and whether what the calculation uses
    /// did.
    using Changes = ElementChanges;
    Changes Apply();

protected:
    void BuildControls() override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    QWidget* BuildTemperatureRow(int editId, int unitId, int buttonId);
    void Derive(int editedId);
    void ChooseVariable(int editId, int unitId);
    void ShowVariableValue(int editId, int unitId);

    Raum& m_room;
    CQnDocument& m_document;
    std::string m_number;
    std::string m_name;
    double m_length;
    double m_width;
    double m_area;
    double m_height;
    double m_volume;
    CTemperatur m_cooling;
    CTemperatur m_heating;
    double m_ceilingCapacity;
    double m_surfaceCapacity;
};
