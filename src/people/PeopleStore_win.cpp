#include "people/PeopleStore_win.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "people/PeopleSave.h"
#include "people/StoreWatch.h"
#include "base/Clock.h"
#include "base/TestHooks.h"
#include "base/win/SettingsStore_win.h"
#include "base/win/System_win.h"
#include "people/PersonValue.h"

using namespace kurdop::win;

namespace kurdop::people {
namespace {

std::optional<std::vector<people::Person>>& Cache() {
    static std::optional<std::vector<people::Person>> people;
    return people;
}

void Remember(const std::vector<people::StoredPerson>& stored) {
    auto& cache = Cache();
    cache.emplace();
    for (const people::StoredPerson& s : stored) cache->push_back(s.person);
}

people::StoreWatch g_watch;
// The people of the latest reading, each with its value: the next reading reads only what changed.
std::vector<people::StoredPerson> g_lastRead;

std::uint64_t SystemTimeNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// The step by which the system clock (and with it the key's time of writing) moves: 15.625 ms
// where the system cannot tell, the coarsest a clock interrupt comes.
std::uint64_t ClockStep() {
    DWORD adjustment = 0, increment = 0;
    BOOL disabled = FALSE;
    if (!GetSystemTimeAdjustment(&adjustment, &increment, &disabled)) increment = 0;
    return std::max<std::uint64_t>(increment, 156250);
}

std::int64_t Today() {
    const kurdop::DateTime now = kurdop::Now();
    return kurdop::DaysFromCivil(now.year, now.month, now.day);
}

std::uint64_t g_readings = 0;

std::vector<people::StoredPerson> ReadStore() {
    ++g_readings;
    // The key's time before reading: a write after this is noticed.
    g_watch.Reading(SettingsWrittenAt(), SystemTimeNow(), ClockStep(), Today());
    const auto values = ListSettings(people::kPersonValuePrefix);
    auto stored = people::PeopleFromValues(values.value_or(std::vector<people::StoredValue>{}), g_lastRead);
    g_lastRead = stored;
    Remember(stored);
    return stored;
}

std::uint64_t RandomBits() {
    // RtlGenRandom, exported by every advapi32 since XP under this name.
    using GenRandom = BOOLEAN(WINAPI*)(PVOID, ULONG);
    static const auto generate = [] {
        HMODULE advapi = GetModuleHandleW(L"advapi32.dll");
        return advapi ? win::Function<GenRandom>(advapi, "SystemFunction036") : nullptr;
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
    return people::MakeIdentity(now, ++counter, RandomBits());
}

// The test build can stop here, once the store has been read again and before any value
// changes, so that a test can end the program in the middle of a save.
void PausePoint() {
#ifdef KURDOP_TEST_HOOKS
    if (!PausePlanted("Ismerosok.Ment")) return;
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

void UnderPeopleLock(const std::function<void()>& work) {
    const SaveLock lock;
    work();
}

const std::vector<people::Person>& LoadedPeople() {
    if (!Cache()) ReadPeople();
    return *Cache();
}

std::vector<people::StoredPerson> ReadPeople() { return ReadStore(); }

std::uint64_t StoreReadings() { return g_readings; }

bool ReadPeopleIfChanged() {
    if (Cache() && !g_watch.Due(SettingsWrittenAt(), Today())) return false;
    ReadStore();
    return true;
}

PeopleSaveResult SavePeople(const people::People& list) {
    PeopleSaveResult result;
    const SaveLock lock;
    // The store as it is now, since another copy may have saved since this one read it. A store
    // that cannot be listed whole is not written: a number in use could be taken again.
    const auto now = ListSettings(people::kPersonValuePrefix);
    if (!now) {
        result.allWritten = false;
        result.stored = ReadPeople();
        return result;
    }
    const people::SavePlan save = people::PlanSave(list.AsRead(), list.AsEdited(), *now, NewIdentity);
    PausePoint();
    for (const people::ValueChange& v : save.changes) {
        const bool done = v.value ? WriteSetting(v.valueName, *v.value) : DeleteSetting(v.valueName);
        if (!done) result.allWritten = false;
    }
    result.full = save.refused > 0;
    result.stored = ReadPeople();
    return result;
}

}  // namespace kurdop::people
