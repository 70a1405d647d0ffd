#include "app/SlimeOpener.h"

#include "core/PlimmoApp.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace plimmo {

namespace {
// Frames a freshly opened slime settles for before its picture is taken (its grab set-up takes one).
constexpr int kSettleFrames = 45;
} // namespace

PlimmoApp* SlimeOpener::ReadyApp() const {
    PlimmoApp* app = app_.world().FindObjectOfType<PlimmoApp>();
    return app && app->initingAppCompletions() > 0 ? app : nullptr;
}

void SlimeOpener::BeforeFrame() {
    PlimmoApp* app = ReadyApp();
    if (!app) return;
    for (const auto& name : pending_)
        app->Notify(name, nullptr, {});
    pending_.clear();
    if (!galleryFolder_.empty()) GalleryStep(*app);
}

void SlimeOpener::GalleryStep(PlimmoApp& app) {
    if (!galleryStarted_) {
        galleryStarted_ = true;
        if (auto* scene = app.GetModel<WModel>())
            for (const auto& shape : scene->ShapesArray)
                galleryNames_.push_back(shape.name());
        std::error_code ec;
        std::filesystem::create_directories(galleryFolder_, ec);
        engine::Log::Info("gallery: " + std::to_string(galleryNames_.size()) + " shapes into " +
                          galleryFolder_.string());
    }
    if (framesToWait_ > 0 && --framesToWait_ > 0) return;
    // The slime opened last has settled: its picture is the last finished frame.
    if (galleryNext_ > 0 && galleryNext_ <= galleryNames_.size())
        app_.SaveScreenshot(galleryFolder_ / (galleryNames_[galleryNext_ - 1] + ".png"));
    if (galleryNext_ < galleryNames_.size()) {
        app.Notify(galleryNames_[galleryNext_], nullptr, {});
        framesToWait_ = kSettleFrames;
    } else if (galleryNext_ == galleryNames_.size()) {
        app_.Quit();
    }
    ++galleryNext_;
}

} // namespace plimmo
