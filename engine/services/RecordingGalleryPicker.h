#pragma once
// Test double of the photo-gallery picker: keeps every request and answers only when the test says
// so (Choose, Cancel), as a person would, some frames later.

#include "engine/services/GalleryPicker.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class RecordingGalleryPicker : public GalleryPicker {
public:
    struct Request {
        std::string title;
        std::string mimeType;
    };

    bool IsMediaPickerBusy() const override { return busy || static_cast<bool>(pending_); }
    GalleryPermission GetImageFromGallery(Chosen chosen, const std::string& title,
                                          const std::string& mimeType) override {
        requests.push_back({title, mimeType});
        if (permission == GalleryPermission::Granted) pending_ = std::move(chosen);
        return permission;
    }

    // Answers the waiting request with `path` ("" is a cancel); false when none waits.
    bool Choose(const std::string& path) {
        if (!pending_) return false;
        Chosen answer = std::exchange(pending_, nullptr);
        answer(path);
        return true;
    }
    bool Cancel() { return Choose(""); }

    GalleryPermission permission = GalleryPermission::Granted;
    // Reads as busy although nothing waits (another app's request holds the picker).
    bool busy = false;
    std::vector<Request> requests;

private:
    Chosen pending_;
};

} // namespace engine
