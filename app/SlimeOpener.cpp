#include "app/SlimeOpener.h"

#include "core/PlimmoApp.h"
#include "core/PlimmoJson.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "screens/AppUIManager.h"
#include "screens/HeaderPanel.h"
#include "screens/TermsPanel.h"

namespace plimmo {

namespace {

// Frames a slime settles for once its fade is over, before its picture is taken.
constexpr int kSettleFrames = 45;

// What a catalogue card hands the UI root, for the shape itself rather than a catalogue entry: built
// with the template's own look, and with the shape's name as id, which no price list holds, so no coin
// or ad gate stands between a developer and the slime.
PlimmoJsonOwnResponse RecordOf(const std::string& shapeName) {
    PlimmoJsonOwnResponse record;
    record.ID = shapeName;
    record.ShapeName = shapeName;
    record.deafult = true;
    return record;
}

} // namespace

AppUIManager* SlimeOpener::ReadyUi() const {
    PlimmoApp* app = app_.world().FindObjectOfType<PlimmoApp>();
    if (!app || app->initingAppCompletions() == 0) return nullptr;
    return app->GetView<AppUIManager>();
}

void SlimeOpener::BeforeFrame() {
    AppUIManager* ui = ReadyUi();
    if (!ui) return;
    if (!pending_.empty()) {
        if (OpenStep(*ui, pending_.front())) pending_.pop_front();
        return;
    }
    if (!galleryFolder_.empty() && !galleryDone_) GalleryStep(*ui);
}

bool SlimeOpener::OpenStep(AppUIManager& ui, const std::string& name) {
    AcceptTerms();
    // The screen is black and takes no taps while a fade runs; an open asked for then would be undone
    // by the screen change in the middle of the fade.
    if (FadeRunning()) return false;
    if (ui.slimeOpen()) {
        LeaveOpenSlime();
        return false;
    }
    ui.OpenGame(RecordOf(name));
    return ui.slimeOpen();
}

void SlimeOpener::AcceptTerms() {
    for (TermsPanel* terms : app_.world().FindObjectsOfType<TermsPanel>()) {
        engine::Log::Info("plimmo: accepting the terms card, as a person must before a slime opens");
        terms->AcceptedTermsAndConditions();
    }
}

engine::Button* SlimeOpener::InGameBack() const {
    auto* header = app_.world().FindObjectOfType<HeaderPanel>();
    return header ? header->_back3.get() : nullptr;
}

bool SlimeOpener::FadeRunning() const {
    // Every fade locks the header's buttons until it ends, hidden ones too.
    engine::Button* back = InGameBack();
    return back && !back->interactable();
}

bool SlimeOpener::InGameBackReady() const {
    engine::Button* back = InGameBack();
    return back && back->gameObject().activeInHierarchy() && back->IsInteractable();
}

void SlimeOpener::LeaveOpenSlime() {
    // Only once its fade is over, as for a finger: the button is locked until then.
    if (InGameBackReady()) InGameBack()->onClick.Invoke();
}

void SlimeOpener::StartGallery() {
    galleryStarted_ = true;
    galleryOpening_ = true;
    if (PlimmoApp* app = app_.world().FindObjectOfType<PlimmoApp>())
        if (auto* scene = app->GetModel<WModel>())
            for (const auto& shape : scene->ShapesArray)
                galleryNames_.push_back(shape.name());
    std::error_code ec;
    std::filesystem::create_directories(galleryFolder_, ec);
    engine::Log::Info("gallery: " + std::to_string(galleryNames_.size()) + " shapes into " +
                      galleryFolder_.string());
}

void SlimeOpener::GalleryStep(AppUIManager& ui) {
    if (!galleryStarted_) StartGallery();
    if (galleryNext_ >= galleryNames_.size()) {
        galleryDone_ = true;
        app_.Quit();
        return;
    }
    const std::string& name = galleryNames_[galleryNext_];
    if (galleryOpening_) {
        galleryOpening_ = !OpenStep(ui, name);
        settledFrames_ = 0;
        return;
    }
    if (InGameBackReady()) ++settledFrames_;
    if (settledFrames_ < kSettleFrames) return;
    // The slime has settled: its picture is the last finished frame.
    app_.SaveScreenshot(galleryFolder_ / (name + ".png"));
    ++galleryNext_;
    galleryOpening_ = true;
}

bool SlimeOpener::Finished() const {
    if (!pending_.empty()) {
        engine::Log::Error("plimmo: the slime \"" + pending_.front() +
                           "\" was not opened: the run ended first (give more --frames)");
        return false;
    }
    if (!galleryFolder_.empty() && !galleryDone_) {
        engine::Log::Error("plimmo: the gallery ended after " + std::to_string(galleryNext_) + " of " +
                           std::to_string(galleryNames_.size()) + " pictures (give more --frames)");
        return false;
    }
    return true;
}

} // namespace plimmo
