#pragma once
// Desktop stand-in for the photo-gallery picker: there is no gallery to open, so every request is
// answered with one fixed file, the one the setting "galleryFile" names (none: the person
// "cancelled"). The answer comes at the next Pump(), which the program calls once a frame.
// Made by the program from its settings and held as a World service.

#include "engine/services/GalleryPicker.h"

#include <string>
#include <utility>

namespace engine {

class DesktopGalleryPicker : public GalleryPicker {
public:
    static constexpr const char* kSetting = "galleryFile";

    // file: the path every request is answered with; "" answers every request as cancelled.
    explicit DesktopGalleryPicker(std::string file) : file_(std::move(file)) {}

    bool IsMediaPickerBusy() const override { return static_cast<bool>(pending_); }
    GalleryPermission GetImageFromGallery(Chosen chosen, const std::string& title,
                                          const std::string& mimeType) override;

    // Delivers the waiting answer, if any; true when one was delivered.
    bool Pump();

private:
    std::string file_;
    Chosen pending_;
};

} // namespace engine
