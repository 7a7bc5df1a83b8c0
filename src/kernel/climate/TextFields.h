#pragma once
// The fields of one comma-separated record, split once, and the reading of weather-file lines.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextFields
{
public:
    explicit TextFields(std::string_view record, char separator = ',');

    /// Number of fields; an empty record has one empty field.
    int Count() const { return int(m_fields.size()); }
    bool Has(int number) const { return number >= 1 && number <= Count(); }
    /// Field by number from 1 (the record's name is field 1); empty past the last.
    std::string_view Field(int number) const;
    /// The field without surrounding blanks is empty.
    bool IsEmpty(int number) const;
    /// The number at the start of the field after blanks; 0 when there is none.
    int Int(int number) const;
    double Double(int number) const;
    /// The field's number, or none when the field is empty or holds no number within float range.
    std::optional<double> Number(int number) const;
    /// The number of the first field that, without surrounding blanks, equals the text; 0 if none.
    int Find(std::string_view text) const;

private:
    std::vector<std::string_view> m_fields;
};

/// The number at the start of a text after blanks, as the C library reads it but without the
/// process locale; none when there is no number within the range of a float.
std::optional<double> ReadLeadingNumber(std::string_view text);

/// Without blanks, tabs and line ends at both ends.
std::string_view Trimmed(std::string_view text);

/// A text in code page 1252 as UTF-8.
std::string Windows1252ToUtf8(std::string_view text);

/// The lines of a file in code page 1252, as UTF-8 without line ends (LF, CRLF or CR); none when
/// the file cannot be read.
std::optional<std::vector<std::string>> ReadWindows1252Lines(const std::filesystem::path& path);
