// plimmo: the program. See engine/platform/LaunchOptions.h for its command line.

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "scenes/Scenes.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::LaunchOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "plimmo: %s\n", error.c_str());
        return 2;
    }
    engine::Application app(*options);
    plimmo::RegisterScenes(app.world());
    return app.Run();
}
