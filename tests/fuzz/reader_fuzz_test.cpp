// Every way a file comes into the program, fed with damaged files: data files
// of both layouts through Open in each program, the text imports, the scanner
// conversion, the main window's file modes, and the grade defaults file
// through F2, Read Saved Defaults and Ctrl+F11. The seeds are the fixtures and
// files the program writes itself; the damage is deterministic.
//
// A case fails when the program crashes or a sanitizer reports (the process
// dies), when it takes too long, when a command leaves a modal window loop
// that never ends, or when a refused file changed anything in the windows.
//
// QEX_FUZZ_CASES sets the cases per reader (default 300, a quick run; CI runs
// thousands under the sanitizers); QEX_FUZZ_SEED shifts every sequence, for
// longer runs outside CI.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/file_writer.h"
#include "base/number_format.h"
#include "base/text_convert.h"
#include "datafiles/text_import.h"
#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "editor/edit_form_files.h"
#include "editor/grade_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "mutator.h"
#include "platform/application.h"
#include "platform/headless_backend.h"
#include "window_state.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace qex::fuzz {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using AnswerKind = ui::HeadlessBackend::AnswerKind;

// A case that takes longer has hit a loop bounded by a damaged count.
constexpr double kCaseSecondsLimit = 10.0;
// A case that has not ended by then never will: the watchdog ends the process.
constexpr int kCaseHangSeconds = 120;
// More showings of one window in one case: a dialog loop that never ends.
constexpr int kModalShowingsLimit = 50;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::size_t EnvNumber(const char* name, std::size_t fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    return static_cast<std::size_t>(std::strtoull(v, nullptr, 10));
}

// What the process was doing, for the sanitizer's last words.
std::string g_current_case;
fs::path g_current_file;

void TellCurrentCase() {
    if (g_current_case.empty()) return;
    std::cerr << "\nfuzz case: " << g_current_case << "\ninput: " << g_current_file << '\n';
}

