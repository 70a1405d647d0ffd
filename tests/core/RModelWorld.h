#pragma once
// RModelWorld: the data model on a minimal app root, for the tests of the lists, the statistics and the
// pictures. The root object holds PlimmoApp and a RecordingBackendCalls; the model object the RModel.
// Services: a key-value store (in memory unless a test hands one in: a second RModelWorld over the same
// store is the app started again), a manual clock, a seeded random source, a data folder of the
// test's own and a recording HTTP client (HttpOn installs the real one, for "file://" reads).

#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "engine/files/DataFolder.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/RecordingHttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Store.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Random.h"
#include "tests/core/RecordingBackendCalls.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDataFolder.h"

#include <memory>

namespace plimmo::test {

class RModelWorld {
public:
    explicit RModelWorld(std::shared_ptr<engine::Store> s = nullptr,
                         std::shared_ptr<engine::DataFolder> folder = nullptr)
        : store(s ? std::move(s) : std::make_shared<engine::Store>(engine::Store::InMemory())),
          data(folder ? std::move(folder) : std::make_shared<engine::DataFolder>(temp.Path())) {
        world.SetService(store);
        world.SetService<engine::Clock>(clock);
        world.SetService(std::make_shared<engine::Random>(7));
        world.SetService(data);
        engine::HttpClient::Install(world, http);
        engine::GameObject& rootObject = world.CreateObject("PlimmoApp");
        rootObject.SetActive(false);
        engine::GameObject& modelObject = world.CreateObject("Model", &rootObject);
        model = &modelObject.AddComponent<RModel>();
        backend = &rootObject.AddComponent<RecordingBackendCalls>();
        auto& app = rootObject.AddComponent<PlimmoApp>();
        app.clearPrefs = false;
        app.model = model;
        rootObject.SetActive(true);
    }
    ~RModelWorld() { world.Shutdown(); }

    // The program's HTTP client in place of the recording one: "file://" reads for real.
    void UseCurl() { engine::HttpClient::Install(world, std::make_shared<engine::CurlHttpClient>()); }

    engine::test::TempDataFolder temp;
    std::shared_ptr<engine::Store> store;
    std::shared_ptr<engine::DataFolder> data;
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::DateTime(2027, 3, 4, 9, 5, 0));
    std::shared_ptr<engine::RecordingHttpClient> http = std::make_shared<engine::RecordingHttpClient>();
    engine::test::HeadlessWorld world;
    RModel* model = nullptr;
    RecordingBackendCalls* backend = nullptr;
};

} // namespace plimmo::test
