/*
 * Keeps the eye, direction and lens of the shading view and turns mouse drags into a damped orbit
 * around a target point. FrameScene chooses target, distance and base direction from the window or
 * the sample size; from then on each Update lets a smoothed point chase the drag anchor, and Orbit
 * turns the view by the remaining gap. ApplyProjection and ApplyModelView hand the result to
 * OpenGL, while RayThrough computes the matching ray for picking. Update does nothing until
 * StartTiming has been called.
 */
#include "shading/CShadowViewCamera.h"

#include "elements/Ancestors.h"
#include "elements/ComponentGeometry.h"
#include "records/KXGebDaten.h"
#include "settings/veKonfigContainer.h"

#include "CProElement.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kAnglePerScreen = std::numbers::pi / 2; ///< turn for a lag of one screen
constexpr double kLargestTurn = 88.0 * kRadians;         ///< away from the base direction
constexpr double kLowestEye = 0.01;                      ///< m above the ground
constexpr double kSmallestDistance = 3.0;                ///< m, for the sample window
constexpr double kFramingShare = 0.65;                   ///< of the window's size beside the centre
constexpr double kLowestTarget = 1.35;                   ///< m
constexpr double kWidestFieldOfView = 179.0;             ///< degrees
constexpr int kPickSize = 5;                             ///< pixels
const WdGeVector3d kUp{0, 0, 1};

/// The steady clock in whole milliseconds as an unsigned 32-bit count, in seconds.
double ClockSeconds()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms) / 1000.0;
}

/// Where the window's storey stands: its clear height and the floor's elevation (m).
struct StoreyPlace
{
    double clearHeight;
    double floorElevation;
};

// Empty if the window has no room, storey or section above it. The elevation is the first storey's
// slab plus the heights of all storeys listed before the window's own, so the list must run from
// the bottom up. With a slab of 0.2 m and storeys of 3.0 and 2.8 m below, the floor lies at 6.0 m.
std::optional<StoreyPlace> PlaceOfStorey(const CProElement& windowElement)
{
    const CProElement* room = FindAncestorElementOfType(&windowElement, ElementType::Room);
    const auto* storey =
        dynamic_cast<const Storey*>(FindAncestorElementOfType(&windowElement, ElementType::Storey));
    const CProElement* section = FindAncestorElementOfType(&windowElement, ElementType::Section);
    if (!room || !storey || !section)
        return std::nullopt;
    const std::vector<CProElement*> storeys = section->GetDescendantsOfType(ElementType::Storey);
    double elevation = 0.0;
    bool first = true;
    for (const CProElement* element : storeys) {
        const auto* level = dynamic_cast<const Storey*>(element);
        if (first && level)
            elevation = level->GetSlabThickness();
        first = false;
        // Stops before the storey's own height is added, since its floor is wanted and not its
        // ceiling.
        if (element == storey)
            break;
        if (level)
            elevation += level->GetHeight();
    }
    return StoreyPlace{storey->GetHeight() - storey->GetSlabThickness(), elevation};
}

} // namespace

void CShadowViewCamera::Reset()
{
    SetView({0, -20, 10}, {0, 1, -0.2}, kUp);
}

// Direction and up are stored at unit length, whatever length the caller passes.
void CShadowViewCamera::SetVectors(const WdGeVector3d& eye, const WdGeVector3d& direction,
                                   const WdGeVector3d& up)
{
    m_eye = eye;
    m_direction = direction.GetNormalized();
    m_up = up.GetNormalized();
}

// Also forgets the last frame's time, so the next Update only notes the clock and does not orbit.
void CShadowViewCamera::SetView(const WdGeVector3d& eye, const WdGeVector3d& direction,
                                const WdGeVector3d& up)
{
    SetVectors(eye, direction, up);
    m_frameStep = 0.0;
    m_lastFrameTime = 0.0;
}

void CShadowViewCamera::SetViewport(int width, int height)
{
    // Aspect and RayThrough divide by these sizes, so zero is not let in.
    m_viewportWidth = std::max(width, 1);
    m_viewportHeight = std::max(height, 1);
}

void CShadowViewCamera::SetScreenSize(int width, int height)
{
    m_screenWidth = std::max(width, 1);
    m_screenHeight = std::max(height, 1);
}

// The pointer is recorded at all times, the anchor only during a drag; hovering therefore does not
// turn the view.
void CShadowViewCamera::OnMouseMove(int x, int y)
{
    m_pointerX = x;
    m_pointerY = y;
    if (m_dragging) {
        m_anchorX = x;
        m_anchorY = y;
    }
}

// Starting a drag puts the anchor and the smoothed point on the pointer, so there is no gap and
// the view does not jump. Ending it resets nothing: the gap left over is still worked off and the
// view glides to rest.
void CShadowViewCamera::SetDrag(bool on)
{
    m_dragging = on;
    if (!on)
        return;
    m_anchorX = m_pointerX;
    m_anchorY = m_pointerY;
    m_smoothX = m_pointerX;
    m_smoothY = m_pointerY;
}

