// The physics library's pool: every block is aligned as asked and usable to its full size, and a
// block given back is handed out again for the next request of its size, which is what keeps a
// steady frame's broadphase updates off the C library's heap.
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/bullet_memory.h"

namespace {

namespace memory = engine::bullet_memory;

struct Request {
  std::size_t size;
  int alignment;
};

std::string requestName(const testing::TestParamInfo<Request>& info) {
  return "size" + std::to_string(info.param.size) + "_align" + std::to_string(info.param.alignment);
}

class BulletMemoryRequest : public testing::TestWithParam<Request> {};

TEST_P(BulletMemoryRequest, IsAlignedAndWritableToItsSize) {
  const Request r = GetParam();
  void* a = memory::allocate(r.size, r.alignment);
  void* b = memory::allocate(r.size, r.alignment);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % std::uintptr_t(r.alignment), 0u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % std::uintptr_t(r.alignment), 0u);
  // Two live blocks never overlap: filling one leaves the other as it was.
  std::memset(a, 0xab, r.size);
  std::memset(b, 0x5c, r.size);
  for (std::size_t i = 0; i < r.size; ++i) ASSERT_EQ(static_cast<unsigned char*>(a)[i], 0xab) << "byte " << i;
  memory::release(a);
  memory::release(b);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BulletMemoryRequest,
                         testing::Values(Request{0, 16}, Request{1, 1}, Request{48, 16}, Request{512, 16},
                                         Request{513, 16}, Request{100000, 16}, Request{64, 64}),
                         requestName);

TEST(BulletMemory, AGivenBackBlockServesTheNextRequestOfItsSize) {
  void* first = memory::allocate(48, 16);
  memory::release(first);
  void* again = memory::allocate(40, 16);  // the same 48-byte class
  EXPECT_EQ(again, first);
  memory::release(again);
}

}  // namespace
