#pragma once
// The controller contract: the receiver of the notification bus, and the static event raised when the
// app's language has changed. The slime controller of the main scene and the match scene's controller
// implement OnNotification; localised labels derive from this base only to reach the event.
//
// OnNotification handles a path synchronously on the main thread. p_target is the sending object or
// none; p_data the payload (see NotificationData.h).

#include "core/NotificationData.h"
#include "core/PlimmoElement.h"
#include "engine/base/Event.h"

#include <string>

namespace engine {
class GameObject;
}

namespace plimmo {

class PlimmoControllerBase : public PlimmoElement {
public:
    virtual void OnNotification(const std::string& p_event_path, engine::GameObject* p_target,
                                const NotificationData& p_data) {
        (void)p_event_path, (void)p_target, (void)p_data;
    }

    // Raised after "App.Language" has loaded a language. Subscribers keep the token as a field.
    static engine::Event<>& OnLanguageChanged();
};

} // namespace plimmo