void CShadowViewCamera::StartTiming()
{
    m_lastFrameTime = 0.0;
    m_timing = true;
}

void CShadowViewCamera::StopTiming()
{
    m_lastFrameTime = 0.0;
    m_timing = false;
}

void CShadowViewCamera::Update()
{
    Update(ClockSeconds());
}

void CShadowViewCamera::Update(double seconds)
{
    if (!m_timing)
        return;
    // Zero stands for "no frame yet". Without this case the first step would be the whole clock
    // reading.
    if (m_lastFrameTime <= 0.0) {
        m_lastFrameTime = seconds;
        return;
    }
    m_frameStep = seconds - m_lastFrameTime;
    m_lastFrameTime = seconds;
    Damp(m_frameStep);
    m_lagX = m_anchorX - m_smoothX;
    m_lagY = m_anchorY - m_smoothY;
    // Without elapsed time there is nothing to turn, and a step of zero leaves the view as it is.
    if (m_frameStep > 0.0)
        Orbit();
}

// The gap halves every 1 / rate seconds, whatever the frame rate.
void CShadowViewCamera::Damp(double dt)
{
    // The share of the gap that remains: at a rate of 10 and dt = 0.1 s, k is 0.5 and a gap of 100
    // pixels shrinks to 50. With dt = 0, k is 1 and nothing moves.
    const double k = std::exp(std::log(0.5) * m_dampingRate * dt);
    m_smoothX += (m_anchorX - m_smoothX) * (1.0 - k);
    m_smoothY += (m_anchorY - m_smoothY) * (1.0 - k);
}

// Builds axes around the base direction, turns the current direction by the lag and then places
// the eye anew. The base direction must not be vertical, or its cross product with kUp vanishes.
void CShadowViewCamera::Orbit()
{
    const WdGeVector3d right = m_baseDirection.Cross(kUp);
    const WdGeVector3d up = right.Cross(m_baseDirection);
    const WdGeVector3d forward = up.Cross(right);
    const double vertical = m_lagY / m_screenHeight * kAnglePerScreen;
    // A lag of 192 pixels on a screen 1920 wide turns the view by 0.1 * 90 = 9 degrees in this
    // frame.
    const double horizontal = m_lagX / m_screenWidth * kAnglePerScreen;
    WdGeVector3d v = m_direction;
    v.RotateAboutAxis(vertical, v.Cross(up));
    v.RotateAboutAxis(horizontal, up);
    // Turns back by the excess alone: a view 95 degrees off the base direction is brought back by
    // 7 to 88.
    if (const double angle = v.AngleTo(forward); angle > kLargestTurn)
        v.RotateAboutAxis(angle - kLargestTurn, v.Cross(forward));
    v.Normalize();
    // Stepping back from the target along the view keeps the target in the middle. Where the next
    // line lifts the eye above the ground, the direction stays as it is and the target leaves the
    // middle.
    WdGeVector3d eye = m_target - m_distance * v;
    eye.z = std::max(eye.z, kLowestEye);
    // SetVectors and not SetView, which would clear the frame time and make every second Update a
    // mere start.
    SetVectors(eye, v, kUp);
}

// Called in projection mode, it multiplies onto the matrix the caller has prepared. In another
// mode it loads a fresh projection, then restores the mode, but leaves that mode's matrix as
// identity, so the model view has to be applied afterwards.
void CShadowViewCamera::ApplyProjection(bool picking) const
{
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    if (mode != GL_PROJECTION) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
    }
    if (picking) {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        // The pick matrix must come before the perspective. OpenGL counts y from the bottom:
        // pointer row 100 in a view 600 high becomes 500.
        gluPickMatrix(m_pointerX, m_viewportHeight - m_pointerY, kPickSize, kPickSize, viewport);
    }
    gluPerspective(m_fieldOfView, GetAspect(), m_near, m_far);
    if (mode != GL_PROJECTION) {
        glMatrixMode(GLenum(mode));
        glLoadIdentity();
    }
}

void CShadowViewCamera::ApplyModelView() const
{
    // gluLookAt wants a point to look at, so one is taken a unit ahead of the eye.
    const WdGeVector3d centre = m_eye + m_direction.GetNormalized();
    gluLookAt(m_eye.x, m_eye.y, m_eye.z, centre.x, centre.y, centre.z, m_up.x, m_up.y, m_up.z);
}

// Maps the pixel to -1..1 on both axes and scales by the lens, as gluPerspective does. In a view
// of 800 x 600 the point (400, 300) gives the view direction itself; x = 800 gives the right edge.
// The direction must not be parallel to up.
WdGeVector3d CShadowViewCamera::RayThrough(double x, double y) const
{
    const WdGeVector3d forward = m_direction.GetNormalized();
    const WdGeVector3d right = forward.Cross(m_up).GetNormalized();
    const WdGeVector3d up = right.Cross(forward);
    const double tanY = std::tan(m_fieldOfView / 2 * kRadians);
    const double across = (2.0 * x / m_viewportWidth - 1.0) * tanY * GetAspect();
    const double upwards = (1.0 - 2.0 * y / m_viewportHeight) * tanY;
    return (forward + across * right + upwards * up).GetNormalized();
}

