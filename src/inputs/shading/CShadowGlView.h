#pragma once
// The 3-D view of the shading dialog: draws the shading scene with fixed-function OpenGL (ground,
// sky, trees, the building with the window, the shading elements and their shadows), animated
// through the design day, a second of real time to an hour. Each frame it puts the window's shaded
// share at the shown time into the dialog's title. A click with the left button picks a shading
// element and says so (ObjectPicked); dragging with it turns the camera around the window.

#include "shading/CShadowViewCamera.h"

#include "CEnvironment.h"

#include <QOpenGLWidget>
#include <QTimer>

#include <array>
#include <string>

class CTranslationModule;

class CShadowGlView : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit CShadowGlView(QWidget* parent = nullptr);
    ~CShadowGlView() override;

    /// Whether this process can make an OpenGL context at all (asked once).
    static bool OpenGLAvailable();
    /// The title for a shown time of day (h) and shaded share (%): minutes in steps of ten.
    static std::string TitleText(const CTranslationModule& texts, double displayTime, double share);

    CEnvironment& Scene() { return m_scene; }
    CShadowViewCamera& Camera() { return m_camera; }
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }
    bool IsAnimating() const { return m_renderTimer.isActive(); }
    /// The title of the last frame.
    const std::string& GetTitle() const { return m_title; }
    /// Picks at a point of the view (logical pixels) as a click does; the picked id, 0 for none.
    int PickAt(const QPoint& point);

signals:
    void ObjectPicked(int objectId);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    /// Keys stay with the view while it has the focus: the dialog's Enter and Escape do not close it.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildGround();
    void StartRenderTimer();
    void StopRenderTimer();
    void RenderFrame();
    void ShowTitle();
    QPoint DevicePoint(const QPoint& point) const;

    CShadowViewCamera m_camera;
    CEnvironment m_scene;
    QTimer m_renderTimer;
    bool m_paused = false;
    bool m_initialised = false;
    std::string m_title;
};
