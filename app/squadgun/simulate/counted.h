#pragma once
// A count with its noun in the number that agrees with it: "1 run", "0 runs", "3 runs". The
// simulator's nouns all take a plain "s".
#include <string>
#include <string_view>

namespace squadgun {

inline std::string counted(long long n, std::string_view noun) {
  return std::to_string(n) + " " + std::string(noun) + (n == 1 ? "" : "s");
}

}  // namespace squadgun
