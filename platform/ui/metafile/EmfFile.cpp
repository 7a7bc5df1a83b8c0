/*
 * Splits a metafile's bytes into records and reads little-endian fields out of them. Load reads
 * the file and passes its bytes to FromBytes, which cuts them into spans and then checks the first
 * record as the header. Int and Float build on UInt, so a field outside its record reads as 0 for
 * them too.
 */
#include "EmfFile.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t kRecordHead = 8;    // type and size
constexpr std::size_t kHeaderLength = 88; // up to the reference device's millimetres

EmfRect RectAt(const EmfRecord& record, std::size_t offset)
{
    return {record.Int(offset), record.Int(offset + 4), record.Int(offset + 8), record.Int(offset + 12)};
}

EmfSize SizeAt(const EmfRecord& record, std::size_t offset)
{
    return {record.Int(offset), record.Int(offset + 4)};
}

} // namespace

std::uint32_t EmfRecord::UInt(std::size_t offset) const
{
    if (!Has(offset, 4))
        return 0;
    const std::uint8_t* p = bytes.data() + offset;
    // Lowest byte first, whatever the machine's own order: 20 45 4D 46 gives 0x464D4520.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::int32_t EmfRecord::Int(std::size_t offset) const
{
    return std::int32_t(UInt(offset));
}

std::int16_t EmfRecord::Short(std::size_t offset) const
{
    if (!Has(offset, 2))
        return 0;
    const std::uint8_t* p = bytes.data() + offset;
    return std::int16_t(std::uint16_t(p[0] | p[1] << 8));
}

float EmfRecord::Float(std::size_t offset) const
{
    return std::bit_cast<float>(UInt(offset));
}

std::optional<EmfFile> EmfFile::FromBytes(std::vector<std::uint8_t> bytes)
{
    EmfFile file;
    file.m_bytes = std::move(bytes);
    const std::span<const std::uint8_t> all(file.m_bytes);
    for (std::size_t at = 0; at + kRecordHead <= all.size();) {
        const EmfRecord head{0, all.subspan(at, kRecordHead)};
        const std::uint32_t size = head.UInt(4);
        // A size below 8 could stop the loop from advancing. Comparing with the bytes left, not
        // with at + size, avoids an overflowing sum.
        if (size < kRecordHead || size % 4 != 0 || size > all.size() - at)
            return std::nullopt;
        // The spans point into file.m_bytes; moving the file keeps the vector's buffer, so they
        // stay valid.
        file.m_records.push_back({head.UInt(0), all.subspan(at, size)});
        at += size;
        if (file.m_records.back().Is(EmfType::Eof))
            break;
    }
    if (file.m_records.empty())
        return std::nullopt;
    const EmfRecord& header = file.m_records.front();
    if (!header.Is(EmfType::Header) || !header.Has(0, kHeaderLength) || header.UInt(40) != kEmfSignature)
        return std::nullopt;
    file.m_header = {RectAt(header, 8), RectAt(header, 24), SizeAt(header, 72), SizeAt(header, 80)};
    return file;
}

std::optional<EmfFile> EmfFile::Load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return FromBytes(std::move(bytes));
}
