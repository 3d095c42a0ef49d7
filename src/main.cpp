#include <cstdio>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CommandLine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Runtime.h"

int main(int argc, char** argv) {
    engine::CommandLine cl;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto err = engine::CommandLine::Parse(args, cl)) {
        std::fprintf(stderr, "%s\n%s", err->c_str(), engine::CommandLine::Usage());
        return 2;
    }
    if (cl.help) {
        std::fputs(engine::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!cl.dataDir.empty()) engine::Paths::SetPersistentDataPath(cl.dataDir);

    engine::Runtime runtime;
    if (cl.seed) runtime.random().Seed(*cl.seed);
    engine::Application app(runtime, {.headless = cl.headless, .frames = cl.frames});
    if (!app.Open()) return 1;
    return app.Run();
}
