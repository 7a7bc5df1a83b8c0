#pragma once
// Localised files. The program ships in German: a file is its own German edition, unless a sibling
// with the language in its name stands beside it ("XKARaumliste_de.prx" for "XKARaumliste.prx").

#include <filesystem>
#include <string>
#include <string_view>

class CLocalizer
{
public:
    static const CLocalizer& instance();

    /// The file of the program's language: the sibling "<stem>_<language><extension>" when it
    /// exists, else the path itself, which need not exist.
    std::filesystem::path GetLocalizedFile(const std::filesystem::path& path) const;
    /// The same for another language ("en"); the path itself when that edition is missing.
    std::filesystem::path GetLocalizedFileEx(const std::filesystem::path& path,
                                             std::string_view language) const;

    /// The program's language as in file names ("de") and the name of its edition ("Deutsch").
    const std::string& GetLanguage() const { return m_language; }
    const std::string& GetEditionName() const { return m_editionName; }

private:
    CLocalizer() = default;

    std::string m_language = "de";
    std::string m_editionName = "Deutsch";
};
