#include "engine/audio/detail/QuietAlsa.h"

#include <dlfcn.h>

namespace engine::detail {

namespace {

// The shape of ALSA's snd_lib_error_handler_t; ALSA's headers are not needed for this one call.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void SetHandler(void* library, ErrorHandler handler) {
    if (!library) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(handler);
}

} // namespace

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
    SetHandler(library_, IgnoreAlsaError);
}

QuietAlsa::~QuietAlsa() {
    // A null handler puts ALSA's default printer back.
    SetHandler(library_, nullptr);
    if (library_) dlclose(library_);
}

} // namespace engine::detail
