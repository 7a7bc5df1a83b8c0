/*
 * Sets up and takes down what the validation tests run in: a temporary data folder with an open
 * document, and a German locale in the environment. The host is shared by the whole process, so
 * ValidationProject swaps in its own folder and document and its destructor puts the earlier ones
 * back. Projects that overlap must therefore end in reverse order.
 */
#include "ValidationFixtures.h"

#include "TestLocale.h"

#include "elements/ModuleFolders.h"
#include "settings/RecordKeys.h"

#include "CQnDocument.h"
#include "QnHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

HostRegistry& Records()
{
    static HostRegistry registry = [] {
        HostRegistry classes;
        classes.RegisterDataClass(int(DataClassLevel::Building), std::string(KX_BUILDING),
                                  &KXGebDaten::CreateObject);
        return classes;
    }();
    return registry;
}

} // namespace

ValidationProject::ValidationProject()
{
    // mkdtemp replaces the six X in place, so it needs a writable string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "coolload-validation-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        m_root = pattern;
    EXPECT_FALSE(m_root.empty()) << "no temporary folder";
    HostSettings& settings = QnHost::Instance().Settings();
    m_previousDataFolder = settings.dataFolder;
    settings.dataFolder = m_root;
    m_previousDocument = QnHost::Instance().SetDocument(std::make_unique<CQnDocument>(Records()));
}

ValidationProject::~ValidationProject()
{
    // The call hands back the test's own document, which is destroyed here while its data folder
    // still exists.
    QnHost::Instance().SetDocument(std::move(m_previousDocument));
    QnHost::Instance().Settings().dataFolder = m_previousDataFolder;
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

KXGebDaten& ValidationProject::Building()
{
    return *KXGebDaten::Of(*QnHost::Instance().GetDocument());
}

std::filesystem::path ValidationProject::UserStandards() const
{
    return GetUserStandardsFolder();
}

std::filesystem::path ValidationProject::Write(const std::filesystem::path& relative,
                                               const std::string& text) const
{
    // The path must be relative: with an absolute one the / operator drops m_root and the file
    // lands outside the temporary folder.
    const std::filesystem::path path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "(missing)";
    // An empty file gives an empty text, which keeps it apart from a missing one.
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    // Matches do not overlap: "aa" stands twice in "aaaa". The part must not be empty, or the
    // search would never move on.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

GermanUserLocale::GermanUserLocale()
{
    if (GermanLocaleFolder().empty())
        return;
    // The value is copied before setenv, which may invalidate the pointer. An unset and an empty
    // LC_ALL both leave m_previous empty, and the destructor then unsets the variable.
    if (const char* previous = std::getenv("LC_ALL"))
        m_previous = previous;
    setenv("LOCPATH", GermanLocaleFolder().c_str(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    m_active = true;
}

GermanUserLocale::~GermanUserLocale()
{
    if (!m_active)
        return;
    if (m_previous.empty())
        unsetenv("LC_ALL");
    else
        setenv("LC_ALL", m_previous.c_str(), 1);
    unsetenv("LOCPATH");
}

// The C library keeps the folder list of LOCPATH that newlocale builds and never frees it; only the
// German test locale, which needs LOCPATH, meets that. Nothing of ours is suppressed.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak sanitizer looks for this name
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}
