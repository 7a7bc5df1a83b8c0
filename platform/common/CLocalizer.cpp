/*
 * Picks the edition of a file for a language by looking for a sibling: "a/List.prx" with "en"
 * gives "a/List_en.prx" if that is a regular file, else the path unchanged.
 */
#include "CLocalizer.h"

const CLocalizer& CLocalizer::instance()
{
    static const CLocalizer localizer;
    return localizer;
}

std::filesystem::path CLocalizer::GetLocalizedFile(const std::filesystem::path& path) const
{
    return GetLocalizedFileEx(path, m_language);
}

std::filesystem::path CLocalizer::GetLocalizedFileEx(const std::filesystem::path& path,
                                                     std::string_view language) const
{
    if (language.empty() || !path.has_stem())
        return path;
    std::filesystem::path sibling = path;
    sibling.replace_filename(path.stem().string() + "_" + std::string(language) + path.extension().string());
    // With an error code, a failed look-up counts as not found instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(sibling, error) ? sibling : path;
}
