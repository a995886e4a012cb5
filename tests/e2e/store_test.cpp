// The people's store under what happens around it: a second running copy saving its own people,
// more people stored than the list may take, the program ended in the middle of a save, and a
// settings key that can be read but not written.

#include <gtest/gtest.h>

#include <aclapi.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Harness.h"
#include "PeopleCopies.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "Waits.h"
#include "people/People.h"
#include "people/PersonValue.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

namespace e2e {
namespace {

using namespace kurdop::dialogs;


// The values of the store whose name starts with "Person", as name and text.
std::vector<std::pair<std::wstring, std::wstring>> StoredValues() {
    std::vector<std::pair<std::wstring, std::wstring>> found;
    for (const std::wstring& name : PeopleValueNames()) found.emplace_back(name, Setting(name));
    return found;
}

// The forms of address of the people the store holds, in the order of the values.
std::vector<std::string> StoredPeople() {
    std::vector<std::string> people;
    for (const auto& [name, text] : StoredValues()) {
        if (const auto p = kurdop::people::PersonFromValue(kurdop::win::Narrow(text))) people.push_back(p->formOfAddress);
    }
    return people;
}

bool Holds(const std::vector<std::string>& people, const std::string& who) {
    return std::find(people.begin(), people.end(), who) != people.end();
}

// A message box of the process over the dialog (the dialog has the same title but no box text).
HWND WaitForMessageBox(DWORD pid, std::chrono::milliseconds timeout, bool reportMiss = true) {
    return WaitForWindow(
        pid,
        [](const WindowInfo& w) {
            return w.className == L"#32770" && w.title == L"Ismerőseim" && w.visible && GetDlgItem(w.handle, 0xFFFF);
        },
        timeout, reportMiss);
}

std::wstring Numbered(int n) {
    std::wstring digits = std::to_wstring(n);
    return L"Ismeros" + std::wstring(digits.size() < 3 ? 3 - digits.size() : 0, L'0') + digits;
}

class Store : public PeopleCopiesTest {
protected:
    static void RemoveLine(HWND dialog, int index) {
        HWND list = GetDlgItem(dialog, kPeopleList);
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleRemove, BN_CLICKED), 0);
        // Törlés asks, naming the person: Igen.
        DWORD pid = 0;
        GetWindowThreadProcessId(dialog, &pid);
        HWND question = WaitForMessageBox(pid, 5s);
        ASSERT_NE(question, nullptr) << "Törlés asked nothing";
        PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
        // Not waited for further: the save may be held (the test build's pause point).
        WaitUntil([&] { return !IsOpen(question); }, 5s);
    }

    static LRESULT Lines(HWND dialog) { return SendDlgItemMessageW(dialog, kPeopleList, LB_GETCOUNT, 0, 0); }
};

// Two copies, both with the dialog open, each adding a person: the store keeps both, and the
// list of the copy that saved last shows the other copy's person too.
TEST_F(Store, TwoRunningCopiesEachAddAPerson) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    std::unique_ptr<Program> a, b;
    HWND first = StartWithDialog(a);
    ASSERT_NE(first, nullptr) << a->State();
    HWND second = StartWithDialog(b);
    ASSERT_NE(second, nullptr) << b->State();
    Add(first, L"Ferenc", L"Feri");
    ASSERT_TRUE(WaitUntil([] { return Holds(StoredPeople(), "Feri"); }, 5s));
    Add(second, L"Pál", L"Pali");
    ASSERT_TRUE(WaitUntil([] { return Holds(StoredPeople(), "Pali"); }, 5s));
    const std::vector<std::string> stored = StoredPeople();
    EXPECT_TRUE(Holds(stored, "Kati néni"));
    EXPECT_TRUE(Holds(stored, "Feri")) << "the first copy's person was lost by the second copy's save";
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_TRUE(WaitUntil([&] { return Lines(second) == 3; }, 5s)) << "the list shows what is stored now";
    EXPECT_TRUE(WaitForSteadyPicture(MainWindowOf(second), second));
    Screenshot("store-two-copies");
}

