// Every fuzz target runs with the log silenced: the lines bad inputs cause are the expected
// answer, and writing them would only slow the runs down.
#include <spdlog/spdlog.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}
