/*
 * Builds the World's services, a surface to draw on and the render hooks from the launch options,
 * in that order because each step uses what the one before made. Run then loads the script and
 * scene and repeats the same cycle: window events, script, World frame, screenshot, pacing.
 * Failures are gathered in failed_ and come out as exit code 1. The store is saved at each pause
 * change, at the end of Run and on destruction, each time after the World has been told, so that
 * what its components store in response is included.
 */
#include "engine/platform/Application.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WorldAudio.h"
#include "engine/base/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/DeviceId.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessScript.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WindowSurface.h"
#include "engine/resources/Resources.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/DesktopGalleryPicker.h"
#include "engine/services/Device.h"
#include "engine/services/FileNotificationScheduler.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/store/Store.h"
#include "engine/time/Random.h"
#include "engine/time/SystemClock.h"
#include "engine/time/SystemLanguage.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace engine {

namespace {

// Serves as the fixed frame time of a headless World, the length of the first frame and the pace
// of a windowed run, about 16.7 ms.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// An empty path means that no defaults file was found.
std::filesystem::path DefaultsFile(const Environment& env) {
    Resources resources(Resources::DefaultRoots(env));
    return resources.FindFile("settings", {".json"}).value_or(std::filesystem::path());
}

} // namespace

Application::Application(LaunchOptions options) : options_(std::move(options)) {
    world_.MakeCurrent();
    if (options_.headless) world_.time().SetFixedFrameTime(kFrameSeconds);
    MakeServices();
    MakeSurface();
    InstallRenderHooks();
}

Application::~Application() {
    world_.Shutdown();
    FlushStore();
    // The World's service holds the renderer too; it must go before the context it draws with.
    world_.SetService<Renderer>(nullptr);
    // The service's share is already gone, so this drops the Application's own. The window or
    // headless context still exists here, as members are destroyed after this body.
    renderer_.reset();
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Order matters: the settings are loaded before analytics and the gallery read them, and the data
// folder is chosen before the services that keep files in it.
void Application::MakeServices() {
    const Environment env = Environment::Process();
    world_.SetService(std::make_shared<Resources>(Resources::DefaultRoots(env)));
    auto settings = std::make_shared<Settings>();
    settings->Load(DefaultsFile(env), Settings::DefaultUserPath(env), env, options_.settings);
    world_.SetService(settings);

    const auto dataRoot = options_.dataDir.empty() ? DataFolder::DefaultRoot(env) : options_.dataDir;
    auto data = std::make_shared<DataFolder>(dataRoot);
    world_.SetService(data);

    auto device = std::make_shared<Device>();
    device->uniqueIdentifier = DeviceId::LoadOrCreate(*data);
    device->name = DeviceId::DeviceName();
    device->systemLanguage = SystemLanguage::Name(env);
    world_.SetService(device);

    // An existing folder is no error, and the error-code overload keeps a failure from throwing
    // out of the constructor.
    std::error_code ec;
    std::filesystem::create_directories(dataRoot, ec);
    store_ = std::make_shared<Store>(dataRoot / "store.db");
    world_.SetService(store_);

    auto clock = std::make_shared<SystemClock>();
    world_.SetService<Clock>(clock);
    world_.SetService(std::make_shared<Random>());

    input_ = std::make_shared<Input>();
    // The dpi of 0 reads back as 160. With a window, MakeSurface replaces all three values.
    input_->SetScreen(options_.width, options_.height, 0);
    world_.SetService(input_);
    // Components read the state that NewFrame builds, so this hook gets an explicit order, unlike
    // the other Input hooks here.
    world_.AddFrameHook(FramePhase::Input, [in = input_](World&) { in->NewFrame(); }, -1000);

    // Whole milliseconds, fraction cut off: 1.2345 s gives 1234. The lambda holds its own share of
    // the clock, so copies of it stay valid.
    auto nowMs = [clock] { return static_cast<int64_t>(clock->UtcNow().ToUnixSeconds() * 1000.0); };
    auto notifications = std::make_shared<FileNotificationScheduler>(dataRoot / "notifications.json", nowMs);
    world_.SetService<LocalNotifications>(notifications);
    world_.AddFrameHook(FramePhase::Input, [notifications](World&) { notifications->Pump(); });

    auto analytics = std::make_shared<AnalyticsServices>();
    // A missing setting counts as enabled. When disabled, the two sinks stay unset but the service
    // is still registered.
    if (settings->GetBool("analyticsEnabled", true)) {
        analytics->events = std::make_shared<JsonLinesAnalytics>(dataRoot / "analytics-events.jsonl", "events", nowMs);
        analytics->product = std::make_shared<JsonLinesAnalytics>(dataRoot / "analytics-product.jsonl", "product", nowMs);
    }
    world_.SetService(analytics);

    auto gallery = std::make_shared<DesktopGalleryPicker>(settings->GetString(DesktopGalleryPicker::kSetting));
    world_.SetService<GalleryPicker>(gallery);
    world_.AddFrameHook(FramePhase::Input, [gallery](World&) { gallery->Pump(); });

    HttpClient::Install(world_, std::make_shared<CurlHttpClient>());

    WorldAudio::Install(world_, std::make_shared<AudioDevice>());
}

// A window that cannot be made is a failure, recorded for Run to return. A headless context that
// cannot be made is not: the run goes on without a renderer.
void Application::MakeSurface() {
    if (!options_.headless) {
        window_ = WindowSurface::Create();
        if (!window_) {
            failed_ = true;
            return;
        }
        renderer_ = std::shared_ptr<GlRenderer>(GlRenderer::Create(*window_));
        // Input works in pixels, so its screen is the drawable size, not the size asked for in the
        // options.
        const Vector2Int size = window_->DrawableSize();
        input_->SetScreen(size.x, size.y, SdlInput::DisplayDpi(window_->window()));
        SDL_StartTextInput();
    } else if (!options_.screenshot.empty() || !options_.script.empty() || options_.renderHeadless) {
        // Headless runs get a renderer only when a screenshot, a script or headless rendering is
        // asked for.
        headless_ = HeadlessContext::Create({options_.width, options_.height});
        if (headless_) renderer_ = std::shared_ptr<GlRenderer>(GlRenderer::Create(*headless_));
    }
    if (renderer_) world_.SetService<Renderer>(renderer_);
}

void Application::InstallRenderHooks() {
    if (!renderer_) return;
    world_.AddFrameHook(
        FramePhase::Render,
        [this](World&) {
            // The renderer was created from one of these two contexts, so one exists whenever this
            // hook does. Asking for the size each frame picks up a resize.
            GlContext& context = window_ ? static_cast<GlContext&>(*window_) : *headless_;
            renderer_->BeginFrame(context.DrawableSize());
        },
        kBeginFrameOrder);
    world_.AddFrameHook(
        FramePhase::Render,
        [this](World&) {
            renderer_->EndFrame();
            if (window_) renderer_->Present();
        },
        kEndFrameOrder);
}

// Needs a window. Empties the event queue, but stops at a quit and leaves the later events unread.
bool Application::PumpWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (SdlInput::Translate(e, *window_, *input_)) {
        case SdlInput::Outcome::Quit: return false;
        case SdlInput::Outcome::Paused: Pause(true); break;
        case SdlInput::Outcome::Resumed: Pause(false); break;
        // Input clamps touches to its screen, so a window grown from 800 to 1000 pixels wide would
        // otherwise hold a touch at 900 to the old edge.
        case SdlInput::Outcome::Resized: {
            const Vector2Int size = window_->DrawableSize();
            input_->SetScreen(size.x, size.y, SdlInput::DisplayDpi(window_->window()));
            break;
        }
        case SdlInput::Outcome::None: break;
        }
    }
    return true;
}

