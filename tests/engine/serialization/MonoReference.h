#pragma once
// Drives the reference program of tests/fixtures/nrbf (the runtime's BinaryFormatter under Mono).
// Header-only so the engine and the game test programs can both use it.
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace nrbf_test {

class MonoReference {
public:
    // Compiled once per process.
    static const MonoReference& Get() {
        static const MonoReference instance;
        return instance;
    }
    // Skip only when the tools are missing; a program that fails to build is a failure.
    bool onPath() const { return onPath_; }
    bool available() const { return !exe_.empty(); }
    // Why it is not available.
    const std::string& reason() const { return reason_; }
    // A scratch directory of this process.
    const std::string& dir() const { return dir_; }

    // Runs the program; returns its exit code and fills `output` with what it printed.
    int Run(const std::string& args, std::string* output = nullptr) const {
        const std::string cmd = "mono " + exe_ + " " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        std::string out;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        const int status = pclose(p);
        if (output) *output = out;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    MonoReference() {
        if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) {
            reason_ = "mcs or mono is not on PATH";
            return;
        }
        onPath_ = true;
        char tmpl[] = "/tmp/hotplate-nrbf-XXXXXX";
        if (!mkdtemp(tmpl)) {
            reason_ = "cannot create a temporary directory";
            return;
        }
        dir_ = tmpl;
        // The assembly's name is the library the records are written under.
        const std::string exe = dir_ + "/Assembly-CSharp.exe";
        const std::string cmd = "mcs -nologo -warn:0 -out:" + exe +
                                " " HOTPLATE_SOURCE_DIR "/tests/fixtures/nrbf/*.cs > " + dir_ +
                                "/mcs.log 2>&1";
        if (std::system(cmd.c_str()) != 0) {
            std::ifstream log(dir_ + "/mcs.log");
            reason_ = "mcs failed: " +
                      std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
            return;
        }
        exe_ = exe;
    }

    ~MonoReference() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    bool onPath_ = false;
    std::string dir_, exe_, reason_;
};

}  // namespace nrbf_test
