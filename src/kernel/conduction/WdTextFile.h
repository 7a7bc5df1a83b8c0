#pragma once
// A small writer of diagnostic text files for the conduction code. Numbers get a width computed from
// their value, so that columns of a table line up.

#include "math/Matrix.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

class WdTextFile
{
public:
    WdTextFile() = default;
    /// Opens the path for writing in Unicode; an empty path opens nothing.
    explicit WdTextFile(const std::filesystem::path& path);
    ~WdTextFile() { Close(); }
    WdTextFile(const WdTextFile&) = delete;
    WdTextFile& operator=(const WdTextFile&) = delete;

    /// Read mode "r"; write mode in UTF-16 with a byte-order mark (unicode) or in plain bytes.
    bool Open(bool read, bool unicode, const std::filesystem::path& path);
    /// The result of closing; 0 when nothing was open.
    int Close();
    bool IsOpen() const { return m_file != nullptr; }

    /// Every write does nothing while no file is open.
    void WriteText(std::string_view text, bool newline);
    /// Width: digits before the point + 1 for a negative value + decimals + 1.
    void WriteNumber(double value, int decimals, bool newline);
    /// One width for the whole matrix, from its largest magnitude; no separator between elements.
    void WriteMatrix(const double* const* rows, int rowCount, int columnCount, int decimals);
    template <class T> void WriteMatrix(const WdMatrixT<T>& matrix, int decimals);

private:
    void WriteWithWidth(double value, int width, int decimals);

    std::FILE* m_file = nullptr;
    int m_mode = -1; ///< -1 not opened, 0 writing, 1 reading
    bool m_unicode = false;
};

template <class T> void WdTextFile::WriteMatrix(const WdMatrixT<T>& matrix, int decimals)
{
    std::vector<std::vector<double>> values(std::size_t(matrix.GetRows()));
    std::vector<const double*> rows;
    for (int r = 0; r < matrix.GetRows(); ++r) {
        for (int c = 0; c < matrix.GetCols(); ++c)
            values[std::size_t(r)].push_back(double(matrix.GetAt(r, c)));
        rows.push_back(values[std::size_t(r)].data());
    }
    WriteMatrix(rows.data(), matrix.GetRows(), matrix.GetCols(), decimals);
}
