#pragma once
// Reading a picture file the person chose (PNG or JPEG) into a texture no larger than a given side.

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace plimmo::detail {

// Files larger than this are not read: no picture the loader accepts needs more.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64u * 1024u * 1024u;

// The picture with mipmaps, scaled down (box filter, aspect kept) so its longer side is at most
// maxSide pixels; none when the file cannot be read or decoded (the decoder logs why).
std::shared_ptr<engine::Texture2D> LoadPictureFile(const std::filesystem::path& file, int maxSide);

// The texture scaled down so its longer side is at most maxSide; the same pixels when it already fits.
std::shared_ptr<engine::Texture2D> FitWithin(const engine::Texture2D& source, int maxSide);

} // namespace plimmo::detail
