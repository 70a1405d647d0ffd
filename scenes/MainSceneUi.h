#pragma once
// The UI of the main scene: the root canvas (reference 1125 x 2436) with the UI root (AppUIManager)
// and every screen, pop-up and overlay it works with, laid out here; the resource templates of the
// home screen's rows and cards ("Category", "PlimmoButton 4"); and the rewarded-ad managers on a root
// object of their own ("Ads", kept across scene loads), with the desktop stand-in ad network when the
// World has no RewardedAds service yet.
//
// Call it while `appRoot` is still inactive, so every component wakes with its fields set, and set
// PlimmoApp::view to the UI root it returns:
//     app.view = &BuildMainSceneUi(world, root);

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace plimmo {

class AppUIManager;

AppUIManager& BuildMainSceneUi(engine::World& world, engine::GameObject& appRoot);

} // namespace plimmo
