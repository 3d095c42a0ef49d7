// Start-up of the whole game process, headless, to the first frame of the start scene: a fresh
// data folder each run (first launch: five records created and saved, bundles listed, "Start"
// built; headless draws nothing without a picture).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path GameBinary() {
    // Built beside the benchmarks.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hotplate";
}

int RunGame(const std::filesystem::path& dataDir) {
    const std::string exe = GameBinary().string(), dir = dataDir.string();
    // Frame 1 asks for "Start", frame 2 is its first frame.
    std::vector<std::string> args = {exe, "--headless", "--frames", "2", "--data-dir", dir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartUpToFirstStartFrame(benchmark::State& state) {
    if (!std::filesystem::exists(GameBinary())) {
        state.SkipWithError("the hotplate binary is not built");
        return;
    }
    const auto root =
        std::filesystem::temp_directory_path() / ("hotplate-bench-startup-" + std::to_string(getpid()));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = root / std::to_string(run++);
        std::filesystem::create_directories(dir);
        state.ResumeTiming();
        if (RunGame(dir) != 0) {
            state.SkipWithError("the game did not exit cleanly");
            break;
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_StartUpToFirstStartFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
