#pragma once
// A small main scene around the slime controller: the app root with both models, the controller with a
// recording language loader, the slime view (view object, two fingers, background plane with a few
// textures, bubble template and bounds), and recording stand-ins for every component the paths call
// (the mixing bowl, the wizard panels, the put view, the shot camera, the UI root and header).
// Shape templates are added by the tests: a soft body is a tiny sheet with a MultiFingerDistance, a
// clay slime a mesh with a recording sculpting component.

#include "core/LanguageLoader.h"
#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/services/RecordingGalleryPicker.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "play/ColorLerp.h"
#include "play/ColorSelectionPanel.h"
#include "play/ContentSprinkler.h"
#include "play/ControlDeformers.h"
#include "core/HeaderBarButtons.h"
#include "play/MakeRealButton.h"
#include "play/MultiFingerDistance.h"
#include "play/PlayUIRoot.h"
#include "play/PlimmoController.h"
#include "play/PutView.h"
#include "play/SprinkleSystem.h"
#include "play/SprinklesCreatingPanel.h"
#include "play/TakePlimmoShot.h"
#include "play/sculpt.h"
#include "play/sculptmagic.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace plimmo::test {

// What the stand-ins were asked, in order, as short sentences.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
};

std::string Describe(const engine::Color& c);

class FakeBowl : public ControlDeformers {
public:
    explicit FakeBowl(CallLog& log) : log_(log) {}
    void PutLiquidStuff() override { log_.Add("bowl ripples"); }
    void ReleaseLiquidStuff() override { log_.Add("bowl pokes"); }

private:
    CallLog& log_;
};

class FakeColorLerp : public ColorLerp {
public:
    explicit FakeColorLerp(CallLog& log) : log_(log) {}
    void SetVals(const engine::Color& col, bool Lerpit) override {
        log_.Add("bowl colour " + Describe(col) + (Lerpit ? " blended" : " at once"));
    }

private:
    CallLog& log_;
};

class FakeSprinkler : public ContentSprinkler {
public:
    explicit FakeSprinkler(CallLog& log) : log_(log) {}
    int GetFirstFreeId() override {
        log_.Add("bowl free group");
        return freeId;
    }
    void AddSprinkle(const SingleSprinkle& s) override {
        log_.Add("bowl drops " + s.Type + (s.MultiColors ? " mixed" : " " + Describe(s.SprinkleColor)));
    }
    void Reset() override { log_.Add("bowl emptied"); }

    int freeId = 0;

private:
    CallLog& log_;
};

class FakeSprinklesPanel : public SprinklesCreatingPanel {
public:
    explicit FakeSprinklesPanel(CallLog& log) : log_(log) {}
    void SetTilte(int left) override { log_.Add("slots left " + std::to_string(left)); }
    void SetAllButtonsInteractable(bool) override { log_.Add("sprinkle rows shown"); }
    void SetIngrediantButton(int id, const std::string& type) override {
        log_.Add("slot " + std::to_string(id) + " shows " + type);
    }
    void OpenPopUp() override { log_.Add("slots full pop-up"); }
    void SetColorPicker(bool state) override {
        log_.Add(std::string("sprinkle colour picker ") + (state ? "on" : "off"));
    }

private:
    CallLog& log_;
};

class FakeColorPanel : public ColorSelectionPanel {
public:
    explicit FakeColorPanel(CallLog& log) : log_(log) {}
    void OpenColorPicker() override { log_.Add("colour picker opened"); }

private:
    CallLog& log_;
};

class FakeShot : public TakePlimmoShot {
public:
    explicit FakeShot(CallLog& log) : log_(log) {}
    void TakeScreenShotOfPlimmo() override { log_.Add("preview shot"); }

private:
    CallLog& log_;
};

class FakeUIRoot : public engine::Component, public PlayUIRoot {
public:
    explicit FakeUIRoot(CallLog& log) : log_(log) {}
    void ButtonsState(bool state) override { log_.Add(std::string("tab buttons ") + (state ? "on" : "off")); }
    engine::GameObject* MultiplayerPage() const override { return page.get(); }

    engine::Ref<engine::GameObject> page;

private:
    CallLog& log_;
};

class FakeHeader : public engine::Component, public HeaderBarButtons {
public:
    explicit FakeHeader(CallLog& log) : log_(log) {}
    void ButtonsState(bool state) override {
        log_.Add(std::string("header buttons ") + (state ? "on" : "off"));
    }

private:
    CallLog& log_;
};

class FakeLanguage : public engine::Component, public LanguageLoader {
public:
    explicit FakeLanguage(CallLog& log) : log_(log) {}
    void LoadLocalizedText(const std::string& language) override { log_.Add("language " + language); }

private:
    CallLog& log_;
};

template <class Base> class FakeSculptor : public Base {
public:
    FakeSculptor(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void PushGlueParameters(float G) override { log_.Add(name_ + " glue " + std::to_string(int(G))); }
    void PushWaterParameters(float W) override { log_.Add(name_ + " water " + std::to_string(int(W))); }
    void PushBoraxParameters(float B) override { log_.Add(name_ + " borax " + std::to_string(int(B))); }
    void ResetMesh() override { log_.Add(name_ + " reset"); }

private:
    CallLog& log_;
    std::string name_;
};

class FakeSprinkleSystem : public SprinkleSystem {
public:
    explicit FakeSprinkleSystem(CallLog& log) : log_(log) {}
    void MakeSprinkle() override { log_.Add("clay sprinkles " + std::to_string(SprinkleTemplates.size())); }

private:
    CallLog& log_;
};

class ControllerScene : public ::testing::Test {
protected:
    using SlimeType = MultiFingerDistance::SlimeType;

    ControllerScene();

    void Notify(const std::string& path, const NotificationData& data = {});
    // The solver values every soft template here is made for: none of them the solver's defaults.
    static engine::SolverParameters TemplateSolverSettings() {
        engine::SolverParameters settings;
        settings.gravity = engine::Vector3(0.0f);
        settings.damping = 0.93f;
        settings.substeps = 6;
        settings.maxSubstepLength = 1.0f / 200.0f;
        return settings;
    }
    // Shape templates of the scene model, built by name from then on.
    void AddSoftShape(const std::string& name, const std::string& category, SlimeType type);
    void AddClayShape(const std::string& name, const std::string& category, const std::string& extraData);
    void AddSprinkleTemplate(const std::string& name);

    // The names of the slimes under the view object once this frame's destroys are done.
    std::vector<std::string> ShownSlimesAfterFrame();
    // The texture shown on the background plane (its name), "" when none.
    std::string BackgroundTexture() const;
    bool BackgroundShown() const { return background->activeSelf(); }
    // A record of the kind the wizard and the slime lists send.
    static PlimmoJson Record(const std::string& shapeName, const std::string& type);

    CallLog log;
    engine::test::HeadlessWorld world;
    std::shared_ptr<engine::RecordingGalleryPicker> gallery =
        std::make_shared<engine::RecordingGalleryPicker>();
    std::shared_ptr<int> bubblesMade = std::make_shared<int>(0);

    PlimmoApp* app = nullptr;
    RModel* data = nullptr;
    WModel* scene = nullptr;
    PlimmoController* controller = nullptr;
    FakeSprinkler* sprinkler = nullptr;
    PutView* putView = nullptr;
    MakeRealButton* makeReal = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* multiplayerFirstChild = nullptr;
    std::vector<engine::GameObject*> fingers;
    std::vector<engine::ParticleHandleComponent*> handles;
};

} // namespace plimmo::test
