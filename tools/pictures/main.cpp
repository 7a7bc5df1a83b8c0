// make-pictures SOURCE... OUTDIR: writes NAME.emf and NAME-Clickmap.emf for each source NAME.pic.

#include "PictureSource.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool Generate(const std::filesystem::path& sourceFile, const std::filesystem::path& folder)
{
    std::ifstream in(sourceFile);
    if (!in) {
        std::cerr << "make-pictures: cannot read " << sourceFile << '\n';
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto parsed = pictures::ParsePictureSource(text.str(), sourceFile.string());
    if (!parsed.source) {
        std::cerr << parsed.error << '\n';
        return false;
    }
    const std::string name = sourceFile.stem().string();
    return WriteFile(folder / (name + ".emf"), pictures::WritePicture(*parsed.source)) &&
           WriteFile(folder / (name + "-Clickmap.emf"), pictures::WriteClickMap(*parsed.source));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: make-pictures SOURCE.pic... OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    std::filesystem::create_directories(folder);
    bool ok = true;
    for (int i = 1; i < argc - 1; ++i)
        ok = Generate(argv[i], folder) && ok;
    return ok ? 0 : 1;
}
