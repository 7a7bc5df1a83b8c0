#pragma once
// The kinds of building component, shared by the host's elements and the kernel's surfaces. The
// stored value of each is the enumerator's value.

/// The kind of a building component.
enum class ComponentType : int
{
    None = 0, ///< no designation yet
    OuterWindow = 1,
    OuterDoor = 2,
    OuterWall = 3,
    Roof = 4,
    InnerWindow = 5,
    InnerDoor = 6,
    InnerWall = 7,
    Floor = 8,
    Ceiling = 9,
    Other = 10,
    Conservatory = 11,
    RoofWindow = 12,
    Deduction = 13,
};
