// The shading dialog's side of its 3-D view: creating and destroying it with the dialog's showing,
// preparing its scene from the project and the window, the highlight of the current element and
// the time buttons.

#include "shading/CShadowGlView.h"
#include "shading/CShadowViewDlg.h"
#include "shading/ScenePreview.h"

#include "calculation/WindowShading.h"
#include "records/KXGebDaten.h"

#include "QnHost.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace {

constexpr double kTimeStep = 1.0 / 6.0; ///< h per press and per repeat of a time button
constexpr double kFieldOfView = 60.0;   ///< degrees, vertical
constexpr int kTreeCount = 4;
constexpr double kTreeRadius = 25.0; ///< m
constexpr double kLowestStorey = 2.7;
constexpr double kSmallestBuilding = 16.0;

/// The dialog says once per run that the view is missing; editing goes on without it.
bool g_toldNoOpenGL = false;

} // namespace

void CShadowViewDlg::CreateView()
{
    if (!m_view) {
        if (!CShadowGlView::OpenGLAvailable()) {
            const QString text = Tr("Für die 3D-Ansicht steht kein OpenGL zur Verfügung. Die Verschattung "
                                    "lässt sich trotzdem bearbeiten.",
                                    Translations());
            m_viewPlace->setText(text);
            if (!g_toldNoOpenGL)
                CurrentUserDialogs().ShowMessage(T("Verschattung"), text.toStdString(),
                                                 MessageIcon::Information);
            g_toldNoOpenGL = true;
            return;
        }
        m_view = new CShadowGlView(this);
        connect(m_view, &CShadowGlView::ObjectPicked, this, [this](int id) { OnObjectPicked(id); });
    }
    CEnvironment& scene = m_view->Scene();
    if (m_projectShading) {
        // Without a design month the scene keeps its 21 July.
        ShadingSite site = m_projectShading->GetSite();
        if (site.month <= 0) {
            site.month = scene.GetSite().month;
            site.day = scene.GetSite().day;
        }
        scene.SetSiteAndDate(site);
    }
    PrepareViewScene();
    scene.AddTrees(0, 0, 0, kTreeCount, kTreeRadius);
    m_view->Camera().SetFieldOfView(kFieldOfView);
    m_viewPlace->setText({});
    m_view->show();
    m_view->setFocus(Qt::OtherFocusReason);
    OnSize(width(), height());
    m_view->Camera().ResetView(m_windowElement, m_selectedNumber, m_building);
}

void CShadowViewDlg::DestroyView()
{
    m_forwardTimer.stop();
    m_rewindTimer.stop();
    delete m_view;
    m_view = nullptr;
}

void CShadowViewDlg::PrepareViewScene()
{
    if (!m_view)
        return;
    CEnvironment& scene = m_view->Scene();
    PreviewSizes sizes;
    sizes.sampleWidth = m_sampleWidth;
    sizes.sampleHeight = m_sampleHeight;
    sizes.storeyHeight = std::max(double(m_sampleHeight), kLowestStorey);
    sizes.buildingSize = std::max(double(m_sampleWidth), kSmallestBuilding);
    m_view->Camera().SetFramingSize(m_sampleWidth, m_sampleHeight);
    // The scene's normalised elements are written back after each rebuild. Copies that an earlier
    // scene took of other configurations must not go with them: another dialog (the faces list's,
    // the bulk editor's) may have changed those since. The old copies go once the scene has left them.
    const std::unique_ptr<ProjectShading> earlier = std::move(m_projectShading);
    if (m_building)
        m_projectShading = std::make_unique<ProjectShading>(*m_building);
    const ProjectShading* project = m_projectShading.get();
    if (!PrepareSceneForWindow(scene, m_windowElement, m_selectedNumber, true, project))
        PrepareExampleScene(scene, sizes, QnHost::Instance().GetDocument(), project, m_selectedNumber);
    RebuildViewBodies();
    m_view->Camera().FrameScene(m_windowElement, m_selectedNumber, m_building);
}

void CShadowViewDlg::RebuildViewBodies()
{
    if (!m_view)
        return;
    m_view->Scene().BuildShadingObjects();
    if (m_projectShading)
        if (const ShadingConfiguration* normalized = m_view->Scene().GetConfiguration())
            m_projectShading->StoreNormalizedElements(*normalized);
    m_view->update();
}

void CShadowViewDlg::HighlightElement(int row)
{
    if (!m_view)
        return;
    COGLObjectsContainer& bodies = m_view->Scene().Bodies();
    bodies.DeselectAllExcept(-1);
    bodies.Select(kFirstShadingBodyId + row);
    m_view->update();
}

void CShadowViewDlg::OnObjectPicked(int objectId)
{
    const int row = objectId - kFirstShadingBodyId;
    if (row >= 0 && m_grid)
        m_grid->SetCurrentRow(row);
}

void CShadowViewDlg::OnTimeButton(bool forward, bool pressed)
{
    QTimer& timer = forward ? m_forwardTimer : m_rewindTimer;
    if (!pressed) {
        timer.stop();
        return;
    }
    if (!m_view)
        return;
    CEnvironment& scene = m_view->Scene();
    forward ? scene.AdvanceTime(kTimeStep) : scene.StepBackTime(kTimeStep);
    timer.start();
}
