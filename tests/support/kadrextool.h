#pragma once
// kadrex-tool run as the user runs it, in a fresh folder of the test, on the complete test world.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/tempdir.h"

namespace kadrex::test {

class KadrexToolTest : public ::testing::Test {
protected:
    // `command` is the tool's command every Run starts with ("db", "master"; empty for none).
    explicit KadrexToolTest(std::string command = {}) : command_(std::move(command)) {}

    // Skips the test when the tool is not built; a subclass's SetUp checks IsSkipped() after.
    void SetUp() override;

    // Saves the complete test world into `folder`, created when missing.
    static void SaveCompleteWorld(const std::filesystem::path& folder);

    // Runs the tool's command with `arguments` in the test's folder; its output in out_, err_.
    int Run(const std::string& arguments);

    std::filesystem::path tool_;
    TempDir dir_;
    std::string out_;
    std::string err_;

private:
    std::string command_;
};

}  // namespace kadrex::test
