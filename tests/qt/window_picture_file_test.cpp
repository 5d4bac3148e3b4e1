// A picture of a window is written as every file of the program is: whole or
// not at all, so a full disk leaves an earlier picture of that name as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "faulty_file_operations.h"
#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"

namespace qex {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowPictureFile, IsAPngWrittenWholeOrNotAtAll) {
    ui::Form& main = StartProgram(EditionFor(EditionId::QEX));
    SetMainForm(&main);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = FromQ(dir.filePath("main.png"));

    ASSERT_TRUE(RenderFormToPng(main, path));
    const std::string first = Bytes(path);
    EXPECT_EQ(std::string("\x89PNG\r\n\x1A\n", 8), first.substr(0, 8));
    EXPECT_FALSE(QImage(ToQ(path)).isNull());

    // A file that cannot be written says why.
    const auto failure = [&](const std::string& to) -> std::string {
        try {
            RenderFormToPng(main, to);
        } catch (const fileio::FileWriteError& e) {
            return e.what();
        }
        return "written";
    };
    {
        testing_support::FaultyDisk disk;
        disk.write_fault = testing_support::WriteFault{0, 100, 0};
        EXPECT_EQ("Cannot write file \"" + path +
                      "\". No space left on device. The file was not written; the file of that "
                      "name is unchanged.",
                  failure(path));
    }
    EXPECT_EQ(first, Bytes(path));
    EXPECT_EQ(1,
              std::distance(fs::directory_iterator(FromQ(dir.path())), fs::directory_iterator()));

    const std::string missing = failure(FromQ(dir.filePath("none/main.png")));
    EXPECT_NE(std::string::npos, missing.find("No such file or directory")) << missing;

    DiscardAllViews();
    SetMainForm(nullptr);
    ShutDownProgram();
}

}  // namespace
}  // namespace qex
