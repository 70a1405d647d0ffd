/*
 * Builds an OpenGL 3.3 core context through EGL in two steps that TryCreate runs in order: Open
 * picks and initialises a display and binds the OpenGL API, then MakeContext chooses a config,
 * creates the context and makes it current. The first step that fails leaves its reason in a
 * string, and the partly built Egl object releases what it holds when it goes out of scope. The
 * surfaceless flag carries the mode through both steps and can only change from true to false.
 */
#include "engine/render/HeadlessContext.h"

#include "engine/base/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstring>

namespace engine {

// The EGL display is shared by every context of the process and stays initialised until the process
// ends: eglTerminate would end the other contexts on it, and unloading the driver would turn the
// driver's one-time allocations into leaks.
namespace {
// Matches whole names in a space-separated list. A plain substring search would find
// "EGL_KHR_image" inside "EGL_KHR_image_base"; here the character after the match is '_', so it is
// refused. A null list, which eglQueryString returns on failure, counts as empty.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t length = std::strlen(name);
    // The p == list test comes first so that p[-1] is never read in front of the list.
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + length, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    return false;
}

// eglGetError also resets the stored error, so call this once, directly after the EGL call that
// failed.
std::string EglError(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}
} // namespace

struct HeadlessContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE; // a pbuffer in the fallback mode only
    bool surfaceless = true;

    // The context is released from the thread first, because EGL puts off destroying a context or
    // surface that is still current. Without a display neither of them can exist, hence the early
    // return.
    ~Egl() {
        if (display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    }

    // Only a failed initialisation leads on to the default display; once the surfaceless display
    // is up, the result of BindOpenGl is final. Text left in `why` by the first attempt is
    // overwritten if the second fails too, and TryCreate ignores it on success.
    bool Open(std::string& why) {
        // Asking on EGL_NO_DISPLAY gives the client extensions, which are needed before a display
        // exists.
        const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (HasExtension(client, "EGL_MESA_platform_surfaceless")) {
            auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
                eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (getPlatformDisplay &&
                Initialize(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr),
                           why))
                return BindOpenGl(why);
        }
        surfaceless = false;
        if (!Initialize(eglGetDisplay(EGL_DEFAULT_DISPLAY), why)) return false;
        return BindOpenGl(why);
    }

    bool Initialize(EGLDisplay candidate, std::string& why) {
        EGLint major = 0, minor = 0;
        if (candidate == EGL_NO_DISPLAY) {
            why = "no EGL display";
            return false;
        }
        if (!eglInitialize(candidate, &major, &minor)) {
            why = EglError("eglInitialize");
            return false;
        }
        // Stored only after eglInitialize succeeded, so the destructor never works on an
        // uninitialised display.
        display = candidate;
        return true;
    }

    // The bound API is per-thread state that starts as OpenGL ES, and eglCreateContext follows it,
    // so this has to come before MakeContext.
    bool BindOpenGl(std::string& why) {
        if (eglBindAPI(EGL_OPENGL_API)) return true;
        why = EglError("eglBindAPI(OpenGL)");
        return false;
    }

    bool MakeContext(std::string& why) {
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        // The surfaceless platform alone does not allow a context to be current without a surface.
        // Lacking this extension, the same display is used with a pbuffer.
        if (surfaceless && !HasExtension(extensions, "EGL_KHR_surfaceless_context")) surfaceless = false;
        EGLConfig config = nullptr;
        // The config can be left out only when no pbuffer is needed, since creating one takes a
        // config.
        bool configless = surfaceless && HasExtension(extensions, "EGL_KHR_no_config_context");
        if (!configless) {
            const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_NONE};
            EGLint found = 0;
            // eglChooseConfig also succeeds when nothing matches, so the count is tested as well.
            if (!eglChooseConfig(display, wanted, &config, 1, &found) || found < 1) {
                why = "no EGL config for desktop OpenGL";
                return false;
            }
        }
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
        context =
            eglCreateContext(display, configless ? EGL_NO_CONFIG_KHR : config, EGL_NO_CONTEXT, attributes);
        if (context == EGL_NO_CONTEXT) {
            why = EglError("creating an OpenGL 3.3 core context");
            return false;
        }
        if (!surfaceless) {
            const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            surface = eglCreatePbufferSurface(display, config, size);
            if (surface == EGL_NO_SURFACE) {
                why = EglError("eglCreatePbufferSurface");
                return false;
            }
        }
        return MakeCurrent(why);
    }

    bool MakeCurrent(std::string& why) {
        // In surfaceless mode `surface` is still EGL_NO_SURFACE, which the surfaceless extension
        // permits for both drawing and reading.
        if (!eglMakeCurrent(display, surface, surface, context)) {
            why = EglError("eglMakeCurrent");
            return false;
        }
        return true;
    }
};

HeadlessContext::HeadlessContext(std::unique_ptr<Egl> egl, Vector2Int size)
    : egl_(std::move(egl)), size_(size) {}

// Defined here because deleting the Egl object needs its complete type, which the header only
// declares.
HeadlessContext::~HeadlessContext() = default;

std::unique_ptr<HeadlessContext> HeadlessContext::TryCreate(Vector2Int size, std::string* why) {
    auto egl = std::make_unique<Egl>();
    std::string reason;
    if (!egl->Open(reason) || !egl->MakeContext(reason)) {
        if (why) *why = reason;
        return nullptr;
    }
    // std::make_unique cannot reach the private constructor.
    return std::unique_ptr<HeadlessContext>(new HeadlessContext(std::move(egl), size));
}

std::unique_ptr<HeadlessContext> HeadlessContext::Create(Vector2Int size) {
    std::string why;
    auto context = TryCreate(size, &why);
    if (!context)
        Log::Error("no headless OpenGL 3.3: " + why +
                   "; install Mesa's EGL and drivers (apt-get install libegl-mesa0 libgl1-mesa-dri)");
    return context;
}

bool HeadlessContext::MakeCurrent() {
    std::string why;
    if (egl_->MakeCurrent(why)) return true;
    Log::Error("headless OpenGL context: " + why);
    return false;
}

// Gives the final mode: a surfaceless display that had to take a pbuffer in MakeContext reports
// "pbuffer".
const char* HeadlessContext::mode() const {
    return egl_->surfaceless ? "surfaceless" : "pbuffer";
}

} // namespace engine