// A failed assertion of the standard library or a crash: say which case it was.
extern "C" void TellCurrentCaseOnSignal(int sig) {
    TellCurrentCase();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Ends the process, naming the case, when one case runs far too long (a loop
// that a damaged count made endless), instead of leaving it to the test
// runner's time-out.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock<std::mutex> lock(mutex_);
              while (!stop_) {
                  const auto started = started_;
                  if (armed_ && Clock::now() - started > std::chrono::seconds(kCaseHangSeconds)) {
                      std::cerr << "\nfuzz case hangs: " << g_current_case << '\n';
                      std::_Exit(3);
                  }
                  wake_.wait_for(lock, std::chrono::seconds(1));
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Arm() {
        std::lock_guard<std::mutex> lock(mutex_);
        started_ = Clock::now();
        armed_ = true;
    }
    void Disarm() {
        std::lock_guard<std::mutex> lock(mutex_);
        armed_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    Clock::time_point started_;
    bool armed_ = false;
    bool stop_ = false;
    std::thread thread_;
};

// The cases write into a scratch folder that goes at the end of the test:
// flushing their files to the disk checks nothing here (the writer's flushes
// have tests of their own), and on a busy disk the ten thousand flushes of a
// sanitizer run cost a quarter of its time, and more the busier the disk is.
class WritesWithoutFlushes : public fileio::FileOperations {
public:
    int Sync(int /*fd*/) override { return 0; }
};

struct ModalLoop : std::runtime_error {
    ModalLoop() : std::runtime_error("a window kept coming back") {}
};

// Seeds by kind, made once per process.
struct Seeds {
    std::vector<std::string> qex, v330, text, scanner, ini;
    std::vector<std::string> All() const {
        std::vector<std::string> all;
        for (const auto* pool : {&qex, &v330, &text, &scanner, &ini})
            all.insert(all.end(), pool->begin(), pool->end());
        return all;
    }
};

void AddFixtures(std::vector<std::string>& pool, const std::string& folder,
                 const std::function<bool(const std::string&)>& take) {
    const fs::path dir = fs::path(QEX_FIXTURES) / folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && take(fs::relative(entry.path(), dir).string()))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the order of a folder listing varies
    for (const auto& f : files) pool.push_back(ReadBytes(f));
}

class ReaderFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() /
                   ("qex-fuzz-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        old_dir_ = fs::current_path();
        fs::current_path(scratch_);
        ui::App().SetBackend(&backend_);
        backend_.modal_driver = [this](ui::Form& f) { DriveModal(f); };
        replaced_operations_ = fileio::ReplaceFileOperations(&without_flushes_);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(TellCurrentCase);
#endif
        std::signal(SIGABRT, TellCurrentCaseOnSignal);
        std::signal(SIGSEGV, TellCurrentCaseOnSignal);
    }
    void TearDown() override {
        if (started_) ShutDownProgram();
        fileio::ReplaceFileOperations(replaced_operations_);
        ui::App().SetBackend(nullptr);
        fs::current_path(old_dir_);
        fs::remove_all(scratch_);
    }

    void Start(EditionId edition) {
        if (started_) ShutDownProgram();
        StartProgram(EditionFor(edition));
        SetDecimalSeparator('.');
        ui::App().MainForm()->Show();
        started_ = true;
        edition_ = edition;
    }

    // Inside a modal window: the grade dialog is cancelled, any other window
    // closed by its close box.
    void DriveModal(ui::Form& f) {
        if (++showings_ > kModalShowingsLimit) throw ModalLoop();
        if (W().GradeForm != nullptr && &f == static_cast<ui::Form*>(W().GradeForm)) {
            ui::App().Dispatch([] { W().GradeForm->btn_cancel.Click(); });
        } else {
            f.Close();
        }
    }

    void AnswerOpen(const fs::path& p) {
        backend_.answers.push_back({AnswerKind::Open, p.string(), true});
    }
    void AnswerSave(const fs::path& p) {
        backend_.answers.push_back({AnswerKind::Save, p.string(), true});
    }

    // Files the program writes itself: the three sample data sets saved as
    // data files of both layouts, as data-only text and as comma-delimited
    // exports, and the grade defaults file of each sample's scale.
    void MakeOwnFiles(Seeds& s) {
        Start(EditionId::QEX);
        TZelForm& z = *W().ZelForm;
        TEditForm& e = *W().EditForm;
        const std::size_t texts = s.text.size(), inis = s.ini.size();
        int n = 0;
        for (ui::MenuItem* sample : {&z.SampleDataSet11, &z.SampleDataSet21, &z.SampleDataSet31}) {
            ui::App().Dispatch([&] { sample->Click(); });
            const std::string tag = "own" + std::to_string(++n);
            WriteEditorDataFile((scratch_ / (tag + ".qex")).string(), DataFileLayout::Qex);
            WriteEditorDataFile((scratch_ / (tag + "_330.qex")).string(), DataFileLayout::Qex330);
            s.qex.push_back(ReadBytes(scratch_ / (tag + ".qex")));
            s.v330.push_back(ReadBytes(scratch_ / (tag + "_330.qex")));
            AnswerSave(scratch_ / (tag + "_data.txt"));
            ui::App().Dispatch([&] { e.SaveData1.Click(); });
            AnswerSave(scratch_ / (tag + "_raw.csv"));
            ui::App().Dispatch([&] { e.SaveCommaDelimitedRawData1.Click(); });
            AnswerSave(scratch_ / (tag + "_01.csv"));
            ui::App().Dispatch([&] { e.SaveCommaDelimited01Data1.Click(); });
            ui::App().Dispatch([] { W().GradeForm->btn_save_ini.Click(); });
            backend_.answers.clear();
            for (const auto& entry : fs::directory_iterator(scratch_)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind(tag + "_", 0) == 0 && name.find(".qex") == std::string::npos)
                    s.text.push_back(ReadBytes(entry.path()));
            }
            if (fs::exists(scratch_ / "qex.ini")) s.ini.push_back(ReadBytes(scratch_ / "qex.ini"));
            fs::remove(scratch_ / "qex.ini");
        }
        ASSERT_GE(s.text.size(), texts + 3) << "the program's own text files were not written";
        ASSERT_EQ(s.ini.size(), inis + 3);
    }

    const Seeds& GetSeeds() {
        static Seeds seeds;
        static bool made = false;
        if (!made) {
            made = true;
            auto v330 = [](const std::string& n) { return n.rfind("v330", 0) == 0; };
            AddFixtures(seeds.qex, "datafiles", [&](const std::string& n) { return !v330(n); });
            AddFixtures(seeds.v330, "datafiles", v330);
            AddFixtures(seeds.text, "imports",
                        [](const std::string& n) { return n.rfind("scanner", 0) != 0; });
            AddFixtures(seeds.text, "editor", [](const std::string&) { return true; });
            AddFixtures(seeds.scanner, "imports",
                        [](const std::string& n) { return n.rfind("scanner", 0) == 0; });
            AddFixtures(seeds.ini, "settings", [](const std::string&) { return true; });
            EXPECT_GE(seeds.ini.size(), 1u) << "no grade defaults fixtures found";
            MakeOwnFiles(seeds);
        }
        return seeds;
    }

    struct Reader {
        EditionId edition;
        std::vector<std::string> seeds;
        std::string file_name = "case.dat";
        // A fresh program for every case (the grade defaults file is read only
        // while no scale has been accepted since start-up).
        bool restart_each_case = false;
        // Runs the command on the file; an exception is a refusal.
        std::function<void(const fs::path&)> run;
        // For a command that refuses by a message box instead of an exception:
        // whether the windows as they are now make it refuse. Such a refusal
        // moves the focus to the field concerned, which is no change of content.
        std::function<bool()> refuses_by_message;
        // What is done before the state is taken, for commands that work on
        // what an earlier step put into the windows.
        std::function<void(const fs::path&, Rng&)> prepare;
        // After some accepted files: Close && Analyze in the editor, the
        // analysis, and the data file written back, on what the file brought.
        bool analyse_after = false;
    };

    void Run(const std::string& name, Reader reader) {
        const std::size_t cases = EnvNumber("QEX_FUZZ_CASES", 300);
        const std::uint64_t shift = EnvNumber("QEX_FUZZ_SEED", 0);
        const std::vector<std::string> others = GetSeeds().All();
        ASSERT_FALSE(reader.seeds.empty());
        Rng rng(std::hash<std::string>{}(name) ^ (0x5EED0000ULL + shift));
        Start(reader.edition);
        const fs::path file = scratch_ / reader.file_name;
        Watchdog watchdog;
        int failures = 0;
        std::size_t refused = 0;
        for (std::size_t i = 0; i < cases && failures < 5; ++i) {
            std::string what;
            std::string bytes;
            if (i == 0 || rng.OneIn(64)) {
                what = "empty file";
            } else {
                const std::string& seed = reader.seeds[rng.Below(reader.seeds.size())];
                bytes = rng.OneIn(16) ? seed
                                      : Mutate(seed, others[rng.Below(others.size())], rng, what);
            }
            g_current_case = name + " case " + std::to_string(i) + ": " + what;
            g_current_file = file;
            WriteBytes(file, bytes);
            if (reader.restart_each_case) Start(reader.edition);
            fs::current_path(scratch_);
            backend_.messages.clear();
            backend_.checked_messages = 0;
            backend_.script_failure.clear();
            showings_ = 0;
            // The commands run in the data editor, whose way in keeps the data
            // of an earlier analysis apart for the outputs.
            KeepAnalysedDataApart();
            if (reader.prepare) {
                try {
                    reader.prepare(file, rng);
                } catch (const std::exception&) {
                    continue;  // the file went in by another command's refusal
                }
                backend_.messages.clear();
            }
            const std::string before = DumpAllWindows();
            bool was_refused = reader.refuses_by_message && reader.refuses_by_message();
            const bool focus_may_move = was_refused;
            bool stuck = false;
            std::string error;
            const auto t0 = Clock::now();
            watchdog.Arm();
            try {
                reader.run(file);
            } catch (const ModalLoop& ex) {
                stuck = true;
                error = ex.what();
            } catch (const std::exception& ex) {
                was_refused = true;
                error = ex.what();
            }
            if (!was_refused && !stuck && reader.analyse_after && rng.OneIn(4)) {
                ui::App().Dispatch([] {
                    // As "Go To Data Editor" does before the editor shows.
                    ds().data_ready = false;
                    W().EditForm->btn_doneClick();
                    if (ds().data_ready) W().ZelForm->Run1Click();
                });
                ui::App().Dispatch(
                    [this] { WriteEditorDataFile((scratch_ / "written.qex").string()); });
                WriteOutputs();
            }
            watchdog.Disarm();
            const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
            std::string fault;
            if (stuck)
                fault = "a modal window kept coming back";
            else if (seconds > kCaseSecondsLimit)
                fault = "took " + std::to_string(seconds) + " s";
            else if (!backend_.answers.empty() || !backend_.script_failure.empty())
                fault = "the command did not use its file dialog as expected";
            else if (was_refused) {
                const std::string diff = FirstDifference(before, DumpAllWindows(), focus_may_move);
                if (!diff.empty())
                    fault = "refused (" + error + ") but changed the windows " + diff;
            }
            if (was_refused) ++refused;
            if (!fault.empty()) {
                ++failures;
                const fs::path keep = fs::path(old_dir_) /
                                      ("fuzz-failure-" + name + "-" + std::to_string(i) + ".bin");
                WriteBytes(keep, bytes);
                ADD_FAILURE() << g_current_case << "\n  " << fault << "\n  input kept in " << keep;
                backend_.answers.clear();
                Start(reader.edition);
            }
        }
        g_current_case.clear();
        std::cout << name << ": " << cases << " cases, " << refused << " refused\n";
    }

    // The output commands on what the analysis made of an accepted file: the
    // results, the grade reports, the item statistics and the 0/1 data. Their
    // own messages (too many examinees for grade reports, and so on) are fine.
    void WriteOutputs() {
        TZelForm& z = *W().ZelForm;
        if (!z.btn_saveresults.Usable()) return;
        const std::pair<const char*, ui::Control*> outputs[] = {
            {"results.txt", &z.btn_saveresults},
            {"grades.txt", &z.SaveGradeReports1},
            {"items.csv", &z.SaveItemFile1},
            {"data01.csv", &z.SaveRightWrongData1}};
        for (const auto& [name, control] : outputs) {
            AnswerSave(scratch_ / name);
            ui::App().Dispatch([control = control] {
                if (control->GetKind() == ui::Kind::Button)
                    static_cast<ui::Button*>(control)->Click();
                else
                    static_cast<ui::MenuItem*>(control)->Click();
            });
        }
        backend_.answers.clear();
        backend_.script_failure.clear();
    }

    Reader DataFileReader(EditionId edition, ui::MenuItem TEditForm::*command,
                          const std::vector<std::string>& seeds) {
        Reader r;
        r.edition = edition;
        r.seeds = seeds;
        r.file_name = "case.qex";
        r.analyse_after = true;
        r.run = [this, command](const fs::path& p) {
            AnswerOpen(p);
            (W().EditForm->*command).Click();
        };
        return r;
    }

    // The main window's input mode `mode`, then "Go To Data Editor": the editor
    // starts afresh and reads the file; it is closed again by its close box.
    Reader MainWindowMode(EditionId edition, ui::RadioButton TZelForm::*mode,
                          const std::vector<std::string>& seeds) {
        Reader r;
        r.edition = edition;
        r.seeds = seeds;
        r.run = [this, mode](const fs::path& p) {
            AnswerOpen(p);
            TZelForm& z = *W().ZelForm;
            (z.*mode).Click();
            ui::App().Dispatch([&z] { z.btn_gotodata.Click(); });
        };
        return r;
    }

    Reader GradeDefaults(EditionId edition, std::function<void(const fs::path&)> run) {
        Reader r;
        r.edition = edition;
        r.seeds = GetSeeds().ini;
        r.file_name = "qex.ini";
        r.restart_each_case = true;
        r.run = std::move(run);
        return r;
    }

    static std::vector<std::string> Join(const std::vector<std::string>& a,
                                         const std::vector<std::string>& b) {
        std::vector<std::string> all = a;
        all.insert(all.end(), b.begin(), b.end());
        return all;
    }

    ui::HeadlessBackend backend_;
    WritesWithoutFlushes without_flushes_;
    fileio::FileOperations* replaced_operations_ = nullptr;
    fs::path scratch_;
    fs::path old_dir_;
    bool started_ = false;
    EditionId edition_ = EditionId::QEX;
    int showings_ = 0;
};

