// One frame of the two animated result pages on the example office, calculated, at 1200 x 800 px:
// the h,x chart moved on by one ten-minute step of its playback (the state points of the room and
// the outside air follow, the whole chart is drawn), and the wall simulation of the south wall moved
// on by one step (the four temperatures follow, the wall is drawn). Each is drawn into an image as
// the window would paint it.
//
// Aim: at most 16 ms a frame, so that the playback runs at 60 frames a second.

#include "ProjectBuilder.h"

#include "CQnDocument.h"
#include "ProjectFile.h"
#include "QnHost.h"
#include "hx/CHxDiagrammCtrl.h"
#include "hx/KXhxDiagrammDlg.h"
#include "records/KXGebDaten.h"
#include "wall/CMyWallDiag.h"
#include "wall/KXWallDynamicDlg.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <memory>
#include <variant>

namespace {

constexpr QSize kFrame(1200, 800);

/// The window system that the pages need; offscreen unless the caller chose one.
void EnsureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "coolload-bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

/// The example office, calculated with its humidity balance, as the open project while the object
/// lives; the project that was open before comes back at the end.
class OpenOffice
{
public:
    OpenOffice()
    {
        auto loaded = LoadProject(COOLLOAD_SOURCE_DIR "/examples/office.clproj", BuilderRegistry());
        auto* document = std::get_if<std::unique_ptr<CQnDocument>>(&loaded);
        if (!document)
            return;
        CQnDocument& project = **document;
        KXGebDaten::Of(project)->m_humidityKonfig.enabled = 1;
        m_previous = QnHost::Instance().SetDocument(std::move(*document));
        m_open = true;
        if (!project.Calculate())
            return;
        CProElement* room = project.GetElementsOfType(ElementType::Room).front();
        m_room = dynamic_cast<KXRaumDaten*>(room->GetRecord(KX_RAUM));
    }
    ~OpenOffice()
    {
        if (m_open)
            QnHost::Instance().SetDocument(std::move(m_previous));
    }
    OpenOffice(const OpenOffice&) = delete;
    OpenOffice& operator=(const OpenOffice&) = delete;

    /// The first room; null when the office could not be loaded or calculated.
    KXRaumDaten* Room() const { return m_room; }

private:
    std::unique_ptr<CQnDocument> m_previous;
    bool m_open = false;
    KXRaumDaten* m_room = nullptr;
};

/// A page of the room as the results dialog makes it; the frames are drawn into an image.
template <class Page> std::unique_ptr<Page> MakePage(KXRaumDaten& room)
{
    auto page = std::make_unique<Page>();
    page->Create();
    page->SetNode(&room);
    page->resize(kFrame);
    page->UpdateData(false);
    return page;
}

/// Moves the slider on by one step, as the playback's timer does; the step wraps after the day.
void NextStep(QSlider& slider)
{
    slider.setValue(slider.value() + 1 >= slider.maximum() ? 0 : slider.value() + 1);
}

void HxPlaybackFrame(benchmark::State& state)
{
    EnsureApplication();
    const OpenOffice office;
    KXRaumDaten* room = office.Room();
    if (!room) {
        state.SkipWithError("the example office could not be calculated");
        return;
    }
    auto page = MakePage<KXhxDiagrammDlg>(*room);
    QImage frame(kFrame, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        NextStep(*page->Time()->Slider());
        QPainter painter(&frame);
        page->Chart()->Render(painter, QRectF(QPointF(0, 0), kFrame));
    }
    state.counters["state_points"] = double(page->Chart()->StatePoints().size());
}
BENCHMARK(HxPlaybackFrame)->Unit(benchmark::kMillisecond);

void WallSimulationFrame(benchmark::State& state)
{
    EnsureApplication();
    const OpenOffice office;
    KXRaumDaten* room = office.Room();
    if (!room) {
        state.SkipWithError("the example office could not be calculated");
        return;
    }
    auto page = MakePage<KXWallDynamicDlg>(*room);
    QImage frame(kFrame, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        NextStep(*page->findChild<QSlider*>());
        QPainter painter(&frame);
        page->Drawing()->Render(painter, QRect(QPoint(0, 0), kFrame));
    }
}
BENCHMARK(WallSimulationFrame)->Unit(benchmark::kMillisecond);

} // namespace
