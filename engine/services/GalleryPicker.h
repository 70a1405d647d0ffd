#pragma once
// The photo-gallery picker: asks the person for one picture and hands its file path back later.
//
// A World service behind this interface. Answers come on the main thread from the frame loop (the
// owner pumps it once a frame), never during the request, so the caller's step always ends before its
// answer runs. On a desktop DesktopGalleryPicker stands in (the file named by a setting); tests use
// RecordingGalleryPicker.

#include <functional>
#include <string>

namespace engine {

enum class GalleryPermission { Denied, Granted, ShouldAsk };

// "Denied", "Granted", "ShouldAsk".
const char* ToString(GalleryPermission permission);

class GalleryPicker {
public:
    // The chosen picture's path; empty when the person cancelled.
    using Chosen = std::function<void(const std::string& path)>;

    virtual ~GalleryPicker() = default;
    // A request is waiting for its answer; a new one would be refused.
    virtual bool IsMediaPickerBusy() const = 0;
    // Asks for one picture. `title` heads the picker, `mimeType` filters it ("image/png"). Without
    // permission (or while busy) `chosen` is never called.
    virtual GalleryPermission GetImageFromGallery(Chosen chosen, const std::string& title,
                                                  const std::string& mimeType) = 0;
};

} // namespace engine
