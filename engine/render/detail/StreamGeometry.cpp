/*
 * Turns billboards and strip points into world-space vertices that face the camera. Both functions
 * append to what `out` already holds and write no indices, so a batch is known only by the size of
 * `out` before and after the call.
 */
#include "engine/render/detail/StreamGeometry.h"

namespace engine::detail {

void AppendBillboards(std::span<const Billboard> billboards, const Camera& camera,
                      std::vector<StreamVertex>& out) {
    Vector3 right = camera.rotation * Vector3(1, 0, 0), up = camera.rotation * Vector3(0, 1, 0);
    out.reserve(out.size() + billboards.size() * 4);
    for (const Billboard& b : billboards) {
        float angle = glm::radians(b.rotation), half = b.size * 0.5f;
        // Turns the camera's axes counter-clockwise as seen on screen: at 90 degrees and size 2, r
        // is the camera's up and u its left, each of length 1.
        Vector3 r = (right * std::cos(angle) + up * std::sin(angle)) * half;
        Vector3 u = (up * std::cos(angle) - right * std::sin(angle)) * half;
        Color32 c = Color32::From(b.color);
        out.push_back({b.position - r - u, {0, 0}, c});
        out.push_back({b.position - r + u, {0, 1}, c});
        out.push_back({b.position + r + u, {1, 1}, c});
        out.push_back({b.position + r - u, {1, 0}, c});
    }
}

void AppendStrip(std::span<const StripPoint> points, const Camera& camera, std::vector<StreamVertex>& out) {
    // One point has no direction, and the division by size() - 1 below would be by zero.
    if (points.size() < 2) return;
    out.reserve(out.size() + points.size() * 2);
    Vector3 lastSide = camera.rotation * Vector3(0, 1, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const StripPoint& p = points[i];
        // Inner points use the line between both neighbours, which smooths the bends; the two end
        // points use their single neighbour.
        Vector3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        Vector3 toEye = camera.orthographic ? -camera.forward() : camera.position - p.position;
        Vector3 side = glm::cross(along, toEye);
        float length = glm::length(side);
        // Where the strip runs straight at the eye the side is undefined; the previous one serves.
        side = length > 1e-9f ? side / length : lastSide;
        lastSide = side;
        // Spaced by index, not by distance: five points get 0, 0.25, 0.5, 0.75 and 1.
        float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        Color32 c = Color32::From(p.color);
        out.push_back({p.position + side * (p.width * 0.5f), {u, 0}, c});
        out.push_back({p.position - side * (p.width * 0.5f), {u, 1}, c});
    }
}

} // namespace engine::detail
