#pragma once
// PopUpPanel: the base of the small pop-ups (the generic dialog, the day pop-ups, the rating pop-up,
// the tutorial). It keeps to one pop-up on screen at a time: a pop-up switched on while another is open
// stays invisible, waiting, until the other is switched off, and then opens. Opening is immediate;
// closing plays the pop-up's close clip first.
// A view component on the pop-up's object, owned by it. Scene parts: the child "Panel" (the part that
// opens and closes, unless `_background` is set on the scene), optionally an Image on the pop-up's
// object (a dimming backdrop) and an engine::Animation with a clip "PopUp2Close" or "PopUpClose".
//
// States: hidden -> waiting (switched on, panel at scale 0, another pop-up open) -> open (popUpOpened
// is this object) -> closing (clip playing) -> hidden. Several waiting pop-ups open one after another:
// each looks once a frame, in the order they began waiting, and the first to find none open takes
// the turn at once, so the others go on waiting for it.
//   switched on    panel scale 0, backdrop off, then the waiting routine
//   waiting        while a pop-up is open: wait a frame and look again; then backdrop on,
//                  OpenPanel(panel), OnCustomEnable
//   switched off   when it is the open one, no pop-up is open any more (the next waiting one opens in
//                  its next look)

#include "core/PlimmoView.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace plimmo {

class PopUpPanel : public PlimmoView {
public:
    static constexpr const char* kFirstCloseClip = "PopUp2Close";
    static constexpr const char* kSecondCloseClip = "PopUpClose";

    // The pop-up that is open now (none when none is). Shared by every pop-up of the process; a
    // destroyed pop-up reads as none.
    static engine::Ref<engine::GameObject> popUpOpened;

    engine::Ref<engine::GameObject> _background; // the panel that opens and closes
    float lerpTime = 0.15f;                      // kept for the scenes; not used
    // Seconds of game time since the last open or close began, counted while `image` is set; not read.
    float currentPopUpLerp = 0;
    engine::Ref<engine::GameObject> image; // the panel of the last open or close
    engine::RoutineHandle closePop;        // the close in progress

    // Stops a running close and opens the pop-up with panel `i` at once (it becomes popUpOpened, the
    // backdrop turns transparent, the pop-up and `i` show at scale 1); ends one frame later.
    engine::Routine OpenPanel(engine::GameObject* i);
    // Plays the first close clip the pop-up has and waits its length, waits one frame, then hides `i`
    // and, with closeAll, the pop-up itself.
    engine::Routine ClosePanel(engine::GameObject* i, bool closeAll);

    // Hooks: OnCustomEnable runs when the pop-up opens after waiting; InvokeBackEvent is for a back
    // control bound on the scene. Both empty here.
    virtual void OnCustomEnable() {}
    virtual void InvokeBackEvent() {}
    // Starts closing the pop-up (ClosePanel(_background, true)) when it is shown; nothing otherwise.
    virtual void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine WaitForTurn();
    engine::Image* Backdrop() const;
};

} // namespace plimmo
