// The start-up chain from launch to the first screen.
#include "tests/shell/fixture.hpp"

namespace shell_test {
namespace {

using platform::Value;

TEST_F(ShellTest, FirstStartRunsTheChainToTheLanguageScreen) {
  toFirstScreen("LangBg");
  EXPECT_EQ(shell().SessionNumber, 1u);
}

}  // namespace
}  // namespace shell_test
