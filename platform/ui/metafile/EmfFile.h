#pragma once
// Enhanced metafiles as the pages use them: a header and a list of records, each a type, a size and
// its bytes, as the published EMF format lays them out (little-endian, sizes in bytes, multiples of 4).
// This reader takes the file apart; the click map and the player interpret the records they use.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// The record types that the pages' pictures and click maps use.
enum class EmfType : std::uint32_t
{
    Header = 1,
    Polygon = 3,
    Polyline = 4,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    Eof = 14,
    SetMapMode = 17,
    SetBkMode = 18,
    SetTextColor = 24,
    MoveToEx = 27,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    LineTo = 54,
    ExtTextOutA = 83,
    ExtTextOutW = 84,
    Polygon16 = 86,
    Polyline16 = 87,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    ExtCreatePen = 95,
};

/// One record: its type and all its bytes, the type and size fields included, so that offsets are
/// those of the format.
struct EmfRecord
{
    std::uint32_t type = 0;
    std::span<const std::uint8_t> bytes;

    bool Is(EmfType t) const { return type == std::uint32_t(t); }
    /// A field at a byte offset; 0 when the record is too short for it.
    std::int32_t Int(std::size_t offset) const;
    std::uint32_t UInt(std::size_t offset) const;
    std::int16_t Short(std::size_t offset) const;
    float Float(std::size_t offset) const;
    bool Has(std::size_t offset, std::size_t length) const { return offset + length <= bytes.size(); }
};

struct EmfRect
{
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct EmfSize
{
    std::int32_t cx = 0, cy = 0;
};

/// The header fields that the pages read: the picture's frame in 0.01 mm, and the reference device
/// in pixels and millimetres.
struct EmfHeader
{
    EmfRect bounds;
    EmfRect frame;
    EmfSize devicePixels;
    EmfSize deviceMillimetres;
};

class EmfFile
{
public:
    /// The metafile in the bytes; nothing when they are not an enhanced metafile (no header record
    /// with the " EMF" signature) or a record's size runs past the end.
    static std::optional<EmfFile> FromBytes(std::vector<std::uint8_t> bytes);
    /// The file's metafile; nothing when it cannot be read or is none.
    static std::optional<EmfFile> Load(const std::filesystem::path& file);

    const EmfHeader& Header() const { return m_header; }
    const std::vector<EmfRecord>& Records() const { return m_records; }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

    // The records point into the bytes, so a copy reads its own; bytes that were read once read again.
    EmfFile(const EmfFile& other)
        : EmfFile(*FromBytes(other.m_bytes)) {} // NOLINT(bugprone-unchecked-optional-access)
    EmfFile(EmfFile&&) = default;
    EmfFile& operator=(EmfFile&&) = default;

private:
    EmfFile() = default;

    std::vector<std::uint8_t> m_bytes;
    EmfHeader m_header;
    std::vector<EmfRecord> m_records;
};

/// The signature of the header record, " EMF".
inline constexpr std::uint32_t kEmfSignature = 0x464D4520;
