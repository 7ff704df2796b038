// Where logs and crash reports go, by the XDG base directory rules.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/diagnostics/state_dir.h"

namespace {

// One environment and the folder it must lead to.
struct StateDirCase {
  const char* name;
  const char* xdgStateHome;  // null: unset
  const char* home;
  const char* expected;
};

void PrintTo(const StateDirCase& c, std::ostream* out) { *out << c.name; }

class StateDir : public testing::TestWithParam<StateDirCase> {
 protected:
  // A null value removes the variable, while an empty string leaves it set but empty. The
  // environment belongs to the whole process, so the test sets both variables each time and no
  // case depends on the one before.
  static void set(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
};

TEST_P(StateDir, FollowsTheXdgRules) {
  set("XDG_STATE_HOME", GetParam().xdgStateHome);
  set("HOME", GetParam().home);
  EXPECT_EQ(engine::defaultStateDir().string(), GetParam().expected);
}

// The relative value "state" is passed over, and the result falls back to .local/state under HOME.
INSTANTIATE_TEST_SUITE_P(
    Environments, StateDir,
    testing::Values(StateDirCase{"XdgStateHome", "/var/state me", "/home/p", "/var/state me/squadgun"},
                    StateDirCase{"RelativeXdgIsIgnored", "state", "/home/p", "/home/p/.local/state/squadgun"},
                    StateDirCase{"HomeOnly", nullptr, "/home/p", "/home/p/.local/state/squadgun"},
                    StateDirCase{"Neither", "", nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
