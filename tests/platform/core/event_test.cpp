/*
 * Covers raising events while handlers change the subscriptions, subscriptions that end with a
 * scope or an owning component, and a queue that carries callbacks from other threads to the
 * draining one. Both classes share two rules: work added during a pass waits for the next pass,
 * and callbacks tied to a destroyed owner are skipped.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/loop/main_thread_queue.h"
#include "platform/loop/runtime.h"
#include "platform/scene/component.h"

using namespace engine;

namespace {

TEST(EventTest, HandlersChangingSubscriptionsDuringARaise) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference and reads it only when
    // raised, after it has been assigned.
    EventHandle second;
    EventHandle first = event.Subscribe([&](int) {
        calls.push_back("first");
        event.Unsubscribe(second);                                // removed: not called now
        event.Subscribe([&](int) { calls.push_back("added"); });  // added: next raise
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    event.Unsubscribe(first);
    calls.clear();
    // Only one added handler exists, since first ran once and is gone now.
    event.Invoke(2);
    EXPECT_EQ(calls, std::vector<std::string>{"added"});
}

TEST(EventTest, HandlerMayUnsubscribeItself) {
    Event<> event;
    int calls = 0;
    // The lambda needs its own handle, so the variable must exist before Subscribe returns into
    // it.
    EventHandle self;
    self = event.Subscribe([&] {
        ++calls;
        event.Unsubscribe(self);
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ScopedSubscriptionLeavesWithItsScope) {
    Event<> event;
    int calls = 0;
    {
        ScopedSubscription<> subscription(event, [&] { ++calls; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

// A component that subscribes `[this]` with itself as the owner is never called once it is
// destroyed, and its subscription goes with it.
TEST(EventTest, OwnedSubscriptionEndsWithItsOwner) {
    Runtime runtime;
    Event<int> event;
    struct Listener : Component {
        int heard = 0;
        void Listen(Event<int>& e) {
            e.Subscribe(*this, [this](int value) { heard += value; });
        }
    };
    Listener& kept = GameObject::Create("kept").AddComponent<Listener>();
    Listener& doomed = GameObject::Create("doomed").AddComponent<Listener>();
    kept.Listen(event);
    doomed.Listen(event);
    // No owner, so this one outlasts the destruction of doomed and counts in the final size.
    event.Subscribe([](int) {});
    event.Invoke(2);
    EXPECT_EQ(2, doomed.heard);

    Object::DestroyImmediate(&doomed.gameObject());
    event.Invoke(3);  // would write into the dead listener
    EXPECT_EQ(5, kept.heard);
    // Three subscriptions minus the one owned by doomed.
    EXPECT_EQ(2u, event.size());
}

TEST(MainThreadQueueTest, PostsFromOtherThreadsRunOnDrainAndSkipDeadOwners) {
    Runtime runtime;
    struct Owner : Component {};
    Owner& alive = GameObject::Create("alive").AddComponent<Owner>();
    Owner& doomed = GameObject::Create("doomed").AddComponent<Owner>();
    MainThreadQueue queue;
    int ran = 0;
    std::vector<std::thread> threads;
    // The workers only queue the increments; ran changes on this thread during Drain, so it needs
    // no lock.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (int j = 0; j < 100; ++j) queue.Post([&] { ++ran; });
        });
    for (auto& t : threads) t.join();
    queue.Post(&alive, [&] { ran += 1000; });
    queue.Post(&doomed, [&] { ran += 1000000; });
    Object::DestroyImmediate(&doomed.gameObject());
    queue.Drain();
    // 4 * 100 increments plus 1000 from alive; a total above a million would mean doomed's
    // callback ran.
    EXPECT_EQ(ran, 1400);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueueTest, CallbackPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int ran = 0;
    queue.Post([&] { queue.Post([&] { ++ran; }); });
    queue.Drain();
    EXPECT_EQ(ran, 0);
    queue.Drain();
    EXPECT_EQ(ran, 1);
}

}  // namespace
