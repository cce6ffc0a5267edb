#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform_ui/event_log.h"
#include "platform_ui/headless/scripted_driver.h"
#include "platform_ui/platform_state.h"

namespace korvane::ui::testing {

// Every test starts from a fresh process state and a scripted driver it can
// fill, and gets its own temporary folder.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetPlatform();
        driver_ = std::make_shared<ScriptedDriver>();
        SetUserDriver(driver_);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "korvane-ui-" + std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override {
        ResetPlatform();
        std::filesystem::remove_all(folder_);
    }

    ScriptedDriver& Driver() { return *driver_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // The texts of the error entries of the log.
    static std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (const LogEntry& entry : Log().OfKind(LogKind::Error)) texts.push_back(entry.text);
        return texts;
    }

  private:
    std::shared_ptr<ScriptedDriver> driver_;
    std::filesystem::path folder_;
};

}  // namespace korvane::ui::testing
