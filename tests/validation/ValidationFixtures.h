#pragma once
// What the validation tests share: a data folder of their own (so the logs land in a fresh
// User-Standards folder), a project with the module's records, and reading a log back.

#include "records/KXGebDaten.h"

#include <filesystem>
#include <memory>
#include <string>

class CQnDocument;

/// A temporary host data folder for one test, with an open project whose building record has its
/// defaults; both removed at the end.
class ValidationProject
{
public:
    ValidationProject();
    ~ValidationProject();
    ValidationProject(const ValidationProject&) = delete;
    ValidationProject& operator=(const ValidationProject&) = delete;

    KXGebDaten& Building();
    const std::filesystem::path& Root() const { return m_root; }
    /// The user's standards folder of the module, where the logs go.
    std::filesystem::path UserStandards() const;
    /// Creates the file with its folders.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_previousDataFolder;
    std::unique_ptr<CQnDocument> m_previousDocument;
};

/// The whole file, or "(missing)" when it does not exist.
std::string ReadFile(const std::filesystem::path& path);

/// How often the text stands in the file's text.
int CountOf(const std::string& text, const std::string& part);

/// The user's locale set to German through the environment for a test (the process locale is left
/// alone); Active() is false where no German locale can be compiled.
class GermanUserLocale
{
public:
    GermanUserLocale();
    ~GermanUserLocale();
    GermanUserLocale(const GermanUserLocale&) = delete;
    GermanUserLocale& operator=(const GermanUserLocale&) = delete;
    bool Active() const { return m_active; }

private:
    bool m_active = false;
    std::string m_previous;
};
