# The shipped kurdop.exe: the same cross compiler with the win32 thread model. The posix model's
# winpthread imports GetTickCount64, which Windows XP does not have; the program starts no
# threads, so it needs none of winpthread. (The tests keep the posix model: GoogleTest wants
# std::mutex.)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
