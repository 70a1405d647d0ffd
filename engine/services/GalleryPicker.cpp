/*
 * Maps each permission value to fixed text; a value outside the enum falls past the switch to
 * "Denied".
 */
#include "engine/services/GalleryPicker.h"

namespace engine {

const char* ToString(GalleryPermission permission) {
    switch (permission) {
    case GalleryPermission::Denied:
        return "Denied";
    case GalleryPermission::Granted:
        return "Granted";
    case GalleryPermission::ShouldAsk:
        return "ShouldAsk";
    }
    return "Denied";
}

} // namespace engine
