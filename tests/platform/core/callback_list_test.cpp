// The project's one listener list and its one rule for changes during an invoke: a listener
// removed meanwhile is not called any more, one added meanwhile is first called at the next invoke.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/callback_list.h"

namespace {

using engine::CallbackHandle;
using engine::CallbackList;

TEST(CallbackList, ListenersAreCalledInTheOrderAddedWithTheArguments) {
  CallbackList<int> list;
  std::vector<std::string> calls;
  list.add([&](int n) { calls.push_back("a" + std::to_string(n)); });
  list.add([&](int n) { calls.push_back("b" + std::to_string(n)); });
  list.invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(CallbackList, ARemovedListenerIsNotCalledEvenWhenRemovedDuringAnInvoke) {
  CallbackList<> list;
  std::vector<std::string> calls;
  // Declared ahead and captured by reference, because the first listener needs the handle that the
  // second add returns only later.
  CallbackHandle second;
  list.add([&] {
    calls.push_back("first");
    list.remove(second);
  });
  second = list.add([&] { calls.push_back("second"); });
  list.invoke();
  list.invoke();
  // Two calls of the first listener and none of the second: the removal already holds in the
  // invoke that made it. The second invoke removes the same handle again, which changes nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST(CallbackList, AListenerRemovingItselfFinishesItsCall) {
  CallbackList<> list;
  std::vector<std::string> calls;
  CallbackHandle self;
  self = list.add([&] {
    list.remove(self);
    // Uses a capture after the removal, so the list must keep the running function alive until it
    // returns.
    calls.push_back("after removing itself");
  });
  list.invoke();
  list.invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"after removing itself"}));
  EXPECT_TRUE(list.empty());
}

TEST(CallbackList, AListenerAddedDuringAnInvokeIsFirstCalledAtTheNext) {
  CallbackList<> list;
  bool added = false;
  int lateCalls = 0;
  list.add([&] {
    // Without this guard each invoke would add one more listener.
    if (added) return;
    added = true;
    list.add([&] { ++lateCalls; });
  });
  list.invoke();
  EXPECT_EQ(lateCalls, 0) << "not called in the invoke that added it";
  list.invoke();
  EXPECT_EQ(lateCalls, 1);
}

TEST(CallbackList, ClearDuringAnInvokeStopsTheRest) {
  CallbackList<> list;
  int later = 0;
  // The clearing listener comes first, so the second is still waiting its turn when the list is
  // emptied.
  list.add([&] { list.clear(); });
  list.add([&] { ++later; });
  list.invoke();
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(list.empty());
}

TEST(CallbackList, RemovingAnUnknownHandleChangesNothing) {
  CallbackList<> list;
  int calls = 0;
  list.add([&] { ++calls; });
  // The listener already in the list must survive this and still be called once.
  list.remove(CallbackHandle{12345});
  list.invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
