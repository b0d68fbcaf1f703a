#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// What a camera does to its viewport before drawing: fill it with its background colour, or keep
// what the cameras below it drew (a UI camera over the game camera).
enum class CameraClearFlags { SolidColor, Depth, Nothing };

// An orthographic camera: it looks along its transform's forward (+z unrotated) and shows a box
// 2 x orthographicSize high and aspect times that wide, centred on its position, in the part of
// the screen given by its normalised viewport rect.
//
// Points: screen points are pixels from the bottom-left corner of the screen, viewport points are
// 0..1 across the camera's rect, and the z of both is the distance in front of the camera along
// its forward axis. So ScreenToWorldPoint((x, y, 10)) of a camera at z = -10 lies on z = 0.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", in creation order; null without one.
    static Camera* main();
    // The enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    // The same into `cameras` (emptied first), which keeps its room from frame to frame.
    static void GetAllCameras(std::vector<Camera*>& cameras);
    static int allCamerasCount();

    // Half the view's height in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Width over height of the camera's part of the screen (1 when that part is empty).
    float aspect() const;

    // The normalised viewport: (0, 0, 1, 1) is the whole screen. Kept inside the screen.
    Rect rect() const { return m_rect; }
    void SetRect(Rect rect);
    // The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Cameras draw from low depth to high; a higher depth is on top and wins the pointer.
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    // Distances in front of the camera within which it sees, and the pointer reaches, objects.
    float nearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    float farClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    // The layers the camera draws; its pointer raycaster only hits objects on these layers too.
    int cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    // The layers to which the camera would send mouse messages by name. The engine sends none;
    // the event system's raycasters keep their own masks, so this does not filter pointer events.
    int eventMask() const { return m_eventMask; }
    void SetEventMask(int mask) { m_eventMask = mask; }
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

private:
    float m_orthographicSize = 5.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_depth = 0.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    int m_cullingMask = -1;
    int m_eventMask = -1;
    Color m_backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
};

}  // namespace engine
