/*
 * Test-build counters of live objects per Kind, and checks of the KURDOP_LEAK and KURDOP_HOOK
 * variables; all of it is compiled only with KURDOP_TEST_HOOKS.
 */
#include "diagnostics/TestHooks.h"

#ifdef KURDOP_TEST_HOOKS

#include <cstdlib>

namespace kurdop::hooks {
namespace {

// One count per Kind, indexed by the Kind's numeric value.
int live[2] = {0, 0};

}  // namespace

void Count(Kind kind, int delta) { live[static_cast<int>(kind)] += delta; }

int Live(Kind kind) { return live[static_cast<int>(kind)]; }

// An exact match with the variable, read afresh at each call; an unset variable gives false.
bool Leak(std::string_view what) {
    const char* planted = std::getenv("KURDOP_LEAK");
    return planted && what == planted;
}

bool Planted(std::string_view what) {
    const char* planted = std::getenv("KURDOP_HOOK");
    return planted && what == planted;
}

}  // namespace kurdop::hooks

#endif
