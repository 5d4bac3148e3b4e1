#pragma once

// A whole program, started headless for one test and shut down after it.
#include <gtest/gtest.h>

#include "analysis/number_format.h"
#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::App().SetBackend(&backend);
        StartProgram(EditionFor(EditionId::QEX));
        SetDecimalSeparator('.');
    }
    void TearDown() override {
        ShutDownProgram();
        ui::App().SetBackend(nullptr);
    }
    ui::HeadlessBackend backend;
};

}  // namespace qex
