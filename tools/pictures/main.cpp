// make-pictures SOURCE... OUTDIR: writes NAME.emf and NAME-Clickmap.emf for each source NAME.pic.
// make-pictures --preview SOURCE FILE.png: the picture with its buttons outlined and its caption
// anchors marked, to look at while drawing.

#include "PictureSource.h"
#include "metafile/EmfPlayer.h"

#include <QImage>
#include <QPainter>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

// A failed open needs no check of its own: it leaves the stream in a failed state, the write does
// nothing and the result is false.
bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// Reports either kind of failure itself, so callers only pass the empty result on. The path goes
// to the parser for its messages.
std::optional<pictures::PictureSource> Read(const std::filesystem::path& sourceFile)
{
    std::ifstream in(sourceFile);
    if (!in) {
        std::cerr << "make-pictures: cannot read " << sourceFile << '\n';
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = pictures::ParsePictureSource(text.str(), sourceFile.string());
    if (!parsed.source)
        std::cerr << parsed.error << '\n';
    return std::move(parsed.source);
}

bool Preview(const std::filesystem::path& sourceFile, const std::filesystem::path& png)
{
    const auto source = Read(sourceFile);
    if (!source)
        return false;
    // Both metafiles go through the writer and back through the player, so the preview shows what
    // the written bytes give.
    const auto picture = EmfFile::FromBytes(pictures::WritePicture(*source));
    const auto clickMap = EmfFile::FromBytes(pictures::WriteClickMap(*source));
    QImage image(source->width, source->height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF all(0, 0, source->width, source->height);
    // What the writer wrote always reads back.
    PlayMetafile(painter, *picture, all); // NOLINT(bugprone-unchecked-optional-access)
    // The click map is laid over the picture at a quarter of full opacity, so that the drawing
    // stays visible beneath the buttons.
    painter.setOpacity(0.25);
    PlayMetafile(painter, *clickMap, all); // NOLINT(bugprone-unchecked-optional-access)
    painter.setOpacity(1.0);
    painter.setPen(QPen(Qt::red, 2));
    for (const auto& caption : source->captions) {
        // The line runs 400 units to the right from the anchor, and the circle marks the anchor
        // itself.
        painter.drawLine(caption.x, caption.y, caption.x + 400, caption.y);
        painter.drawEllipse(QPointF(caption.x, caption.y), 4, 4);
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    return image.save(QString::fromStdString(png.string()));
}

// A source room.pic gives room.emf and room-Clickmap.emf. Sources with the same stem overwrite
// each other's output, and the click map is not written if the picture failed.
bool Generate(const std::filesystem::path& sourceFile, const std::filesystem::path& folder)
{
    const auto source = Read(sourceFile);
    if (!source)
        return false;
    const std::string name = sourceFile.stem().string();
    return WriteFile(folder / (name + ".emf"), pictures::WritePicture(*source)) &&
           WriteFile(folder / (name + "-Clickmap.emf"), pictures::WriteClickMap(*source));
}

} // namespace

int main(int argc, char** argv)
{
    // Tested first, because four arguments would also fit two sources and a folder.
    if (argc == 4 && std::string(argv[1]) == "--preview")
        return Preview(argv[2], argv[3]) ? 0 : 1;
    if (argc < 3) {
        std::cerr << "usage: make-pictures SOURCE.pic... OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    std::filesystem::create_directories(folder);
    bool ok = true;
    // Generate stands before the && so that it runs for each source even after a failure; one bad
    // source still makes the exit code 1.
    for (int i = 1; i < argc - 1; ++i)
        ok = Generate(argv[i], folder) && ok;
    return ok ? 0 : 1;
}
