// plimmo: the program. See engine/platform/LaunchOptions.h for its command line; the app adds
//   --open NAME     open the slime of that shape once start-up has finished
//   --gallery DIR   open every shape in turn and save a picture of each as DIR/NAME.png (headless)

#include "app/SlimeOpener.h"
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
    const auto gallery = options->AppArgument("--gallery");
    if (gallery && options->frames < 0) options->frames = 1'000'000; // ends by itself when done
    if (gallery) options->renderHeadless = true;

    engine::Application app(*options);
    plimmo::RegisterScenes(app.world());

    plimmo::SlimeOpener opener(app);
    if (auto name = options->AppArgument("--open")) opener.Open(*name);
    if (gallery) opener.MakeGallery(*gallery);
    app.SetBeforeFrame([&](int) { opener.BeforeFrame(); });
    app.SetScriptCommand([&](const std::vector<std::string>& words) {
        if (words.size() == 2 && words[0] == "open") {
            opener.Open(words[1]);
            return true;
        }
        return false;
    });
    return app.Run();
}