void Application::Pause(bool paused) {
    // Repeated events for the same state are dropped, so the World hears of each change once.
    if (paused == paused_) return;
    paused_ = paused;
    world_.SendApplicationPause(paused);
    FlushStore();
}

void Application::FlushStore() {
    if (store_) store_->Save();
}

bool Application::SaveScreenshot(const std::filesystem::path& file) {
    if (!renderer_) {
        Log::Error("no renderer for a screenshot: run with --headless and --screenshot, or with a window");
        return false;
    }
    return Screenshot::SaveFramePng(*renderer_, file);
}

// Having no script counts as success; only one that fails to load stops the run.
bool Application::LoadScript() {
    if (options_.script.empty()) return true;
    std::string error;
    auto script = HeadlessScript::Load(options_.script, error);
    if (!script) {
        Log::Error(error);
        return false;
    }
    script_ = std::make_unique<HeadlessScript>(std::move(*script));
    // The verb and arguments become one word list: verb "tap" with "10" and "20" gives three
    // words. scriptCommand_ is looked up at each call, so it may be set later; while unset, the
    // command returns false.
    script_->SetAppCommand([this](const HeadlessScript::Command& c) {
        std::vector<std::string> words{c.verb};
        words.insert(words.end(), c.args.begin(), c.args.end());
        return scriptCommand_ && scriptCommand_(words);
    });
    return true;
}

int Application::Run() {
    if (failed_ || !LoadScript()) return 1;
    if (!options_.scene.empty())
        world_.LoadScene(options_.scene);
    else
        world_.LoadScene(0);

    // A script runs until it ends (or quits) unless a frame limit is given.
    const int limit = script_ && options_.frames < 0 ? -1 : options_.FrameLimit();
    // Defaults to the last frame: a limit of 300 takes the picture at frame 300. Without a limit
    // this is -1, which no frame number equals.
    const int shotFrame = options_.screenshotFrame >= 0 ? options_.screenshotFrame : limit;
    auto last = std::chrono::steady_clock::now();
    // Frames count from 1, so a limit of 3 runs frames 1 to 3 and a limit of 0 runs none.
    for (int frame = 1; !quitRequested_ && (limit < 0 || frame <= limit); ++frame) {
        if (script_ && script_->finished()) break;
        if (window_ && !PumpWindowEvents()) break;
        if (beforeFrame_) beforeFrame_(frame);
        // A failing script ends the loop but not the function, so the quit message and the save
        // below still happen.
        if (script_ && !script_->BeforeFrame(*this)) {
            failed_ = true;
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // The first frame has no earlier one to measure from, so it gets the nominal length.
        world_.RunFrame(frame == 1 ? kFrameSeconds : dt);
        // Taken after RunFrame, when the render hooks have finished the frame. A failed save
        // changes the exit code but does not stop the run.
        if (!options_.screenshot.empty() && frame == shotFrame && !SaveScreenshot(options_.screenshot))
            failed_ = true;
        if (window_) {
            // Without vsync, keep to about 60 frames a second.
            const auto spent = std::chrono::steady_clock::now() - now;
            const auto target = std::chrono::duration<float>(kFrameSeconds);
            // A frame that took 10 ms sleeps about 6.7 ms; one that took 20 ms does not sleep.
            if (spent < target) std::this_thread::sleep_for(target - spent);
        }
    }
    world_.SendApplicationQuit();
    FlushStore();
    return failed_ ? 1 : 0;
}

} // namespace engine
