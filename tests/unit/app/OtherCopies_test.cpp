#include "app/OtherCopies.h"

#include <gtest/gtest.h>

using namespace kurdop::app;

namespace kurdop {
namespace {

TEST(Sweep, ClosesOnlyOtherCopiesOfThisProgram) {
    struct Case { SweepCandidate window; bool closes; };
    const Case cases[] = {
        {{"Kurdop 3.6 R7K SE", true, false}, true},    // another copy's main window
        {{"Kurdop 3.6 R7K SE", true, true}, false},    // our own: we end by ourselves afterwards
        {{"Kurdop 3.6 R7K SE", false, false}, false},  // another program that borrowed the title
        {{"Jegyzetek a Kurdopról", false, false}, false},
        {{"kurdop 3.6 R7K SE", true, false}, false},   // the comparison is case-sensitive
        {{"", true, false}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SweepCloses(c.window, "Kurdop"), c.closes)
            << c.window.title << " ours=" << c.window.ourClass << " own=" << c.window.ownProcess;
    }
}

}  // namespace
}  // namespace kurdop
