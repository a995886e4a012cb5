// The settings store's listing of values, on a key of its own under HKEY_CURRENT_USER.

#include "base/win/SettingsStore_win.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

using namespace kurdop::win;

namespace {

constexpr const wchar_t* kTestKey = L"Software\\Kurdop unit tests\\values";

// The key deleted while the listing holds it open: the listing ends, saying that it is not whole;
// it does not go round for ever. A listing that never ends is reported and the test program stopped,
// since nothing else can end it.
TEST(SettingsStore, ListingAKeyDeletedWhileOpenEnds) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t text[] = L"1|Katalin|Kati|430";
    ASSERT_EQ(RegSetValueExW(key, L"Ismeros001", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
              ERROR_SUCCESS);
    const auto standing = ListSettingsInKey(key, "Ismeros");
    ASSERT_TRUE(standing.has_value());
    EXPECT_EQ(standing->size(), 1u) << "read while the key stands";
    ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, kTestKey), ERROR_SUCCESS);
    std::atomic<bool> done{false};
    std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> deleted;
    std::thread listing([&] {
        deleted = ListSettingsInKey(key, "Ismeros");
        done = true;
    });
    for (int i = 0; i < 100 && !done; ++i) Sleep(50);
    if (!done) {
        ADD_FAILURE() << "the listing of a deleted key did not end";
        std::fflush(nullptr);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    listing.join();
    EXPECT_FALSE(deleted.has_value()) << "a listing cut short must not pass for the whole store";
    RegCloseKey(key);
}

// The registry tells value names apart without letter case, so a value "ISMEROS002" is one of the
// people's values: listed, so that a save neither misses it nor writes its number over it.
TEST(SettingsStore, ListingTakesThePrefixInAnyLetterCase) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t text[] = L"1|Katalin|Kati|430";
    const DWORD number = 7;
    RegSetValueExW(key, L"ISMEROS002", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    RegSetValueExW(key, L"ismeros003", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegSetValueExW(key, L"Masik", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    const auto listed = ListSettingsInKey(key, "Ismeros");
    RegCloseKey(key);
    RegDeleteKeyW(HKEY_CURRENT_USER, kTestKey);
    ASSERT_TRUE(listed.has_value());
    std::map<std::string, std::optional<std::string>> found(listed->begin(), listed->end());
    EXPECT_EQ(found, (std::map<std::string, std::optional<std::string>>{
                         {"ISMEROS002", std::string("1|Katalin|Kati|430")}, {"ismeros003", std::nullopt}}));
}

}  // namespace
