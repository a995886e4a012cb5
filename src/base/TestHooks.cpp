/*
 * Test-build counters and switches. The switches read environment variables at each call. The
 * counters are process-wide arrays indexed by the enum's value.
 */
#include "base/TestHooks.h"

#ifdef KURDOP_TEST_HOOKS

#include <cstdlib>

namespace kurdop {
namespace {

// One slot for each HandleKind and each TestEvent.
int live[2] = {0, 0};
int events[3] = {0, 0, 0};

// True when the environment variable holds exactly this name.
bool Names(const char* variable, std::string_view what) {
    // Read at each call, so a test changes the answer by changing the environment. An unset
    // variable names nothing.
    const char* named = std::getenv(variable);
    return named && what == named;
}

}  // namespace

void CountLiveHandles(HandleKind kind, int delta) { live[static_cast<int>(kind)] += delta; }

int LiveHandles(HandleKind kind) { return live[static_cast<int>(kind)]; }

bool LeakPlanted(std::string_view what) { return Names("KURDOP_LEAK", what); }

bool PausePlanted(std::string_view where) { return Names("KURDOP_PAUSE", where); }

bool HookPlanted(std::string_view what) { return Names("KURDOP_HOOK", what); }

void CountEvent(TestEvent what) { ++events[static_cast<int>(what)]; }

int EventsCounted(TestEvent what) { return events[static_cast<int>(what)]; }

}  // namespace kurdop

#endif
