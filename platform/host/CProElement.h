#pragma once
// The elements of the building tree: the project, sections, storeys, dwellings, rooms and the
// building components of each room. All four levels always exist, even where the project hides
// sections or dwellings. A room lists its components flat; a component entered below another
// (a window in a wall, a deduction) is inserted into it and has it as its parent.

#include "CProElex.h"
#include "CTemperatur.h"
#include "DataTree.h"
#include "HostTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CQnDocument;
class CQnBauteil;

class CProElement
{
public:
    CProElement(CQnDocument& document, ElementType type, int id);
    virtual ~CProElement();
    CProElement(const CProElement&) = delete;
    CProElement& operator=(const CProElement&) = delete;

    ElementType GetType() const { return m_type; }
    int GetId() const { return m_id; } ///< above 0, stable, never reused
    CQnDocument& GetDocument() const { return m_document; }
    CProElement* GetParent() const { return m_parent; }

    // Texts. A room's name and its designation are one text.
    const std::string& GetName() const { return m_name; }
    const std::string& GetNumber() const { return m_number; }
    const std::string& GetShortName() const { return m_shortName; }
    void SetName(std::string text) { m_name = std::move(text); }
    void SetNumber(std::string text) { m_number = std::move(text); }
    void SetShortName(std::string text) { m_shortName = std::move(text); }

    // Children in the host's order.
    const std::vector<std::unique_ptr<CProElement>>& GetChildren() const { return m_children; }
    /// The direct children of a type (ElementType::All for every child).
    std::vector<CProElement*> GetChildrenOfType(ElementType type) const;
    /// Every element of a type below this one, in tree order (this one excluded).
    std::vector<CProElement*> GetDescendantsOfType(ElementType type) const;

    // Components of a room, flat: each inserted component right after the one it sits in.
    std::vector<CQnBauteil*> GetComponents() const;
    /// The position of a component in that flat list; -1 when it is not one of this room's.
    int GetComponentPosition(const CProElement& component) const;

    // Records of the modules, one per registered key.
    CProElex* GetRecord(std::string_view key) const;
    /// Takes a record, makes this its element and replaces one of the same key.
    CProElex& SetRecord(std::unique_ptr<CProElex> record);
    std::vector<CProElex*> GetRecords() const;
    /// Calls f(record) for each record, as GetRecords lists them, without making the list.
    template <class F> void ForEachRecord(F&& f) const
    {
        for (const auto& record : m_records)
            f(*record);
    }

    /// Nodes as they were loaded: other modules' nodes and what a record left unread. Saved again
    /// beside the records' new nodes.
    std::vector<CProNodeBase>& GetStoredNodes() { return m_storedNodes; }
    const std::vector<CProNodeBase>& GetStoredNodes() const { return m_storedNodes; }

    // Whether the element takes part for a module (on by default).
    bool IsActiveFor(int moduleId) const;
    void SetActiveFor(int moduleId, bool active);
    /// The modules for which the element is switched off, in ascending order.
    std::vector<int> GetInactiveModules() const;

    /// The print mark: whether the element's results go into the printed reports (on by default);
    /// the reports print only marked levels and rooms.
    bool IsMarkedForPrint() const { return m_markedForPrint; }
    void SetMarkedForPrint(bool marked) { m_markedForPrint = marked; }

    // Counts that the modules raise after each message of the element.
    int GetErrorCount() const { return m_errorCount; }
    int GetWarningCount() const { return m_warningCount; }
    void IncErrorCount() { ++m_errorCount; }
    void IncWarningCount() { ++m_warningCount; }
    void ResetCounts() { m_errorCount = m_warningCount = 0; }

    /// Asks the document to recalculate (flags as the modules pass them).
    void RequestRecalculation(int flags, int mode);

    /// A value of the element for the host's lists: the answer of the first record that has one,
    /// else the element's own (HostValue).
    std::optional<double> QueryValue(int valueId) const;
    double QueryValue(int valueId, double fallback) const { return QueryValue(valueId).value_or(fallback); }

    /// Whether the element takes part in the calculation. Every element of this host does; the
    /// modules still ask, so that a host which can park elements answers here.
    virtual bool TakesPart() const { return true; }

    /// Floor area (m²) and volume (m³) of the rooms at or below this element.
    double SumOfRoomFloorAreas() const;
    double SumOfRoomVolumes() const;

protected:
    /// A value that the element itself holds for the host's lists; none by default.
    virtual std::optional<double> HostValue(int /*valueId*/) const { return std::nullopt; }

private:
    friend class CQnDocument; // links and unlinks children
    CQnDocument& m_document;
    ElementType m_type;
    int m_id;
    CProElement* m_parent = nullptr;
    std::string m_name;
    std::string m_number;
    std::string m_shortName;
    std::vector<std::unique_ptr<CProElement>> m_children;
    std::vector<std::unique_ptr<CProElex>> m_records;
    std::vector<CProNodeBase> m_storedNodes;
    std::map<int, bool> m_active;
    bool m_markedForPrint = true;
    int m_errorCount = 0;
    int m_warningCount = 0;
};

/// A storey with its height and the thickness of its slab.
class Storey : public CProElement
{
public:
    using CProElement::CProElement;
    double GetHeight() const { return m_height; }               ///< m, floor to floor
    double GetSlabThickness() const { return m_slabThickness; } ///< m
    void SetHeight(double metres) { m_height = metres; }
    void SetSlabThickness(double metres) { m_slabThickness = metres; }

private:
    double m_height = 3.0;
    double m_slabThickness = 0.2;
};

