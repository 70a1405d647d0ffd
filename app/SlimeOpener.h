#pragma once
// Opens slimes by shape name through the app's bus, as a catalogue card does, once start-up has
// finished: `plimmo --open NAME`, the script command "open NAME", and `--gallery DIR`, which opens every
// shape template in turn and saves a screenshot of each as DIR/NAME.png.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace plimmo {

class PlimmoApp;

class SlimeOpener {
public:
    explicit SlimeOpener(engine::Application& app) : app_(app) {}

    // Asks for the slime to open as soon as start-up has finished.
    void Open(std::string shapeName) { pending_.push_back(std::move(shapeName)); }
    // Opens every shape template in turn and saves its picture into `folder`.
    void MakeGallery(std::filesystem::path folder) { galleryFolder_ = std::move(folder); }

    // Once before each frame.
    void BeforeFrame();

private:
    PlimmoApp* ReadyApp() const;
    void GalleryStep(PlimmoApp& app);

    engine::Application& app_;
    std::vector<std::string> pending_;
    std::filesystem::path galleryFolder_;
    std::vector<std::string> galleryNames_;
    size_t galleryNext_ = 0;
    bool galleryStarted_ = false;
    int framesToWait_ = 0;
};

} // namespace plimmo
