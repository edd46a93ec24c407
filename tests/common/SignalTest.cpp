/*
 * Pins down how a signal keeps and calls its listeners: the order of calls, duplicates, removal,
 * changes made while a dispatch runs, and exceptions. Most tests let small recorder objects write
 * into one journal and compare it as a whole, which checks both who was called and in what order.
 * A listener is a pair of target and method, so it can be built anew for removal and need not be
 * stored.
 */
#include "common/Signal.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::common {
namespace {

// Every listener writes into one shared journal so tests can check the order of calls across objects.
struct Journal {
    std::vector<std::string> calls;
};

struct Recorder {
    Recorder(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void OnFired() { journal.calls.push_back(name); }
    void OnOther() { journal.calls.push_back(name + ".other"); }
    void OnValue(int value) { journal.calls.push_back(name + ":" + std::to_string(value)); }
    // Writes its four arguments in one entry, so a swapped or lost argument shows up.
    // std::to_string prints a double with six decimals, which is why 0.5 is expected as 0.500000.
    void OnFour(int a, const std::string& b, double c, char d) {
        journal.calls.push_back(name + ":" + std::to_string(a) + "," + b + "," + std::to_string(c) + "," +
                                std::string(1, d));
    }

    // A reference, so the journal must be declared before the recorders that use it and outlive
    // them.
    Journal& journal;
    std::string name;
};

using Plain = Signal<>;

// Builds a new listener on each call. Tests pass the result to both AddListener and
// RemoveListener, which works because listeners with the same object and method count as equal.
Plain::Listener Fired(Recorder& recorder) {
    return Plain::Listener::Of<&Recorder::OnFired>(&recorder);
}

// A concrete signal of the game adds nothing but its name.
class SomethingChanged : public Signal<> {};

TEST(SignalTest, DispatchWithoutListenersDoesNothing) {
    Plain signal;
    EXPECT_FALSE(signal.HasListener());
    EXPECT_NO_THROW(signal.Dispatch());

    Signal<int, std::string, double, char> four;
    EXPECT_NO_THROW(four.Dispatch(1, "a", 2.0, 'x'));
}

TEST(SignalTest, ListenersRunInOrderOfAddingWithTheSameArguments) {
    Journal journal;
    Recorder first(journal, "first");
    Recorder second(journal, "second");

    Signal<int> one;
    one.AddListener(Signal<int>::Listener::Of<&Recorder::OnValue>(&first));
    one.AddListener(Signal<int>::Listener::Of<&Recorder::OnValue>(&second));
    one.Dispatch(7);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"first:7", "second:7"}));

    journal.calls.clear();
    using Four = Signal<int, std::string, double, char>;
    Four four;
    // Added in the reverse order of the first half, so the result follows the order of adding and
    // not the order in which the recorders were created.
    four.AddListener(Four::Listener::Of<&Recorder::OnFour>(&second));
    four.AddListener(Four::Listener::Of<&Recorder::OnFour>(&first));
    four.Dispatch(3, "b", 0.5, 'z');
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"second:3,b,0.500000,z", "first:3,b,0.500000,z"}));
}

// A free function has no object to hold a count, so the count is global and the test sets it to
// zero before use.
int freeFunctionCalls = 0;
void CountFreeFunctionCall() {
    ++freeFunctionCalls;
}

TEST(SignalTest, DerivedSignalDispatchesToFreeFunctions) {
    freeFunctionCalls = 0;
    SomethingChanged signal;
    signal.AddListener(Plain::Listener::Of<&CountFreeFunctionCall>());
    signal.Dispatch();
    signal.RemoveListener(Plain::Listener::Of<&CountFreeFunctionCall>());
    signal.Dispatch();
    EXPECT_EQ(freeFunctionCalls, 1);
    EXPECT_FALSE(signal.HasListener());
}

// Listeners are not made unique: two adds need two removals before HasListener turns false.
TEST(SignalTest, AddingTwiceRunsTwiceAndRemovingTakesOneOccurrence) {
    Journal journal;
    Recorder a(journal, "a");
    Plain signal;
    signal.AddListener(Fired(a));
    signal.AddListener(Fired(a));
    signal.Dispatch();
    EXPECT_EQ(journal.calls.size(), 2u);

    journal.calls.clear();
    signal.RemoveListener(Fired(a));
    signal.Dispatch();
    EXPECT_EQ(journal.calls.size(), 1u);

    signal.RemoveListener(Fired(a));
    EXPECT_FALSE(signal.HasListener());
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

// The list a, b, a loses its last entry and becomes a, b.
TEST(SignalTest, RemovingTakesTheLastAddedOccurrence) {
    Journal journal;
    Recorder a(journal, "a");
    Recorder b(journal, "b");
    Plain signal;
    signal.AddListener(Fired(a));
    signal.AddListener(Fired(b));
    signal.AddListener(Fired(a));
    signal.RemoveListener(Fired(a));
    signal.Dispatch();
    // Removing the first occurrence instead would give b before a.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"a", "b"}));
}

TEST(SignalTest, ListenerIdentityIsTargetAndMethod) {
    Journal journal;
    Recorder a(journal, "a");
    Recorder b(journal, "b");
    Plain signal;
    signal.AddListener(Fired(a));
    signal.AddListener(Plain::Listener::Of<&Recorder::OnOther>(&a));

    // Neither another object with the same method nor an absent listener removes anything.
    signal.RemoveListener(Fired(b));
    signal.RemoveListener(Plain::Listener{});
    signal.AddListener(Plain::Listener{});
    // A null target is ignored just like an empty listener, so the count stays at the two real
    // ones.
    signal.AddListener(Plain::Listener::Of<&Recorder::OnFired>(static_cast<Recorder*>(nullptr)));
    EXPECT_EQ(signal.ListenerCount(), 2u);

    // A listener built again from the same object and method removes only that method's listener.
    signal.RemoveListener(Fired(a));
    signal.Dispatch();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"a.other"}));
}

