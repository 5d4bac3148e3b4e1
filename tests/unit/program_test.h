#pragma once

// A whole program, started headless for one test and shut down after it.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/number_format.h"
#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A file dialog makes its folder the current one, as it does for the
        // user; the next test must not start in a folder this one removed.
        start_folder = std::filesystem::current_path();
        ui::App().SetBackend(&backend);
        StartProgram(EditionFor(EditionId::QEX));
        SetDecimalSeparator('.');
    }
    void TearDown() override {
        ShutDownProgram();
        ui::App().SetBackend(nullptr);
        std::filesystem::current_path(start_folder);
    }
    ui::HeadlessBackend backend;
    std::filesystem::path start_folder;
};

}  // namespace qex
