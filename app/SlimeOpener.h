#pragma once
// SlimeOpener: opens slimes by shape name the way a person does, once start-up has finished:
// `plimmo --open NAME`, the script command "open NAME", and `--gallery DIR`, which opens every shape
// template in turn and saves a picture of each as DIR/NAME.png once it has settled.
//
// Each open goes through the UI root's open path (AppUIManager::OpenGame with a catalogue-like record
// of that shape, so the controller's template check builds it and the in-game screen fades in); a name
// is never sent to the notification bus. Before it opens, it does what a person would have to: accept
// the terms card when it is up, and leave a slime already open (the welcome slime) by its back button.
// An open that the UI root ignores (a fade or a tab-bar slide is running) is asked again next frame.
//
// Made by main() with the Application and driven by it once before each frame.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Application;
class Button;
} // namespace engine

namespace plimmo {

class AppUIManager;

class SlimeOpener {
public:
    explicit SlimeOpener(engine::Application& app) : app_(app) {}

    // Asks for the slime to open as soon as the app can open it.
    void Open(std::string shapeName) { pending_.push_back(std::move(shapeName)); }
    // Opens every shape template in turn and saves its picture into `folder`.
    void MakeGallery(std::filesystem::path folder) { galleryFolder_ = std::move(folder); }

    // Once before each frame.
    void BeforeFrame();
    // After the run: true when every open and the gallery were done; else one log line says what was not.
    bool Finished() const;

private:
    AppUIManager* ReadyUi() const;
    // One frame towards opening `name`; true once it is open.
    bool OpenStep(AppUIManager& ui, const std::string& name);
    void AcceptTerms();
    void LeaveOpenSlime();
    engine::Button* InGameBack() const;
    bool FadeRunning() const;
    bool InGameBackReady() const;
    void GalleryStep(AppUIManager& ui);
    void StartGallery();

    engine::Application& app_;
    std::deque<std::string> pending_;
    std::filesystem::path galleryFolder_;
    std::vector<std::string> galleryNames_;
    size_t galleryNext_ = 0; // the shape the gallery opens next
    bool galleryStarted_ = false;
    bool galleryDone_ = false;
    bool galleryOpening_ = false; // galleryNames_[galleryNext_] is being opened
    int settledFrames_ = 0;
};

} // namespace plimmo