void CShadowViewCamera::FrameScene(const CProElement* windowElement, int configurationNumber,
                                   const KXGebDaten* building)
{
    if (windowElement) {
        // FitWindow leaves the direction opposite to the view, hence the reversal. If it fails,
        // target, distance and base direction keep their former values.
        if (FitWindow(*windowElement, configurationNumber, building))
            m_baseDirection = m_baseDirection * -1.0;
        return;
    }
    m_baseDirection = {0, 1, 0};
    if (m_framingHeight <= 0.0 || m_framingWidth <= 0.0) {
        m_distance = kSmallestDistance;
        m_target = {0, 0, 1.5};
        return;
    }
    const double phi = m_fieldOfView / 2 * kRadians;
    // The cap keeps the half angle below 90 degrees, where the tangent has no finite value: an
    // aspect of 2 with a field of 100 degrees gives 179, not 200.
    const double chi = std::min(GetAspect() * m_fieldOfView, kWidestFieldOfView) / 2 * kRadians;
    // The largest demand wins: with a vertical field of 90 degrees, an aspect of 1, height 10 and
    // width 4, these are 3, 6.5 and 2.6, so the distance is 6.5.
    m_distance = std::max({kSmallestDistance, kFramingShare * m_framingHeight / std::tan(phi),
                           kFramingShare * m_framingWidth / std::abs(std::tan(chi))});
    m_target = {0, 0, std::max(0.5 * m_framingHeight, kLowestTarget)};
}

bool CShadowViewCamera::FitWindow(const CProElement& windowElement, int configurationNumber,
                                  const KXGebDaten* building)
{
    const std::optional<StoreyPlace> place = PlaceOfStorey(windowElement);
    if (!place)
        return false;
    const auto* window = dynamic_cast<const CQnBauteil*>(&windowElement);
    const double w = GetComponentWidth(window, kComponentSizeMinimum);
    const double h = GetComponentHeight(window, kComponentSizeMinimum);
    // At least twice the window's size is in view, even with no building or no matching
    // configuration.
    double horizontal = 2 * w;
    double vertical = 2 * h;
    const verschattungsKonfig* configuration =
        building ? building->m_shadingConfigs.FindByNumber(configurationNumber) : nullptr;
    constexpr double kEpsilon = std::numeric_limits<float>::epsilon();
    for (const verschattungsElement& e :
         configuration ? configuration->elements : std::vector<verschattungsElement>{}) {
        // An element above the window widens the view, any other one heightens it. A relative
        // length counts in window widths and takes precedence unless it is practically zero: 3 at
        // a width of 2 m asks for 1.5 * 6 = 9 m.
        if (e.position == verschattungsElement::Position::Above)
            horizontal = std::max(
                horizontal, 1.5 * (e.relativeLength < kEpsilon ? e.absoluteLength : e.relativeLength * w));
        else
            vertical = std::max(vertical, 1.5 * e.absoluteLength);
    }
    const double phi = m_fieldOfView / 2 * kRadians;
    const double chi = std::min(GetAspect() * m_fieldOfView, kWidestFieldOfView) / 2 * kRadians;
    m_distance = std::max(vertical / 2 / std::tan(phi), horizontal / 2 / std::tan(chi));
    // An upright window, at 90 degrees, thus needs no tilting.
    const double tilt = GetComponentTilt(window) - 90.0;
    const double azimuth = GetComponentAzimuth(window);
    // Turns by half a circle and stays within 0 to 360: 90 becomes 270, and 180 becomes 0.
    const double turn = azimuth < 180.0 ? azimuth + 180.0 : azimuth - 180.0;
    double clear = place->clearHeight;
    // The height measured along the slope: 2.5 m at a tilt of 60 degrees is 5 m. From 80 degrees
    // on the cosine gets too small to divide by, and the plain height is kept.
    if (std::abs(tilt) > 0.001 && std::abs(tilt) < 80.0)
        clear /= std::cos(tilt * kRadians);
    const auto turned = [&](WdGeVector3d v) {
        // The tilt has to come first, while the window's horizontal axis is still the x axis;
        // after the turn it would point elsewhere.
        v.RotateAboutAxis(tilt * kRadians, {1, 0, 0});
        v.RotateAboutAxis(turn * kRadians, {0, 0, -1});
        return v;
    };
    m_target = turned({0, 0, 0.5 * clear});
    // Added after the rotations, because the storey's elevation is vertical whatever the tilt.
    m_target.z += place->floorElevation;
    m_baseDirection = turned({0, -1, 0});
    return true;
}

void CShadowViewCamera::ResetView(const CProElement* windowElement, int configurationNumber,
                                  const KXGebDaten* building)
{
    m_pointerX = m_viewportWidth / 2;
    m_pointerY = m_viewportHeight / 2;
    FrameScene(windowElement, configurationNumber, building);
    // The eye is not moved here; the next Orbit places it from target, distance and this
    // direction.
    m_direction = m_baseDirection.GetNormalized();
}
