// korvane: the session runner of the stand-in host.
//
//   korvane run SESSION.json --out DIR [--components DIR] [--dxf FILE]
//   korvane list-commands [--components DIR]

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "host/runner/session.h"
#include "host/runner/session_run.h"

namespace {

namespace fs = std::filesystem;
using korvane::host::runner::ListCommands;
using korvane::host::runner::RunOptions;
using korvane::host::runner::RunSession;

// Returned when RunSession or ListCommands raises; main returns 0 on success and kUsage for
// arguments it cannot use.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Printed to standard error with kUsage when the arguments are not usable, and to standard output
// for --help or -h.
constexpr const char* kUsageText =
    "usage: korvane run SESSION.json --out DIR [--components DIR] [--dxf FILE]\n"
    "       korvane list-commands [--components DIR]\n"
    "\n"
    "  run            replays the session through the stand-in host and writes\n"
    "                 DIR/report.json, DIR/drawing.png and DIR/drawing.svg\n"
    "  list-commands  lists the tool commands of the registered components\n"
    "  --components   the folder of component modules to register (default: the\n"
    "                 components folder next to the bin folder of this program)\n"
    "  --dxf          also writes the final drawing to FILE as DXF (in place of\n"
    "                 the session's \"export\")\n";

// The build puts programs in bin/ and components in components/ beside it.
fs::path DefaultComponents() {
    // read_symlink reports failure through this code instead of throwing, so a system without
    // /proc/self/exe falls back to the relative path "components", which is resolved against the
    // working folder.
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::path("components");
    // Two parent_path calls step from the program file to its bin folder and then to the folder
    // above it: /opt/k/bin/korvane gives /opt/k/components.
    return self.parent_path().parent_path() / "components";
}

// command is the first argument that is not an option, and positional holds every later one; run
// requires exactly one positional, the session file.
struct Arguments {
    std::string command;
    std::vector<std::string> positional;
    std::optional<fs::path> out;
    std::optional<fs::path> components;
    std::optional<fs::path> dxf;
};

// Nothing when the arguments are not understood (the message is printed).
std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Takes the following argument as the option's value and advances i past it, so the loop
        // does not read that value again; an option at the end of argv has no value and fails the
        // parse.
        const auto value = [&](std::optional<fs::path>& target, const char* what = "a folder") {
            if (i + 1 >= argc) {
                std::cerr << "korvane: " << argument << " needs " << what << "\n";
                return false;
            }
            target = fs::path(argv[++i]);
            return true;
        };
        if (argument == "--out") {
            if (!value(arguments.out)) return std::nullopt;
        } else if (argument == "--components") {
            if (!value(arguments.components)) return std::nullopt;
        } else if (argument == "--dxf") {
            if (!value(arguments.dxf, "a file")) return std::nullopt;
        } else if (argument == "--help" || argument == "-h") {
            arguments.command = "help";
            return arguments;
        } else if (argument.rfind("--", 0) == 0) {
            std::cerr << "korvane: unknown option " << argument << "\n";
            return std::nullopt;
        } else if (arguments.command.empty()) {
            arguments.command = argument;
        } else {
            arguments.positional.push_back(argument);
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::cerr << kUsageText;
        return kUsage;
    }
    if (arguments->command == "help") {
        std::cout << kUsageText;
        return 0;
    }
    // value_or calls DefaultComponents even when --components was given; only the chosen path is
    // used.
    const fs::path components = arguments->components.value_or(DefaultComponents());
    // Exceptions from RunSession and ListCommands become one message line and exit status kFailed;
    // argument checks inside return kUsage before any work is done.
    try {
        if (arguments->command == "run") {
            if (arguments->positional.size() != 1 || !arguments->out) {
                std::cerr << "korvane: run needs one session file and --out DIR\n" << kUsageText;
                return kUsage;
            }
            RunSession(
                RunOptions{arguments->positional[0], *arguments->out, components, arguments->dxf},
                std::cout);
            return 0;
        }
        if (arguments->command == "list-commands") {
            // list-commands takes no session file, --out or --dxf; --components is its only
            // option.
            if (!arguments->positional.empty() || arguments->out || arguments->dxf) {
                std::cerr << kUsageText;
                return kUsage;
            }
            for (const auto& command : ListCommands(components)) {
                std::cout << command.commandName << "  (" << command.progId << ")\n";
            }
            return 0;
        }
        std::cerr << "korvane: unknown command \"" << arguments->command << "\"\n" << kUsageText;
        return kUsage;
    } catch (const std::exception& e) {
        std::cerr << "korvane: " << e.what() << "\n";
        return kFailed;
    }
}
