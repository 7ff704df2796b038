/*
 * Checks how command lines become Options and when parsing ends the program. Each test passes its
 * arguments through parse, which folds the optional exit status into one int, and then looks at
 * the fields filled in.
 */
#include <gtest/gtest.h>

#include "app/squadgun/options.h"

namespace {

// Returns the exit status parsing asks for, or -1 when it returns none and the program would go
// on. The pointers in argv refer to the strings in args, so the program name is inserted before
// they are taken. Output is captured and dropped.
int parse(std::vector<std::string> args, squadgun::Options& out) {
  args.insert(args.begin(), "squadgun");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  auto code = squadgun::parseOptions(int(argv.size()), argv.data(), out);
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  return code ? *code : -1;
}

TEST(Options, BadOptionsStopWithStatusTwo) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--size", "10x10"}, {"--size", "wide"}, {"--frames", "-3"}, {"--bogus"},
           {"--prefs", "a", "--memory-prefs"}, {"--headless", "--screenshot", "x.png"},
           {"simulate"}, {"simulate", "--levels", "0"}, {"simulate", "--levels", "1001"},
           {"simulate", "--levels", "3", "--runs", "0"}, {"simulate", "--levels", "3", "--runs", "101"}}) {
    // A fresh object for each row, so nothing set by one bad line can affect the next.
    squadgun::Options o;
    EXPECT_EQ(parse(args, o), 2) << args[0];
  }
}

TEST(Options, GoodOptionsAreRead) {
  squadgun::Options o;
  EXPECT_EQ(parse({"--size", "720x1280", "--frames", "120", "--seed", "9", "--automation"}, o), -1);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(*o.frames, 120);
  EXPECT_EQ(*o.seed, 9u);
  EXPECT_TRUE(o.headless) << "automation alone runs headless";
  EXPECT_EQ(parse({"--version"}, o), 0);
}

TEST(Options, SimulateReadsItsCounts) {
  squadgun::Options o;
  EXPECT_EQ(parse({"simulate", "--levels", "100", "--runs", "3", "--seed", "9", "--out", "here"}, o), -1);
  ASSERT_TRUE(o.simulate);
  EXPECT_EQ(o.simulate->levels, 100);
  EXPECT_EQ(o.simulate->runs, 3);
  EXPECT_EQ(o.simulate->seed, 9u);
  EXPECT_EQ(o.simulate->out, "here");
  // A new object is needed because o already holds a simulation from the parse above.
  squadgun::Options plain;
  EXPECT_EQ(parse({"--headless"}, plain), -1);
  EXPECT_FALSE(plain.simulate) << "no simulation unless asked";
}

}  // namespace