// Data files of the program's own layout, with some of the older layout mixed in.
TEST_F(ReaderFuzz, OpenDataFile) {
    const Seeds& s = GetSeeds();
    Run("open-qex", DataFileReader(EditionId::QEX, &TEditForm::Open1, Join(s.qex, s.v330)));
}

TEST_F(ReaderFuzz, OpenDataFileQex425) {
    const Seeds& s = GetSeeds();
    Run("open-qex425", DataFileReader(EditionId::QEX425, &TEditForm::Open1, Join(s.qex, s.v330)));
}

TEST_F(ReaderFuzz, OpenDataFileQex330) {
    const Seeds& s = GetSeeds();
    Run("open-qex330", DataFileReader(EditionId::QEX330, &TEditForm::Open1, Join(s.v330, s.qex)));
}

TEST_F(ReaderFuzz, OpenOlderLayoutFile) {
    const Seeds& s = GetSeeds();
    for (EditionId id : {EditionId::QEX, EditionId::QEX425}) {
        if (!EditionFor(id).has_open_v330_command) continue;
        Run(std::string("open-v330-") + EditionFor(id).program_name,
            DataFileReader(id, &TEditForm::OpenQEXv330File1, Join(s.v330, s.qex)));
    }
}

TEST_F(ReaderFuzz, MainWindowOpensDataFile) {
    const Seeds& s = GetSeeds();
    Run("main-open", MainWindowMode(EditionId::QEX, &TZelForm::rdo_read_file, s.qex));
    Run("main-open-qex330", MainWindowMode(EditionId::QEX330, &TZelForm::rdo_read_file, s.v330));
}