// 201 people stored (more than a list may take): all are shown, and removing one leaves 200.
TEST_F(Store, TwoHundredAndOneStoredOneRemoved) {
    for (int i = 1; i <= 201; ++i) SetSetting(Numbered(i), L"1|Ábel|Ábel " + std::to_wstring(i) + L"|102");
    std::unique_ptr<Program> copy;
    HWND dialog = StartWithDialog(copy);
    ASSERT_NE(dialog, nullptr) << copy->State();
    EXPECT_EQ(Lines(dialog), 201) << "a stored person is hidden";
    RemoveLine(dialog, 0);
    EXPECT_TRUE(WaitUntil([] { return StoredPeople().size() == 200; }, 5s)) << StoredPeople().size();
    EXPECT_EQ(StoredPeople().size(), 200u);
    EXPECT_EQ(Setting(L"Ismeros201"), L"1|Ábel|Ábel 201|102");
    // The list is full again: one more is refused.
    Add(dialog, L"Ferenc", L"Feri");
    HWND box = WaitForMessageBox(copy->Pid(), 5s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), L"Legfeljebb 200 ismerőst jegyezhet fel.");
    PressOk(box);
    EXPECT_EQ(StoredPeople().size(), 200u);
}

// The program ended at the pause point of a save (after the store was re-read, before its
// values change): the people stored before are all there.
TEST_F(Store, EndedInTheMiddleOfASave) {
    for (int i = 1; i <= 5; ++i) SetSetting(Numbered(i), L"1|Ábel|Ábel " + std::to_wstring(i) + L"|102");
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring mark = std::wstring(temp) + L"kurdop-save-paused";
    DeleteFileW(mark.c_str());
    std::unique_ptr<Program> copy;
    HWND dialog =
        StartWithDialog(copy, {{L"KURDOP_PAUSE", L"Ismerosok.Ment"}, {L"KURDOP_PAUSE_FILE", mark}});
    ASSERT_NE(dialog, nullptr) << copy->State();
    RemoveLine(dialog, 0);
    ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesW(mark.c_str()) != INVALID_FILE_ATTRIBUTES; }, 5s))
        << "the save did not reach its pause point";
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, copy->Pid());
    ASSERT_NE(process, nullptr);
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
    DeleteFileW(mark.c_str());
    // At most the one person being saved (here: removed) differs.
    EXPECT_GE(StoredPeople().size(), 4u);
    for (int i = 2; i <= 5; ++i) EXPECT_TRUE(Holds(StoredPeople(), "Ábel " + std::to_string(i))) << i;
}

// A settings key that can be read but not written: the person added is not shown as saved, and
// one box says so.
TEST_F(Store, ReadOnlySettingsKey) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, READ_CONTROL | WRITE_DAC, &key), 0);
    // Everybody may read the key; nobody may write it.
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
    std::vector<BYTE> aclBytes(256);
    auto* acl = reinterpret_cast<ACL*>(aclBytes.data());
    InitializeAcl(acl, static_cast<DWORD>(aclBytes.size()), ACL_REVISION);
    AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone);
    const DWORD set = SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, acl, nullptr);
    FreeSid(everyone);
    HKEY probe = nullptr;
    const bool enforced = RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_SET_VALUE, &probe) != 0;
    if (probe) RegCloseKey(probe);
    auto giveBack = [&] {
        SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr);
        RegCloseKey(key);
    };
    if (set != 0 || !enforced) {
        giveBack();
        GTEST_SKIP() << "this system does not keep the user from writing the key";
    }
    std::unique_ptr<Program> copy;
    HWND dialog = StartWithDialog(copy);
    if (!dialog) giveBack();
    ASSERT_NE(dialog, nullptr) << copy->State();
    EXPECT_EQ(Lines(dialog), 1);
    Add(dialog, L"Ferenc", L"Feri");
    HWND box = WaitForMessageBox(copy->Pid(), 5s);
    const std::set<HWND> boxes = BoxWindows(copy->Pid());
    EXPECT_NE(box, nullptr) << "nothing said that the person was not saved";
    if (box) {
        EXPECT_TRUE(WaitForSteadyPicture(MainWindowOf(dialog), box));
        Screenshot("store-read-only-key");
        EXPECT_NE(BoxText(box).find(L"nem sikerült"), std::wstring::npos) << kurdop::win::Narrow(BoxText(box));
        PressOk(box);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
        HWND second = BoxMadeSince(MainWindowOf(dialog), boxes);
        EXPECT_EQ(second, nullptr) << "a second box: " << kurdop::win::Narrow(BoxText(second));
    }
    EXPECT_EQ(Lines(dialog), 1) << "the list shows a person that is not stored";
    giveBack();
    EXPECT_EQ(StoredPeople(), (std::vector<std::string>{"Kati néni"}));
}

}  // namespace
}  // namespace e2e
