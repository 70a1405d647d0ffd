#pragma once
// Application: the program's shell. It makes the World and its services from the launch options,
// opens a window or a headless surface, and runs the frame loop until the window closes or the frame
// limit is reached. The program (app/) makes one, registers its scenes through the World, calls Run()
// and returns its result from main().
//
// Services it registers on the World (components reach them with world().Service<T>()):
//   Settings, DataFolder, Store, Device, Clock, Random, Input, LocalNotifications, AnalyticsServices,
//   AudioDevice, Renderer (when there is a surface).
// Rendering: a Render-phase hook at order kBeginFrameOrder starts the renderer's frame and one at
// kEndFrameOrder ends it; scene and UI drawing hooks go between (3D first, UI at kUiOrder).
//
// Pause and quit: a minimised window sends the application pause (and a restore the resume); the end
// of the run sends quit. The store is flushed at each.

#include "engine/platform/LaunchOptions.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlContext;
class GlRenderer;
class HeadlessScript;
class Input;
class Store;
class WindowSurface;

class Application {
public:
    static constexpr int kBeginFrameOrder = -1000;
    static constexpr int kSceneOrder = 0;
    static constexpr int kUiOrder = 100;
    static constexpr int kEndFrameOrder = 1000;

    explicit Application(LaunchOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    World& world() { return world_; }
    const LaunchOptions& options() const { return options_; }

    // Runs frames until the window closes, the frame limit is reached or Quit() is called.
    // Returns the exit status: 0, or 1 when a screenshot or the script failed.
    int Run();
    void Quit() { quitRequested_ = true; }

    // Called once before each frame (after the platform events); the app's own per-frame drivers
    // (a headless script, a gallery maker) hook in here.
    void SetBeforeFrame(std::function<void(int frame)> fn) { beforeFrame_ = std::move(fn); }
    // Handles the script commands the engine does not know ("open NAME"); see HeadlessScript.h.
    void SetScriptCommand(std::function<bool(const std::vector<std::string>& words)> fn) {
        scriptCommand_ = std::move(fn);
    }
    // Saves the last finished frame as PNG; false (logged) without a renderer or frame.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    void MakeServices();
    void MakeSurface();
    void InstallRenderHooks();
    bool PumpWindowEvents();
    bool LoadScript();
    void Pause(bool paused);
    void FlushStore();

    LaunchOptions options_;
    World world_;
    std::unique_ptr<WindowSurface> window_;
    std::unique_ptr<GlContext> headless_;
    std::shared_ptr<GlRenderer> renderer_;
    std::shared_ptr<Input> input_;
    std::shared_ptr<Store> store_;
    std::function<void(int)> beforeFrame_;
    std::function<bool(const std::vector<std::string>&)> scriptCommand_;
    std::unique_ptr<HeadlessScript> script_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool failed_ = false;
};

} // namespace engine