// The pattern of the game's services: listen from Initialize, stop listening from Dispose.
class ListeningService {
public:
    // Signal and vector are held by reference and must outlive the service.
    ListeningService(Signal<int>& signal, std::vector<int>& seen) : signal_(signal), seen_(seen) {}
    // The listener points at this object, so the service must stay at its address and alive until
    // Dispose has removed it.
    void Initialize() { signal_.AddListener(Signal<int>::Listener::Of<&ListeningService::OnValue>(this)); }
    // Removes by equality: the same object and method as in Initialize, without a stored handle.
    void Dispose() { signal_.RemoveListener(Signal<int>::Listener::Of<&ListeningService::OnValue>(this)); }

private:
    void OnValue(int value) { seen_.push_back(value); }

    Signal<int>& signal_;
    std::vector<int>& seen_;
};

TEST(SignalTest, ServiceRemovesFromDisposeTheListenerAddedAtInitialize) {
    Signal<int> signal;
    std::vector<int> seen;
    ListeningService service(signal, seen);
    service.Initialize();
    signal.Dispatch(1);
    service.Dispose();
    signal.Dispatch(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_FALSE(signal.HasListener());
}

// Changes the listener list from inside the dispatch that is calling it.
struct SelfRemover {
    Plain* signal = nullptr;
    Journal* journal = nullptr;
    void OnFired() {
        journal->calls.push_back("self");
        signal->RemoveListener(Plain::Listener::Of<&SelfRemover::OnFired>(this));
    }
};

// Standing in the middle, the listener shows that its removal neither skips the one after it nor
// repeats the one before it.
TEST(SignalTest, ListenerRemovingItselfDuringDispatchLetsTheRestRunAndIsGoneNextTime) {
    Journal journal;
    Recorder before(journal, "before");
    Recorder after(journal, "after");
    Plain signal;
    SelfRemover self{&signal, &journal};
    signal.AddListener(Fired(before));
    signal.AddListener(Plain::Listener::Of<&SelfRemover::OnFired>(&self));
    signal.AddListener(Fired(after));

    signal.Dispatch();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"before", "self", "after"}));

    journal.calls.clear();
    signal.Dispatch();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"before", "after"}));
}

// Adds or removes another listener when called; the flag can be switched between two dispatches.
struct Changer {
    Plain* signal = nullptr;
    Recorder* other = nullptr;
    bool add = true;
    void OnFired() {
        if (add) {
            signal->AddListener(Fired(*other));
        } else {
            signal->RemoveListener(Fired(*other));
        }
    }
};

// A dispatch calls the listeners that were present when it began. One added meanwhile waits for
// the next dispatch, and one removed meanwhile still runs once more, so its object must stay alive
// until the current dispatch has ended.
TEST(SignalTest, ChangesDuringDispatchTakeEffectAtTheNextDispatch) {
    Journal journal;
    Recorder late(journal, "late");

    Plain adding;
    Changer adder{&adding, &late, true};
    adding.AddListener(Plain::Listener::Of<&Changer::OnFired>(&adder));
    adding.Dispatch();
    EXPECT_TRUE(journal.calls.empty());
    adder.add = false;  // the next dispatch takes it out again, after it has run once
    // Here the listener is removed before its turn comes and is still called, which gives the
    // single entry.
    adding.Dispatch();
    EXPECT_EQ(journal.calls, std::vector<std::string>{"late"});

    journal.calls.clear();
    Plain removing;
    Changer remover{&removing, &late, false};
    removing.AddListener(Plain::Listener::Of<&Changer::OnFired>(&remover));
    removing.AddListener(Fired(late));
    removing.Dispatch();
    EXPECT_EQ(journal.calls, std::vector<std::string>{"late"});
    // The remover now asks for a listener that is already gone, which does nothing, and the
    // journal does not grow.
    removing.Dispatch();
    EXPECT_EQ(journal.calls, std::vector<std::string>{"late"});
}

struct Thrower {
    void OnFired() { throw std::runtime_error("listener failed"); }
};

// A signal does not catch: the exception leaves Dispatch, and listeners after the failing one are
// not called in that round. Code that needs the others to run must handle errors inside its
// listeners.
TEST(SignalTest, FailingListenerStopsTheDispatchAndReachesTheCaller) {
    Journal journal;
    Recorder before(journal, "before");
    Recorder after(journal, "after");
    Thrower thrower;
    Plain signal;
    signal.AddListener(Fired(before));
    signal.AddListener(Plain::Listener::Of<&Thrower::OnFired>(&thrower));
    signal.AddListener(Fired(after));

    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(journal.calls, std::vector<std::string>{"before"});

    // The signal is unharmed: removing the failing listener restores full delivery.
    journal.calls.clear();
    signal.RemoveListener(Plain::Listener::Of<&Thrower::OnFired>(&thrower));
    signal.Dispatch();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"before", "after"}));
}

}  // namespace
}  // namespace tobrins::common
