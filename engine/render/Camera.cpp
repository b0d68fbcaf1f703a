/*
 * Keeps a list of the living cameras and converts points between world, viewport and screen. The
 * constructor and destructor maintain the list, and the static queries scan it on each call.
 * Viewport space is the middle step: the world to screen conversions chain the other four. Pixel
 * sizes are read from Screen on every call, so a new screen size takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace engine {
namespace {

// Every camera alive, in creation order; the queries filter by enabled and active.
std::vector<Camera*>& Registry() {
    // Created on first use, so it is ready even for a camera constructed during static
    // initialisation. The pointers do not own the cameras.
    static std::vector<Camera*> cameras;
    return cameras;
}

// 0 for an empty extent, so a camera with no room on screen maps every point to its corner
// instead of to infinity.
float Divide(float value, float extent) {
    return extent > 0.0f ? value / extent : 0.0f;
}

}  // namespace

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    std::erase(Registry(), this);
}

Camera* Camera::main() {
    for (Camera* camera : Registry())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> enabled;
    GetAllCameras(enabled);
    return enabled;
}

void Camera::GetAllCameras(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (Camera* camera : Registry())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
}

int Camera::allCamerasCount() {
    return static_cast<int>(allCameras().size());
}

float Camera::aspect() const {
    Rect pixels = pixelRect();
    return pixels.height > 0.0f && pixels.width > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetRect(Rect rect) {
    float xMin = std::clamp(rect.xMin(), 0.0f, 1.0f);
    float yMin = std::clamp(rect.yMin(), 0.0f, 1.0f);
    // The upper edges are clamped from the lower ones up, so the size cannot turn negative: a rect
    // from 1.5 to 2 becomes an empty one at 1.
    float xMax = std::clamp(rect.xMax(), xMin, 1.0f);
    float yMax = std::clamp(rect.yMax(), yMin, 1.0f);
    m_rect = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect Camera::pixelRect() const {
    auto w = static_cast<float>(Screen::width());
    auto h = static_cast<float>(Screen::height());
    return {m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h};
}

int Camera::pixelWidth() const {
    // The fraction is cut off: half of a 1001 pixel screen gives 500.
    return static_cast<int>(pixelRect().width);
}

int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Undoes the camera's position and rotation but not its scale, so scaling the object does not
    // zoom the view.
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    float height = 2.0f * m_orthographicSize;
    // The 0.5 moves the origin from the view's centre to its corner. With size 5 and aspect 2 the
    // view is 20 wide, so a point 5 to the right of the centre lands at 0.75.
    return {Divide(local.x, height * aspect()) + 0.5f, Divide(local.y, height) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float height = 2.0f * m_orthographicSize;
    Vector3 local{(viewport.x - 0.5f) * height * aspect(), (viewport.y - 0.5f) * height, viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect pixels = pixelRect();
    // The rect's own offset is added: for a camera on the right half of an 800 pixel screen,
    // viewport x 0.25 is 400 + 100 = 500.
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pixels = pixelRect();
    return {Divide(screen.x - pixels.x, pixels.width), Divide(screen.y - pixels.y, pixels.height), screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
