#pragma once
// What the test build counts and plants so that a long run can be checked for leaks: the live
// GDI and USER objects the program's own handle owners hold, and leaks planted on purpose
// (KURDOP_LEAK names one) to show that each count can catch one. In the shipped program these
// are empty and cost nothing.

#include <string_view>

namespace kurdop {

enum class HandleKind { Gdi, User };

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
#else
inline void CountLiveHandles(HandleKind, int) {}
inline int LiveHandles(HandleKind) { return 0; }
inline bool LeakPlanted(std::string_view) { return false; }
inline bool PausePlanted(std::string_view) { return false; }
inline bool HookPlanted(std::string_view) { return false; }
#endif

}  // namespace kurdop
