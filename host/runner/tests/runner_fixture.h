/*
 * Test support that runs the korvane program as a child process through the shell and collects its
 * exit status, stdout and stderr. Each RunnerFixture gets a fresh temporary folder, removed when
 * the fixture is destroyed, and the session file, the captured output and the run's out folder all
 * live in it. RunSession passes the probe components' folder with --components and folder/out with
 * --out. A test therefore builds a session with WriteSession, runs it, then reads Report().
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/runner/session.h"

namespace korvane::host::runner::testing {

namespace fs = std::filesystem;

// What the korvane program did when run as a separate process.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    // Worked: it's becomes 'it'\''s'. Each quote closes the quoted text, adds an escaped quote and
    // reopens it.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the korvane program with the probe module as its only component, in
// a fresh folder of its own that the test removes.
class RunnerFixture : public ::testing::Test {
  protected:
    RunnerFixture() {
        // The pid keeps parallel test processes apart and the counter keeps fixtures of one
        // process apart. remove_all clears a folder left by an earlier process that had the same
        // pid.
        static std::atomic<int> counter{0};
        folder = fs::temp_directory_path() / ("korvane-runner-test-" + std::to_string(::getpid()) +
                                              "-" + std::to_string(counter++));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~RunnerFixture() override { fs::remove_all(folder); }

    ProgramRun Korvane(const std::vector<std::string>& arguments) {
        std::string command = ShellQuoted(KORVANE_PROGRAM);
        for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
        // Output goes to files in the folder rather than pipes, and is read back after std::system
        // returns.
        command += " >" + ShellQuoted((folder / "stdout").string()) + " 2>" +
                   ShellQuoted((folder / "stderr").string());
        const int status = std::system(command.c_str());
        ProgramRun run;
        // A run that did not end by exiting, such as one killed by a signal, is given -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadText(folder / "stdout");
        run.err = ReadText(folder / "stderr");
        return run;
    }
    ProgramRun RunSession(const fs::path& session) {
        return Korvane({"run", session.string(), "--out", (folder / "out").string(), "--components",
                        TOOL_PROBE_DIR});
    }
    fs::path WriteSession(const std::string& text) {
        const fs::path file = folder / "session.json";
        std::ofstream(file) << text;
        return file;
    }
    Json Report() { return Json::parse(ReadText(folder / "out" / "report.json")); }

    fs::path folder;
};

}  // namespace korvane::host::runner::testing
