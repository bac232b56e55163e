// A test of the real corvane-cli, with a program folder and a settings folder of its own
// in a temporary folder.
#ifndef CORVANE_TESTS_SUPPORT_CLI_TEST_H_
#define CORVANE_TESTS_SUPPORT_CLI_TEST_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace corvane::testing {

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(home_);
    std::filesystem::create_directory(config_);
  }

  CliResult Run(const std::vector<std::string>& arguments) { return cli_.Run(arguments); }

  TempFolder folder_;
  std::filesystem::path home_ = folder_ / "home";
  std::filesystem::path config_ = folder_ / "config";
  CliRunner cli_{home_, config_};
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_CLI_TEST_H_
