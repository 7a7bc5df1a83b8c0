// A page's picture and click map, read as a navigation page reads them: the metafile is drawn, and
// read as a click map whose buttons are laid out and hit-tested.

#include "FuzzSupport.h"

#include "metafile/ClickMap.h"
#include "metafile/EmfFile.h"
#include "metafile/EmfPlayer.h"
#include "metafile/MetafileGeometry.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

constexpr double kPixelsPerMm = 96.0 / 25.4; // a screen of 96 dpi
const QRect kClient(0, 0, 160, 120);

void LayOutButtons(const EmfFile& clickMap)
{
    std::vector<std::unique_ptr<emfbutton>> buttons;
    EmfReadState state;
    state.buttons = &buttons;
    state.pixelsPerMmX = state.pixelsPerMmY = kPixelsPerMm;
    state.clickMapFrame = state.pictureFrame = GetMetafileFrame(clickMap);
    ReadClickMap(state, clickMap);
    const QRect rectangle = FitFrameIntoRect(kClient, state.clickMapFrame);
    for (const auto& button : buttons) {
        (void)MapToClient(state.clickMapFrame, button->captionAnchor, rectangle);
        if (const auto point = MapFromClient(state.clickMapFrame, kClient.center(), rectangle))
            (void)IsPointInButton(*button, *point);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    fuzz::InstallDialogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto metafile = EmfFile::FromBytes(std::vector<std::uint8_t>(data, data + size));
    if (!metafile)
        return 0;
    LayOutButtons(*metafile);
    QImage image(kClient.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    PlayMetafile(painter, *metafile, QRectF(kClient));
    return 0;
}
