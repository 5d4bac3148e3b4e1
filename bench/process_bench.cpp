// The programs as a person runs them: each run starts the built program as a
// process of its own and times it until it has exited, with the peak memory
// and the page faults of that process. What the in-process benchmarks cannot
// see shows here: loading the program, the memory it touches at start-up, and
// ending it.
//
//   taskset -c 3 ./qex_bench --benchmark_filter=Process
//
// - BM_ProcessTrueBaseline: /bin/true, what any process costs here;
// - BM_ProcessEmptyScenario: qex-scenario on a scenario of one comment line
//   (start-up, every window made, nothing loaded, exit);
// - BM_ProcessLargestJob: qex-scenario opening a data file of 9999 examinees
//   x 100 items, Close && Analyze with the examinees sorted by score and the
//   items by point-biserial (the analysis and every report text), exit;
// - BM_ProcessQtFirstWindow (where the Qt program is built): the program with
//   its Qt windows on the offscreen platform, until its main window has drawn
//   itself, then quitting.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "largest_data.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProcessRun {
    double seconds = 0.0;
    double peak_mb = 0.0;
    double page_faults = 0.0;
    int exit_status = -1;
};

// Runs `argv` once through the probe (bench/process/probe_main.cpp), which
// starts it, waits for it and reports it from its start to its exit.
ProcessRun RunProcess(const std::vector<std::string>& argv,
                      const std::vector<std::string>& extra_env = {}) {
    std::vector<char*> args{const_cast<char*>(QEX_PROCESS_PROBE)};
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env_text(extra_env);
    for (char** e = environ; *e != nullptr; ++e) env_text.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);

    ProcessRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    if (failed != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    int exit_status = -1;
    double seconds = 0.0;
    long peak_kb = 0, faults = 0;
    if (std::sscanf(report.c_str(), "%d %lf %ld %ld", &exit_status, &seconds, &peak_kb, &faults) !=
        4)
        return run;
    run.exit_status = exit_status;
    run.seconds = seconds;
    run.peak_mb = static_cast<double>(peak_kb) / 1024.0;
    run.page_faults = static_cast<double>(faults);
    return run;
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A folder of its own with the scenario files, and the data file of the
// largest job, written once by the program itself.
class Workspace {
public:
    Workspace() {
        dir_ = fs::temp_directory_path() / ("qex_process_bench_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        WriteFile(dir_ / "empty.scn", "# nothing but starting and ending\n");

        const qex::bench::LargestDataText data = qex::bench::MakeLargestData("\n");
        WriteFile(dir_ / "largest.txt", data.text + "\n");
        WriteFile(dir_ / "make_largest.scn",
                  "click TZelForm.btn_gotodata\n"
                  "set TEditForm.txt_title Benchmark\n"
                  "set TEditForm.txt_cases 9999\n"
                  "set TEditForm.txt_items 100\n"
                  "set TEditForm.txt_label_length 5\n"
                  "set TEditForm.txt_answer_key " +
                      data.key +
                      "\n"
                      "lines-from TEditForm.MemoData largest.txt\n"
                      "answer save largest.qex\n"
                      "menu TEditForm.Save1\n"
                      "click TEditForm.Cancel\n"
                      "expect file largest.qex\n");
        WriteFile(dir_ / "largest_job.scn",
                  "menu TZelForm.rdo_sort_scor\n"
                  "menu TZelForm.rdo_sort_pbis\n"
                  "click TZelForm.rdo_read_file\n"
                  "answer open largest.qex\n"
                  "click TZelForm.btn_gotodata\n"
                  "expect lines TEditForm.MemoData 9999\n"
                  "click TEditForm.btn_done\n"
                  "expect no-message\n"
                  "expect not-shown TEditForm\n"
                  "expect enabled TZelForm.btn_view_examinee\n");
        made_ = RunProcess({QEX_SCENARIO_PROGRAM, Path("make_largest.scn")}).exit_status == 0;
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    bool made() const { return made_; }

private:
    fs::path dir_;
    bool made_ = false;
};

const Workspace& Files() {
    static const Workspace workspace;
    return workspace;
}

void MeasureProcess(benchmark::State& state, const std::vector<std::string>& argv,
                    const std::vector<std::string>& extra_env = {}) {
    ProcessRun last;
    for (auto _ : state) {
        last = RunProcess(argv, extra_env);
        if (last.exit_status != 0) {
            state.SkipWithError(
                ("the program failed: exit status " + std::to_string(last.exit_status)).c_str());
            break;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["peak_MB"] = last.peak_mb;
    state.counters["page_faults"] = last.page_faults;
}

void BM_ProcessEmptyScenario(benchmark::State& state) {
    MeasureProcess(state, {QEX_SCENARIO_PROGRAM, Files().Path("empty.scn")});
}

void BM_ProcessLargestJob(benchmark::State& state) {
    if (!Files().made()) {
        for (auto _ : state) state.SkipWithError("the data file could not be made");
        return;
    }
    MeasureProcess(state, {QEX_SCENARIO_PROGRAM, Files().Path("largest_job.scn")});
}

// One run a repetition: each repetition is one process, and the aggregates
// give the median of the runs with the peak memory and page faults of each.
#define QEX_PROCESS_BENCHMARK(fn) \
    BENCHMARK(fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)

// What starting and ending any small program costs on this machine at the
// moment: the floor under the measures above.
void BM_ProcessTrueBaseline(benchmark::State& state) {
    MeasureProcess(state, {"/bin/true"});
}

QEX_PROCESS_BENCHMARK(BM_ProcessTrueBaseline);
QEX_PROCESS_BENCHMARK(BM_ProcessEmptyScenario);
QEX_PROCESS_BENCHMARK(BM_ProcessLargestJob);

#ifdef QEX_FIRST_WINDOW_PROGRAM
void BM_ProcessQtFirstWindow(benchmark::State& state) {
    MeasureProcess(state, {QEX_FIRST_WINDOW_PROGRAM}, {"QT_QPA_PLATFORM=offscreen"});
}
QEX_PROCESS_BENCHMARK(BM_ProcessQtFirstWindow);
#endif

}  // namespace
