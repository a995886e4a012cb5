#pragma once
// What the test build counts and plants so that a long run can be checked for leaks: the live
// GDI and USER objects the program's own handle owners hold, and leaks planted on purpose
// (KURDOP_LEAK names one) to show that each count can catch one; and what it has done that a
// test waits for instead of waiting for a time (its timer's ticks, the links it started). In the
// shipped program these are empty and cost nothing.

#include <string_view>

namespace kurdop {

enum class HandleKind { Gdi, User };

// The program's own events that a test counts: a tick of the main window's timer handled (a test
// that shows that nothing happens over time waits for ticks, not for seconds), a timer message a
// test asked for handled (a window gets one only once nothing else waits in its queue), a link of
// a dialog acted on (the mail program or the browser asked for).
enum class TestEvent { TimerTick, Probe, LinkStarted };

#ifdef KURDOP_TEST_HOOKS
void CountLiveHandles(HandleKind kind, int delta);
int LiveHandles(HandleKind kind);
// True when KURDOP_LEAK names this leak.
bool LeakPlanted(std::string_view what);
// True when KURDOP_PAUSE names this place: the caller stops there so that a test can end the
// program at that very point.
bool PausePlanted(std::string_view where);
// True when KURDOP_HOOK names this place: the test build does there what a test asks for (such
// as a message loop run where the system may run one).
bool HookPlanted(std::string_view what);
void CountEvent(TestEvent what);
int EventsCounted(TestEvent what);
#else
inline void CountLiveHandles(HandleKind, int) {}
inline int LiveHandles(HandleKind) { return 0; }
inline bool LeakPlanted(std::string_view) { return false; }
inline bool PausePlanted(std::string_view) { return false; }
inline bool HookPlanted(std::string_view) { return false; }
inline void CountEvent(TestEvent) {}
#endif

}  // namespace kurdop
