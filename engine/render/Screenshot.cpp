/*
 * Reads back the finished frame, encodes it as PNG and writes it over any file at the path.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Log.h"

#include <fstream>

namespace engine {

bool Screenshot::SaveFramePng(Renderer& renderer, const std::filesystem::path& file) {
    std::optional<Texture2D> frame = renderer.ReadFramePixels();
    if (!frame) {
        Log::Error("screenshot " + file.string() + ": no frame has been drawn yet");
        return false;
    }
    std::vector<std::uint8_t> png = frame->EncodeToPNG();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Flushing is part of the check because buffered bytes may fail only when they reach the file.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), png.size()) || !out.flush()) {
        Log::Error("screenshot " + file.string() + ": could not write the file");
        return false;
    }
    return true;
}

} // namespace engine
