#pragma once
// What the test build counts and plants so that a long run can be checked for leaks: the live
// GDI and USER objects the program's own handle owners hold, and leaks planted on purpose
// (KURDOP_LEAK names one) to show that each count can catch one. In the shipped program these
// are empty and cost nothing.

#include <string_view>

namespace kurdop::hooks {

enum class Kind { Gdi, User };

#ifdef KURDOP_TEST_HOOKS
void Count(Kind kind, int delta);
int Live(Kind kind);
// True when KURDOP_LEAK names this leak.
bool Leak(std::string_view what);
// True when KURDOP_PAUSE names this place: the caller stops there so that a test can end the
// program at that very point.
bool Pause(std::string_view where);
// True when KURDOP_HOOK names this place: the test build does there what a test asks for (such
// as a message loop run where the system may run one).
bool Planted(std::string_view what);
#else
inline void Count(Kind, int) {}
inline int Live(Kind) { return 0; }
inline bool Leak(std::string_view) { return false; }
inline bool Pause(std::string_view) { return false; }
inline bool Planted(std::string_view) { return false; }
#endif

}  // namespace kurdop::hooks
