// The C++ runtime's own handler for an exception that nothing caught prints its type's name,
// which pulls the name demangler (some 75 KB) into the program. Every handler of ours catches
// everything, so the plain end is all this program needs.

#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
