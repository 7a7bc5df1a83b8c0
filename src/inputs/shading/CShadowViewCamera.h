#pragma once
// The camera of the shading view: it frames the window with its shading elements, orbits around it
// while the user drags with the left mouse button, and turns that into the OpenGL projection and
// viewing transforms of each frame, including the narrow projection used for picking. Its motion is
// damped in real time: a smoothed copy of the drag anchor follows the anchor, halving the gap every
// 1/7 s, and the remaining lag turns the view, so that it keeps turning softly after the mouse stops.
// Scene frame in metres, z up; the window is seen from outside along the y axis.

#include "math/Vector3d.h"

class CProElement;
class KXGebDaten;

class CShadowViewCamera
{
public:
    /// Eye (0, -20, 10) looking along (0, 1, -0.2).
    void Reset();
    /// Stores the three vectors, the direction and up made unit vectors.
    void SetVectors(const WdGeVector3d& eye, const WdGeVector3d& direction, const WdGeVector3d& up);
    /// SetVectors, and the frame clock starts anew.
    void SetView(const WdGeVector3d& eye, const WdGeVector3d& direction, const WdGeVector3d& up);
    void SetViewport(int width, int height);
    void SetScreenSize(int width, int height);
    double GetAspect() const { return double(m_viewportWidth) / m_viewportHeight; }
    /// The pointer in client pixels; while dragging, the anchor follows it.
    void OnMouseMove(int x, int y);
    void SetDrag(bool on);
    bool IsDragging() const { return m_dragging; }
    void StartTiming();
    void StopTiming();
    bool IsTiming() const { return m_timing; }

    /// The per-frame step with the steady clock.
    void Update();
    /// The same at a given clock reading (s): damping of the anchor, then the orbit by the lag.
    void Update(double seconds);
    /// The projection matrix; picking narrows it to 5 x 5 pixels around the pointer.
    void ApplyProjection(bool picking) const;
    /// gluLookAt from the eye towards eye + unit view direction.
    void ApplyModelView() const;
    /// The direction from the eye through a pixel of the viewport (the perspective of the projection).
    WdGeVector3d RayThrough(double x, double y) const;

    /// Target, base direction and distance for the window and its configuration, or for the sample
    /// window (framing size) without an element.
    void FrameScene(const CProElement* windowElement, int configurationNumber, const KXGebDaten* building);
    /// Pointer to the viewport's centre, the framing, and the view along the base direction.
    void ResetView(const CProElement* windowElement, int configurationNumber, const KXGebDaten* building);

    void SetFieldOfView(double degrees) { m_fieldOfView = degrees; }
    double GetFieldOfView() const { return m_fieldOfView; }
    void SetFramingSize(double width, double height)
    {
        m_framingWidth = width;
        m_framingHeight = height;
    }

    const WdGeVector3d& GetEye() const { return m_eye; }
    const WdGeVector3d& GetViewDirection() const { return m_direction; }
    const WdGeVector3d& GetTarget() const { return m_target; }
    const WdGeVector3d& GetBaseDirection() const { return m_baseDirection; }
    double GetDistance() const { return m_distance; }
    int GetPointerX() const { return m_pointerX; }
    int GetPointerY() const { return m_pointerY; }

private:
    void Damp(double dt);
    void Orbit();
    /// False when the element has no room, storey or building section above it.
    bool FitWindow(const CProElement& windowElement, int configurationNumber, const KXGebDaten* building);

    int m_viewportWidth = 100;
    int m_viewportHeight = 100;
    int m_screenWidth = 1920;
    int m_screenHeight = 1080;
    int m_pointerX = 50;
    int m_pointerY = 50;
    int m_anchorX = 50;
    int m_anchorY = 50;
    double m_lagX = 0.0;
    double m_lagY = 0.0;
    double m_smoothX = 50.0;
    double m_smoothY = 50.0;
    double m_dampingRate = 7.0; ///< per second
    WdGeVector3d m_target{0, 0, 1.5};
    WdGeVector3d m_baseDirection{0, 1, 0};
    double m_distance = 3.0;
    double m_framingHeight = -1.0; ///< m; not positive: not given
    double m_framingWidth = -1.0;
    double m_frameStep = 0.0;     ///< s
    double m_lastFrameTime = 0.0; ///< s; 0 or less: no frame yet
    double m_fieldOfView = 30.0;  ///< vertical, degrees
    double m_near = 0.01;         ///< m
    double m_far = 1000.0;        ///< m
    bool m_dragging = false;
    bool m_timing = false;
    WdGeVector3d m_eye;
    WdGeVector3d m_direction{1, 1, 0};
    WdGeVector3d m_up{0, 0, 1};
};
