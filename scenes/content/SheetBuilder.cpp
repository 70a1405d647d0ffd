/*
 * Pushes the grid points row by row from the bottom left and then joins them into quads by
 * recomputed index, so both loops must keep the same order and row length.
 */
#include "scenes/content/SheetBuilder.h"

namespace plimmo {

std::shared_ptr<engine::Mesh> SheetBuilder::Build(engine::Vector2 size, int columns, int rows,
                                                  const SurfacePaint& paint) {
    // At least one quad each way, since both counts are divisors below.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            const engine::Vector2 at(static_cast<float>(i) / columns, static_cast<float>(j) / rows);
            const engine::Vector3 position((at.x - 0.5f) * size.x, (at.y - 0.5f) * size.y, 0.0f);
            vertices.push_back(position);
            normals.emplace_back(0.0f, 0.0f, -1.0f);
            uv.push_back(at);
            // The depth is 0 at every point, the value ShapeInflater gives its rim.
            colors.push_back(paint({position, {position.x, position.y}, 0.0f}));
        }
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(columns) * rows * 6);
    // A row holds one vertex more than it has quads: with 2 columns, at(1, 1) is 1 * 3 + 1 = 4.
    auto at = [columns](int i, int j) { return j * (columns + 1) + i; };
    // Up a row, then along it: clockwise seen from -z, so the faces look at the camera.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const int p = at(i, j), up = at(i, j + 1), diagonal = at(i + 1, j + 1), along = at(i + 1, j);
            triangles.insert(triangles.end(), {p, up, diagonal, p, diagonal, along});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

} // namespace plimmo
