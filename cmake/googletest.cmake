# GoogleTest: the installed package where there is one for this compiler (Debian's libgtest-dev
# for native builds), otherwise built from source: Debian's googletest package puts the sources
# in /usr/src/googletest; on Windows point KURDOP_GTEST_SOURCE at a checkout of GoogleTest.
set(KURDOP_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources, used when no installed GoogleTest fits")

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest CONFIG QUIET)
endif()

if(NOT TARGET GTest::gtest_main)
  if(NOT EXISTS "${KURDOP_GTEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest not found: install it or set KURDOP_GTEST_SOURCE")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory("${KURDOP_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
