// The note sink wakes its output once per event, after all the event's
// handlers: the guard tells its listeners when the outermost dispatch on a
// thread has returned, also when a handler threw.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "framework/Guard.h"

using namespace fw;

TEST(DispatchEnd, ListenersAreCalledOnceWhenTheOutermostDispatchReturns) {
  int calls = 0;
  int depthSeen = -1;
  const int id = AddDispatchEndListener([&] {
    ++calls;
    depthSeen = DispatchDepth();
  });
  Dispatch(QStringLiteral("Outer"), [&] {
    Dispatch(QStringLiteral("Inner"), [] {});
    EXPECT_EQ(calls, 0) << "called when a nested dispatch returned";
    const int r = Dispatch(QStringLiteral("Throws"), []() -> int { throw std::runtime_error("x"); }, 7);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(calls, 0);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(depthSeen, 0);

  // A handler that throws at the outermost level still ends its event.
  Dispatch(QStringLiteral("Throws"), [] { throw std::runtime_error("y"); });
  EXPECT_EQ(calls, 2);

  // Another thread's dispatches end on that thread, apart from this one's.
  Dispatch(QStringLiteral("Outer"), [&] {
    std::thread([] { Dispatch(QStringLiteral("Elsewhere"), [] {}); }).join();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(DispatchDepth(), 1);
  });
  EXPECT_EQ(calls, 4);

  RemoveDispatchEndListener(id);
  Dispatch(QStringLiteral("After"), [] {});
  EXPECT_EQ(calls, 4);
}

TEST(DispatchEnd, AListenerThatThrowsDoesNotStopTheOthers) {
  int calls = 0;
  const int a = AddDispatchEndListener([] { throw std::runtime_error("listener"); });
  const int b = AddDispatchEndListener([&] { ++calls; });
  Dispatch(QStringLiteral("Event"), [] {});
  EXPECT_EQ(calls, 1);
  RemoveDispatchEndListener(a);
  RemoveDispatchEndListener(b);
}
