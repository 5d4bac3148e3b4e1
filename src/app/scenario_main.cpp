// qex-scenario [--edition QEX|QEX425|QEX330] FILE: runs the program headless,
// driven by a scenario file ("-" reads standard input).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "scenario/runner_memory.h"
#include "scenario/scenario_runner.h"

int main(int argc, char** argv) {
    qex::PrepareHeapForOneLargeJob();
    qex::EditionId edition = qex::EditionId::QEX;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--edition" && i + 1 < argc) {
            const std::string e = argv[++i];
            if (e == "QEX") edition = qex::EditionId::QEX;
            else if (e == "QEX425") edition = qex::EditionId::QEX425;
            else if (e == "QEX330") edition = qex::EditionId::QEX330;
            else {
                std::cerr << "unknown edition " << e << '\n';
                return 2;
            }
        } else {
            file = arg;
        }
    }
    if (file.empty()) {
        std::cerr << "usage: qex-scenario [--edition QEX|QEX425|QEX330] FILE\n";
        return 2;
    }
    if (file == "-") {
        return qex::RunScenario(std::cin, "-", std::filesystem::current_path(), edition, std::cout,
                                std::cerr);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file << '\n';
        return 2;
    }
    const auto base = std::filesystem::absolute(file).parent_path();
    return qex::RunScenario(in, file, base, edition, std::cout, std::cerr);
}
