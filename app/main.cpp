// plimmo: the program. Its command line is app/CommandLine.h (`plimmo --help` prints it).

#include "app/CommandLine.h"
#include "app/SlimeOpener.h"
#include "engine/platform/Application.h"
#include "scenes/Scenes.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    auto line = plimmo::CommandLine::Read({argv + 1, argv + argc}, error);
    if (!line) {
        std::fprintf(stderr, "plimmo: %s\n", error.c_str());
        return plimmo::CommandLine::kUsageError;
    }
    if (line->options.help) {
        std::fputs(plimmo::CommandLine::Usage().c_str(), stdout);
        return 0;
    }

    // Built only after the error and help exits, so neither of them starts an application.
    engine::Application app(line->options);
    plimmo::RegisterScenes(app.world());

    plimmo::SlimeOpener opener(app);
    if (line->open) opener.Open(*line->open);
    if (!line->gallery.empty()) opener.MakeGallery(line->gallery);
    // Both callbacks hold the opener by reference. It is destroyed before the application, so they
    // may only be called while Run() is going.
    app.SetBeforeFrame([&](int) { opener.BeforeFrame(); });
    // The script's open names were checked with the command line.
    app.SetScriptCommand([&](const std::vector<std::string>& words) {
        if (words.size() != 2 || words[0] != "open") return false;
        // This only queues the name; BeforeFrame opens it over later frames.
        opener.Open(words[1]);
        return true;
    });
    const int status = app.Run();
    // An unfinished open turns status 0 into 1, while a higher status such as 3 is kept.
    return opener.Finished() ? status : std::max(status, 1);
}
