#include "engine/services/DesktopGalleryPicker.h"

#include "engine/base/Log.h"

#include <utility>

namespace engine {

GalleryPermission DesktopGalleryPicker::GetImageFromGallery(Chosen chosen, const std::string& title,
                                                            const std::string& mimeType) {
    if (pending_) {
        Log::Warning("Gallery picker: a request is already waiting; \"" + title + "\" refused");
        return GalleryPermission::Granted;
    }
    (void)mimeType; // the one file is offered whatever its type; the loader refuses what it cannot read
    pending_ = chosen ? std::move(chosen) : [](const std::string&) {};
    return GalleryPermission::Granted;
}

bool DesktopGalleryPicker::Pump() {
    if (!pending_) return false;
    // Taken out first: the answer may ask for the next picture.
    Chosen answer = std::exchange(pending_, nullptr);
    answer(file_);
    return true;
}

} // namespace engine
