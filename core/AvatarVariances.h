#pragma once
// The four pictures of one avatar: the profile header shows `one` at set-up and `fourth` on refresh,
// the room widgets show `third`.

#include <memory>

namespace engine {
class Sprite;
}

namespace plimmo {

struct AvatarVariances {
    std::shared_ptr<engine::Sprite> one, second, third, fourth;
};

} // namespace plimmo
