// qex-scenario [--edition QEX|QEX425|QEX330] FILE: runs the program headless,
// driven by a scenario file ("-" reads standard input).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "runner/runner_memory.h"
#include "scenario/scenario_runner.h"

namespace {

constexpr const char* kUsage =
    "usage: qex-scenario [--edition QEX|QEX425|QEX330] FILE\n"
    "       qex-scenario --help\n"
    "\n"
    "Runs QEX without showing its windows, driven by the scenario FILE (\"-\" reads\n"
    "standard input); what its dump lines print goes to standard output, the reason\n"
    "for a failure to standard error.\n"
    "\n"
    "  --edition QEX     QEX 4.5.3 (the default)\n"
    "  --edition QEX425  QEX 4.2.5\n"
    "  --edition QEX330  QEX 3.3.0\n"
    "  -h, --help        this text\n"
    "\n"
    "Exit status: 0 when every line ran and every expectation held; 1 when a line\n"
    "failed; 2 when a line cannot be understood, or for a wrong command line (no\n"
    "FILE, an unknown edition, a FILE that cannot be read).\n"
    "\n"
    "The scenario language is described in docs/scenario-language.md.\n";

}  // namespace

int main(int argc, char** argv) {
    qex::PrepareHeapForOneLargeJob();
    qex::EditionId edition = qex::EditionId::QEX;
    std::string file;
    // Arguments are read in order, so a later --edition overrides an earlier one and the last
    // plain argument becomes FILE; --help returns 0 at once, but only if no unknown edition came
    // before it.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // A trailing --edition with no value after it fails the i + 1 < argc test and is taken as
        // FILE itself.
        if (arg == "--edition" && i + 1 < argc) {
            const std::string e = argv[++i];
            if (e == "QEX") {
                edition = qex::EditionId::QEX;
            } else if (e == "QEX425") {
                edition = qex::EditionId::QEX425;
            } else if (e == "QEX330") {
                edition = qex::EditionId::QEX330;
            } else {
                std::cerr << "unknown edition " << e << '\n';
                return 2;
            }
        } else {
            file = arg;
        }
    }
    // With no FILE given, the short usage line goes to standard error and the exit status is 2, as
    // kUsage promises for a wrong command line.
    if (file.empty()) {
        std::cerr << "usage: qex-scenario [--edition QEX|QEX425|QEX330] FILE (or --help)\n";
        return 2;
    }
    if (file == "-") {
        return qex::RunScenario(std::cin, "-", std::filesystem::current_path(), edition, std::cout,
                                std::cerr);
    }
    // Opened in binary mode, so the scenario's bytes reach RunScenario without newline
    // translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file << '\n';
        return 2;
    }
    // The base directory handed to RunScenario is the folder holding FILE, made absolute; standard
    // input gets the current directory instead.
    const auto base = std::filesystem::absolute(file).parent_path();
    return qex::RunScenario(in, file, base, edition, std::cout, std::cerr);
}
