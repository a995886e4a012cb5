#include "people/PeopleStore_win.h"

#include <windows.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "people/PeopleSave.h"
#include "base/TestHooks.h"
#include "base/win/SettingsStore_win.h"
#include "base/win/System_win.h"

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
        // The test goes on with the save by deleting the mark (or ends the program here).
        while (GetFileAttributesW(mark) != INVALID_FILE_ATTRIBUTES) Sleep(20);
        return;
    }
    Sleep(INFINITE);
#endif
}

// One save at a time among the running copies of this user: between reading the store again and
// writing it, another copy's save would take the same free number, and one of the two people
// would be overwritten. A copy that holds the lock for long (hung) is not waited for without end:
// after a while the save goes on without it.
class SaveLock {
public:
    SaveLock() : mutex_(CreateMutexW(nullptr, FALSE, L"Local\\Kurdop.Ismerosok")) {
        if (!mutex_) return;
        const DWORD waited = WaitForSingleObject(mutex_, 10000);
        held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;  // abandoned: its holder ended
    }
    ~SaveLock() {
        if (held_) ReleaseMutex(mutex_);
        if (mutex_) CloseHandle(mutex_);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    HANDLE mutex_;
    bool held_ = false;
};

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
    const SaveLock lock;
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
