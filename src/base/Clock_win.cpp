/*
 * Reads the local wall-clock time through Windows GetLocalTime, dropping milliseconds.
 */
#include <windows.h>

#include "base/Clock.h"

namespace kurdop {

DateTime SystemLocalNow() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return DateTime{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

}  // namespace kurdop
