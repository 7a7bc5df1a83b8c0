/*
 * Runs a timer-driven OpenGL view of the shading scene and turns mouse input into camera moves and
 * element picks. While the view is shown, the timer requests repaints; each one advances the
 * camera and the scene clock, draws, and then writes the title from the same scene state. Mouse
 * positions are converted to device pixels before they reach the camera, which shares that unit
 * with the viewport. Nothing is drawn until initializeGL has found a valid context.
 */
#include "shading/CShadowGlView.h"
#include "shading/SceneDrawing.h"
#include "shading/ScenePicking.h"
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

namespace {

constexpr int kFallbackRefreshRate = 60; ///< Hz, when the screen reports none
constexpr double kGroundGridSize = 100.0;
// Just above z = 0, so that the grid lines do not compete with the ground at equal depth.
constexpr double kGroundGridHeight = 0.0001;
constexpr double kMinuteStep = 10.0;

// The drawing uses the matrix stack and other fixed-function calls, which a core profile would not
// offer.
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
    // The static initialiser runs once and its result holds for the life of the process. Creating
    // a context is not enough: it must also become current on a surface made with the format
    // actually obtained.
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
    // Rounds down to the step: t = 13.58 leaves 34.8 minutes, floor(3.48) * 10 = 30, shown as
    // 13:30. Rounding down also means that 60 never appears.
    const double minutes = std::floor((t - hour) * 60.0 / kMinuteStep) * kMinuteStep;
    return FormatText(texts.TranslateText("Die Verschattung (EAC) um %2.0f:%02.0f Uhr beträgt %3.0f%%"),
                      {hour, minutes, share});
}

CShadowGlView::CShadowGlView(QWidget* parent) : QOpenGLWidget(parent)
{
    setFormat(ViewFormat());
    // Moves must arrive without a pressed button too, because SetDrag anchors a drag at the last
    // position the camera was told.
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
    // paintGL tests this flag, so a view without a valid context stays blank instead of making GL
    // calls.
    m_initialised = context() && context()->isValid();
    if (!m_initialised)
        return;
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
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
    // At a ratio of 1.5, 400 logical pixels become 600. The minimum of 1 keeps a collapsed view
    // from giving an empty viewport.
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
    // A second start would reset the camera's timing in the middle of a running animation.
    if (m_renderTimer.isActive())
        return;
    const QScreen* screen = this->screen();
    // The interval is cut to whole milliseconds: 60 Hz gives 16 ms, 144 Hz gives 6 ms.
    const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : kFallbackRefreshRate;
    // Restarting the timing makes the first frame only note the clock, so the time spent hidden
    // does not count as one huge step.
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
    RenderFrame();
    ShowTitle();
}

// The order matters: the camera moves before its model view is applied, and the clock advances
// before the sun is placed for that time. A pause stops only the scene clock, so the camera can
// still be turned.
void CShadowGlView::RenderFrame()
{
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    // glClear obeys the colour mask, and the previous frame left alpha writing off; without this
    // line the alpha channel would not be cleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The window shows the frame with its alpha: glass blended over the scene must leave it opaque.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glFrontFace(GL_CCW);
    glEnable(GL_COLOR_MATERIAL);
    m_camera.ApplyProjection(false);
    glMatrixMode(GL_MODELVIEW);
    // ApplyModelView multiplies onto the current matrix, so it needs the identity here.
    glLoadIdentity();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    m_camera.Update();
    m_scene.UpdateClock(!m_paused);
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
    // The title goes to the top-level window around the parent; without a parent it is only kept
    // in m_title.
    if (QWidget* parent = parentWidget())
        parent->window()->setWindowTitle(QString::fromStdString(m_title));
}

QPoint CShadowGlView::DevicePoint(const QPoint& point) const
{
    const double ratio = devicePixelRatioF();
    return {int(point.x() * ratio), int(point.y() * ratio)};
}

// The nearest shading element under the pointer is picked; its highlight toggles and every other
// element loses its own.
int CShadowGlView::PickAt(const QPoint& point)
{
    const QPoint at = DevicePoint(point);
    m_camera.OnMouseMove(at.x(), at.y());
    // Adding 0.5 aims the ray through the centre of the pixel rather than its corner.
    const WdGeVector3d ray = m_camera.RayThrough(at.x() + 0.5, at.y() + 0.5);
    const int picked = NearestElementOnRay(m_scene, m_camera.GetEye(), ray);
    if (picked != 0)
        m_scene.ToggleSelection(picked);
    // With nothing hit, picked is 0 and no element is spared. The signal follows in that case too,
    // so receivers must expect 0.
    m_scene.DeselectAllExcept(picked);
    emit ObjectPicked(picked);
    update();
    return picked;
}

void CShadowGlView::mousePressEvent(QMouseEvent* event)
{
    // No position is passed on: the drag starts from the one that the last mouse move left in the
    // camera.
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
    // The drag has to end before the pick, because PickAt reports the position to the camera, and
    // during a drag that would shift the anchor.
    m_camera.SetDrag(false);
    PickAt(event->position().toPoint());
}

void CShadowGlView::leaveEvent(QEvent* event)
{
    m_camera.SetDrag(false);
    QOpenGLWidget::leaveEvent(event);
}

void CShadowGlView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void CShadowGlView::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

// Called from the constructor, before there is a GL context, so this step can only fill the scene
// and not draw.
void CShadowGlView::BuildGround()
{
    BuildSkyAndGround(m_scene, {0, 0, 0}, 1000.0, 1000.0, 300.0);
}
