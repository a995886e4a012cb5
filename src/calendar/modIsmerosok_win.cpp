#include "calendar/modIsmerosok_win.h"

#include <windows.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "calendar/IsmerosTar.h"
#include "diagnostics/TestHooks.h"
#include "shell/BeallitasKulcs_win.h"
#include "win/System_win.h"

namespace modIsmerosok {
namespace {

std::optional<std::vector<kurdop::Ismeros>>& Cache() {
    static std::optional<std::vector<kurdop::Ismeros>> people;
    return people;
}

void Remember(const std::vector<kurdop::TaroltIsmeros>& stored) {
    auto& cache = Cache();
    cache.emplace();
    for (const kurdop::TaroltIsmeros& s : stored) cache->push_back(s.person);
}

std::uint64_t RandomBits() {
    // RtlGenRandom, exported by every advapi32 since XP under this name.
    using GenRandom = BOOLEAN(WINAPI*)(PVOID, ULONG);
    static const auto generate = [] {
        HMODULE advapi = GetModuleHandleW(L"advapi32.dll");
        return advapi ? kurdop::Function<GenRandom>(advapi, "SystemFunction036") : nullptr;
    }();
    std::uint64_t bits = 0;
    if (generate && generate(&bits, sizeof bits)) return bits;
    // Without it: what differs between two processes and two moments.
    return (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32) ^ GetTickCount() ^
           reinterpret_cast<std::uintptr_t>(&bits);
}

std::string NewIdentity() {
    static std::uint32_t counter = 0;
    const auto now = static_cast<std::uint64_t>(std::time(nullptr));
    return kurdop::UjAzonosito(now, ++counter, RandomBits());
}

// The test build can stop here, once the store has been read again and before any value
// changes, so that a test can end the program in the middle of a save.
void PausePoint() {
#ifdef KURDOP_TEST_HOOKS
    if (!kurdop::hooks::Pause("Ismerosok.Ment")) return;
    wchar_t mark[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"KURDOP_PAUSE_FILE", mark, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        CloseHandle(CreateFileW(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    Sleep(INFINITE);
#endif
}

}  // namespace

const std::vector<kurdop::Ismeros>& Mind() {
    if (!Cache()) Beolvas();
    return *Cache();
}

std::vector<kurdop::TaroltIsmeros> Beolvas() {
    const auto values = BeallitasKulcs::Ertekek(kurdop::kIsmerosElotag);
    auto stored = kurdop::IsmerosokBol(values.value_or(std::vector<kurdop::TaroltErtek>{}));
    Remember(stored);
    return stored;
}

Eredmeny Ment(const kurdop::Ismerosok& list) {
    Eredmeny result;
    // The store as it is now, since another copy may have saved since this one read it. A store
    // that cannot be listed whole is not written: a number in use could be taken again.
    const auto now = BeallitasKulcs::Ertekek(kurdop::kIsmerosElotag);
    if (!now) {
        result.mentve = false;
        result.most = Beolvas();
        return result;
    }
    const kurdop::Mentes save = kurdop::Valtozasok(list.Olvasott(), list.Lista(), *now, NewIdentity);
    PausePoint();
    for (const kurdop::Valtozas& v : save.valtozasok) {
        const bool done = v.ertek ? BeallitasKulcs::Ir(v.ertekNev, *v.ertek) : BeallitasKulcs::Torol(v.ertekNev);
        if (!done) result.mentve = false;
    }
    result.tele = save.elutasitott > 0;
    result.most = Beolvas();
    return result;
}

}  // namespace modIsmerosok
