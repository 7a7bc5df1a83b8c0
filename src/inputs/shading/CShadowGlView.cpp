#include "shading/CShadowGlView.h"
#include "shading/SceneDrawing.h"
#include "shading/ScenePreview.h"

#include "FormatText.h"
#include "ModuleTranslation.h"
#include "Translation.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>

#include <GL/gl.h>

#include <cmath>
#include <limits>

namespace {

constexpr int kFallbackRefreshRate = 60; ///< Hz, when the screen reports none
constexpr double kGroundGridSize = 100.0;
constexpr double kGroundGridHeight = 0.0001;
constexpr int kFirstElementId = kFirstShadingBodyId;
constexpr int kLastElementId = kLastRevealFaceId;
constexpr double kMinuteStep = 10.0;

QSurfaceFormat ViewFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

} // namespace

bool CShadowGlView::OpenGLAvailable()
{
    static const bool available = [] {
        QOpenGLContext context;
        context.setFormat(ViewFormat());
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        const bool current = surface.isValid() && context.makeCurrent(&surface);
        if (current)
            context.doneCurrent();
        return current;
    }();
    return available;
}

std::string CShadowGlView::TitleText(const CTranslationModule& texts, double t, double share)
{
    const double hour = std::floor(t);
    const double minutes = std::floor((t - hour) * 60.0 / kMinuteStep) * kMinuteStep;
    return FormatText(texts.TranslateText("Die Verschattung (EAC) um %2.0f:%02.0f Uhr beträgt %3.0f%%"),
                      {hour, minutes, share});
}

CShadowGlView::CShadowGlView(QWidget* parent) : QOpenGLWidget(parent)
{
    setFormat(ViewFormat());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    BuildGround();
    m_camera.Reset();
    connect(&m_renderTimer, &QTimer::timeout, this, [this] { update(); });
}

CShadowGlView::~CShadowGlView()
{
    StopRenderTimer();
}

void CShadowGlView::initializeGL()
{
    m_initialised = context() && context()->isValid();
    if (!m_initialised)
        return;
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glSelectBuffer(GLsizei(m_selection.size()), m_selection.data());
    glPointSize(2.0f);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_NORMALIZE);
    m_camera.Reset();
}

void CShadowGlView::resizeGL(int width, int height)
{
    if (const QScreen* screen = this->screen())
        m_camera.SetScreenSize(screen->size().width(), screen->size().height());
    // The drawing works in device pixels, as the mouse positions that the camera takes.
    const double ratio = devicePixelRatioF();
    const int w = std::max(int(width * ratio), 1);
    const int h = std::max(int(height * ratio), 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, w, h);
    m_camera.SetViewport(w, h);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void CShadowGlView::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    StartRenderTimer();
}

void CShadowGlView::hideEvent(QHideEvent* event)
{
    StopRenderTimer();
    QOpenGLWidget::hideEvent(event);
}

// One frame per refresh of the screen; a hidden view draws nothing and costs nothing.
void CShadowGlView::StartRenderTimer()
{
    if (m_renderTimer.isActive())
        return;
    const QScreen* screen = this->screen();
    const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : kFallbackRefreshRate;
    m_camera.StartTiming();
    m_renderTimer.start(int(1000.0 / rate));
}

void CShadowGlView::StopRenderTimer()
{
    m_renderTimer.stop();
    m_camera.StopTiming();
}

void CShadowGlView::paintGL()
{
    if (!m_initialised)
        return;
    RenderFrame(false);
    ShowTitle();
}

void CShadowGlView::RenderFrame(bool picking)
{
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The window shows the frame with its alpha: glass blended over the scene must leave it opaque.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glFrontFace(GL_CCW);
    glEnable(GL_COLOR_MATERIAL);
    m_camera.ApplyProjection(picking);
    if (picking) {
        glInitNames();
        glPushName(std::numeric_limits<GLuint>::max());
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (!picking) {
        m_camera.Update();
        m_scene.UpdateClock(!m_paused);
    }
    m_camera.ApplyModelView();
    DrawGroundGrid(kGroundGridSize, -kGroundGridSize / 2, -kGroundGridSize / 2, kGroundGridHeight);
    m_scene.SetSunFromSceneTime();
    DrawEnvironment(m_scene, false);
    SetupLighting(m_scene, true);
}

// The title shows the time as the user's clock reads it; the sun stands where the calculation has it.
void CShadowGlView::ShowTitle()
{
    m_title = TitleText(ModuleTranslation(), m_scene.GetDisplayTime(), m_scene.GetShadedPercent());
    if (QWidget* parent = parentWidget())
        parent->window()->setWindowTitle(QString::fromStdString(m_title));
}

QPoint CShadowGlView::DevicePoint(const QPoint& point) const
{
    const double ratio = devicePixelRatioF();
    return {int(point.x() * ratio), int(point.y() * ratio)};
}

int CShadowGlView::PickAt(const QPoint& point)
{
    if (!m_initialised)
        return 0;
    const QPoint at = DevicePoint(point);
    m_camera.OnMouseMove(at.x(), at.y());
    makeCurrent();
    glSelectBuffer(GLsizei(m_selection.size()), m_selection.data());
    glRenderMode(GL_SELECT);
    RenderFrame(true);
    const int hits = glRenderMode(GL_RENDER);
    // The next frame draws with the normal projection again.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    doneCurrent();
    const int picked = EvaluateHits(hits);
    emit ObjectPicked(picked);
    update();
    return picked;
}

// Of the names under the pointer the nearest shading element is picked; its highlight toggles and
// every other element loses its own. An overflowing buffer gives no hits.
int CShadowGlView::EvaluateHits(int hitCount)
{
    unsigned best = std::numeric_limits<unsigned>::max();
    int picked = 0;
    std::size_t at = 0;
    for (int hit = 0; hit < hitCount && at + 3 <= m_selection.size(); ++hit) {
        const unsigned names = m_selection[at];
        const unsigned nearest = m_selection[at + 1];
        for (unsigned n = 0; n < names && at + 3 + n < m_selection.size(); ++n) {
            const int name = int(m_selection[at + 3 + n]);
            if (nearest > best)
                continue;
            if (nearest < best && picked != 0)
                m_scene.Deselect(picked);
            if (name >= kFirstElementId && name <= kLastElementId) {
                m_scene.ToggleSelection(name);
                picked = name;
            }
        }
        best = std::min(best, nearest);
        at += 3 + names;
    }
    m_scene.DeselectAllExcept(picked);
    return picked;
}

void CShadowGlView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_camera.SetDrag(true);
    event->accept(); // the right button is taken and dropped
}

void CShadowGlView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = DevicePoint(event->position().toPoint());
    m_camera.OnMouseMove(at.x(), at.y());
    QOpenGLWidget::mouseMoveEvent(event);
}

void CShadowGlView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    m_camera.SetDrag(false);
    PickAt(event->position().toPoint());
}

void CShadowGlView::leaveEvent(QEvent* event)
{
    m_camera.SetDrag(false);
    QOpenGLWidget::leaveEvent(event);
}

void CShadowGlView::BuildGround()
{
    BuildSkyAndGround(m_scene, {0, 0, 0}, 1000.0, 1000.0, 300.0);
}
