#pragma once
// A folder of its own for one test, removed with all it holds at the end.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

class TempTree
{
public:
    TempTree()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "coolload-test-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_root = pattern;
        EXPECT_FALSE(m_root.empty()) << "no temporary folder in " << std::filesystem::temp_directory_path()
                                     << ": " << std::strerror(errno);
    }
    ~TempTree()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& Root() const { return m_root; }

    /// Creates the file with its folders and returns its path.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text = {}) const
    {
        const std::filesystem::path path = m_root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::filesystem::path m_root;
};