/// A room with its geometry and its design temperatures.
class Raum : public CProElement
{
public:
    using CProElement::CProElement;
    double GetFloorArea() const { return m_floorArea; } ///< m²
    double GetVolume() const { return m_volume; }       ///< m³
    double GetHeight() const { return m_height; }       ///< m, clear height
    double GetLength() const { return m_length; }       ///< m, first side of the floor
    double GetWidth() const { return m_width; }         ///< m, second side of the floor
    void SetFloorArea(double squareMetres) { m_floorArea = squareMetres; }
    void SetVolume(double cubicMetres) { m_volume = cubicMetres; }
    void SetHeight(double metres) { m_height = metres; }
    void SetLength(double metres) { m_length = metres; }
    void SetWidth(double metres) { m_width = metres; }

    /// The cooling capacities that the room's plant provides, W: a cooling ceiling and surface
    /// cooling (floor or wall). The cooling balance sets them against the room's load.
    double GetCoolingCeilingCapacity() const { return m_coolingCeilingCapacity; }
    double GetSurfaceCoolingCapacity() const { return m_surfaceCoolingCapacity; }
    void SetCoolingCeilingCapacity(double watts) { m_coolingCeilingCapacity = watts; }
    void SetSurfaceCoolingCapacity(double watts) { m_surfaceCoolingCapacity = watts; }

    CTemperatur& CoolingDesignTemperature() { return m_coolingDesign; }
    CTemperatur& HeatingDesignTemperature() { return m_heatingDesign; }
    const CTemperatur& CoolingDesignTemperature() const { return m_coolingDesign; }
    const CTemperatur& HeatingDesignTemperature() const { return m_heatingDesign; }

private:
    double m_floorArea = 0.0;
    double m_volume = 0.0;
    double m_height = 0.0;
    double m_length = 0.0;
    double m_width = 0.0;
    CTemperatur m_coolingDesign{26.0};
    CTemperatur m_heatingDesign{20.0};
    double m_coolingCeilingCapacity = 0.0;
    double m_surfaceCoolingCapacity = 0.0;

protected:
    /// The capacities under kSurfaceCoolingValueId and kCoolingCeilingValueId, when not 0.
    std::optional<double> HostValue(int valueId) const override;
};

/// A building component of a room, or one inserted into another component.
class CQnBauteil : public CProElement
{
public:
    using CProElement::CProElement;

    ComponentType GetComponentType() const { return m_componentType; }
    ComponentKind GetKind() const { return m_kind; }
    int GetMedium() const { return m_medium; } ///< 0..21, see Medium
    void SetComponentType(ComponentType type) { m_componentType = type; }
    void SetKind(ComponentKind kind) { m_kind = kind; }
    /// Refuses a code outside 0..21 and keeps the medium then.
    bool SetMedium(int medium);

    double GetWidth() const { return m_width; }   ///< m
    double GetHeight() const { return m_height; } ///< m
    double GetCount() const { return m_count; }
    double GetOrientation() const { return m_orientation; } ///< degrees from north over east
    double GetTilt() const { return m_tilt; }               ///< degrees, 0 faces up, 90 vertical
    double GetGlassShare() const { return m_glassShare; }   ///< 0..1 of the area
    void SetWidth(double metres) { m_width = metres; }
    void SetHeight(double metres) { m_height = metres; }
    void SetCount(double count) { m_count = count; }
    void SetOrientation(double degrees) { m_orientation = degrees; }
    void SetTilt(double degrees) { m_tilt = degrees; }
    void SetGlassShare(double share) { m_glassShare = share; }

    /// Gross area of one piece in m²: as entered, else width times height.
    double GetArea() const;
    void SetArea(double squareMetres) { m_area = squareMetres; }
    /// Whether the area was entered rather than taken from width and height.
    bool HasEnteredArea() const { return m_area > 0.0; }
    /// The area of one piece less the areas of the components inserted into it (all pieces of
    /// them shared over all pieces of this one), in m²; never below 0.
    double GetNetArea() const;
    /// The part of the area, in m², that a module may treat apart (0 for none).
    double GetPartialArea() const { return m_partialArea; }
    void SetPartialArea(double squareMetres) { m_partialArea = squareMetres; }
    bool HasGlassShare() const { return m_glassShare > 0.0; }

    /// Whether the component belongs to the outer envelope (else it lies inside the building).
    bool IsOutside() const { return m_outside; }
    void SetOutside(bool outside) { m_outside = outside; }

    /// Whether the component carries surface heating or cooling (pipes in a floor, wall or
    /// ceiling). The modules keep such a component as the plant was laid out for it.
    bool IsUsedForSurfaceHeating() const { return m_surfaceHeating; }
    void SetUsedForSurfaceHeating(bool used) { m_surfaceHeating = used; }

    /// The construction's name, or a U-value in W/(m² K) as a number.
    const std::string& GetUValueText() const { return m_uValueText; }
    void SetUValueText(std::string text) { m_uValueText = std::move(text); }

    /// The component it sits in, for an inserted component; else null.
    CQnBauteil* GetParentComponent() const;
    /// The components inserted into this one.
    std::vector<CQnBauteil*> GetInsertedComponents() const;
    bool HasSubComponents() const { return !GetChildren().empty(); }
    /// The room the component belongs to, through the components it is inserted into.
    Raum* GetRoom() const;

private:
    ComponentType m_componentType = ComponentType::None;
    ComponentKind m_kind = ComponentKind::Normal;
    int m_medium = int(Medium::OutsideAir);
    double m_width = 0.0;
    double m_height = 0.0;
    double m_area = 0.0;
    double m_count = 1.0;
    double m_orientation = 180.0;
    double m_tilt = 90.0;
    double m_glassShare = 0.0;
    double m_partialArea = 0.0;
    bool m_outside = true;
    bool m_surfaceHeating = false;
    std::string m_uValueText;
};