TEST_F(ReaderFuzz, InsertTextFile) {
    const Seeds& s = GetSeeds();
    for (EditionId id : {EditionId::QEX, EditionId::QEX330}) {
        Run(std::string("insert-text-") + EditionFor(id).program_name,
            DataFileReader(id, &TEditForm::Insert1, Join(s.text, s.scanner)));
    }
}

TEST_F(ReaderFuzz, InsertDataAndKey) {
    const Seeds& s = GetSeeds();
    for (EditionId id : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        if (!EditionFor(id).editor_menus.has_insert_data_key) continue;
        Run(std::string("insert-data-key-") + EditionFor(id).program_name,
            DataFileReader(id, &TEditForm::InsertDataKey1, s.text));
    }
}

TEST_F(ReaderFuzz, MainWindowTextFileMode) {
    const Seeds& s = GetSeeds();
    for (EditionId id : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        if (!EditionFor(id).has_text_insert_mode) continue;
        Run(std::string("main-text-") + EditionFor(id).program_name,
            MainWindowMode(id, &TZelForm::rdo_spss_file, s.text));
    }
}

// The scanner records go into the data window by Insert Text File, an item
// count is typed, and the conversion runs on what the window holds.
TEST_F(ReaderFuzz, ScannerConversion) {
    const Seeds& s = GetSeeds();
    for (EditionId id : {EditionId::QEX, EditionId::QEX330}) {
        Reader r;
        r.edition = id;
        r.seeds = Join(s.scanner, s.text);
        r.prepare = [this](const fs::path& p, Rng& rng) {
            AnswerOpen(p);
            TEditForm& e = *W().EditForm;
            e.Insert1.Click();
            const auto& extremes = ExtremeNumbers();
            e.txt_items.SetText(rng.OneIn(3) ? extremes[rng.Below(extremes.size())]
                                             : std::to_string(1 + rng.Below(100)));
        };
        r.run = [](const fs::path&) { W().EditForm->InsertKORVEXdata1.Click(); };
        // A missing or invalid item count, or more records than the working
        // table holds.
        r.refuses_by_message = [id] {
            const TEditForm& e = *W().EditForm;
            const auto items = TryStrToInt(e.txt_items.Text());
            return !items || *items < 1 || *items > EditionFor(id).max_items ||
                   ScannerRecordCount(e.MemoData.Lines()) > kMaxScannerRecords;
        };
        Run(std::string("scanner-") + EditionFor(id).program_name, r);
    }
}

TEST_F(ReaderFuzz, GradeDefaultsThroughF2) {
    for (EditionId id : {EditionId::QEX, EditionId::QEX330}) {
        Run(std::string("ini-f2-") + EditionFor(id).program_name,
            GradeDefaults(id,
                          [](const fs::path&) { W().ZelForm->SetPercentagesforGrades1.Click(); }));
    }
}

TEST_F(ReaderFuzz, GradeDefaultsThroughReadSavedDefaults) {
    Run("ini-read-saved", GradeDefaults(EditionId::QEX, [this](const fs::path& p) {
            AnswerOpen(p);
            W().GradeForm->btn_read_ini.Click();
        }));
}

TEST_F(ReaderFuzz, GradeDefaultsThroughLetterBands) {
    Run("ini-ctrl-f11", GradeDefaults(EditionId::QEX, [](const fs::path&) {
            W().ZelForm->rdo_use_letters.Click();
        }));
}

}  // namespace
}  // namespace qex::fuzz
