// Contacts imported as a user does it: "Ismerőseim", "Importálás…", the file chosen, "Hozzáadás";
// the hand-made 2.1 file (quoted-printable UTF-8 and ISO-8859-2) and the file python3-vobject
// wrote (3.0) give the right people with the right days, birthdays and e-mail addresses, kept in
// the store, and importing both again adds nobody twice.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Harness.h"
#include "ImportFiles.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "base/win/Wide.h"
#include "dialogs/ImportDialogIds.h"
#include "dialogs/PeopleDialogIds.h"
#include "people/Names.h"

using namespace kurdop::dialogs;
using kurdop::win::Narrow;

namespace e2e {
namespace {

class ImportPeople : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        if (IsSkipped()) return;
        StartAt();
        Open();
    }

    // "Importálás…" by its access key, a file of tests/e2e/data chosen: the import list, or nullptr.
    HWND ImportList(const wchar_t* file) { return PeopleTest::ImportList(DataFile(file)); }

    // "Hozzáadás" pressed on the import list: the box that counts what was added, answered.
    std::wstring Add(HWND importDialog) {
        Press('H', true);
        if (!WaitUntil([&] { return !IsOpen(importDialog); }, 5s)) return L"<the import list stayed>";
        HWND box = e2e::WaitForBoxOver(program_->Pid(), dialog_, 10s);
        if (!box) return L"<no box>";
        const std::wstring text = BoxText(box);
        PressOk(box);
        WaitUntil([&] { return !IsOpen(box); }, 5s);
        return text;
    }

    // The people as the store keeps them: each value without its identity, in the values' order.
    std::vector<std::string> Stored() {
        std::vector<std::string> people;
        for (int i = 1; i <= 20; ++i) {
            wchar_t name[16];
            swprintf(name, 16, L"Ismeros%03d", i);
            const std::string value = Narrow(Setting(name));
            if (value == "<none>") continue;
            // "3|identity|rest" → "3|rest"
            const std::size_t bar = value.find('|', 2);
            people.push_back(value.substr(0, 2) + (bar == std::string::npos ? value : value.substr(bar + 1)));
        }
        std::sort(people.begin(), people.end());
        return people;
    }
};

TEST_F(ImportPeople, BothFilesGiveTheRightPeopleOnceAtEveryScale) {
    ASSERT_NE(dialog_, nullptr) << program_->State();
    HWND list = ImportList(L"contacts21.vcf");
    ASSERT_NE(list, nullptr) << program_->State();
    EXPECT_TRUE(WaitForSteadyPicture(main_, list));
    Screenshot("import-from-people-21-" + std::to_string(ScreenDpi()));
    EXPECT_EQ(Add(list), L"4 ismerős felkerült a listára.");
    list = ImportList(L"contacts30.vcf");
    ASSERT_NE(list, nullptr);
    // Noel has no day known: unticked, and left out.
    EXPECT_EQ(Add(list), L"4 ismerős felkerült a listára.");

    const std::vector<std::string> expected{
        // The card's preferred address of two; Győző's is none, and he is kept without it.
        "4|Erzsébet|Szűcs Erzsébet|1119||1|szucs.erzsebet@example.hu",
        "2|Ödön|Tóth Ödön|1116",
        "3|Hanna|Kiss Hanna||20150314",
        "3|Győző|Kovács Győző|1103|19780326",
        "3|Katalin|Nagy Katalin|430,1125|19801125",
        "2|Mátyás|Fekete Mátyás, a szomszéd; a harmadik emeletről, aki mindig segít a bevásárlásban|224",
        "3|Zoé|Szabó Zoé||20160701",
        "3|Ágnes|Ági néni|121|0121",
    };
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(Stored(), sorted);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog_, kPeopleList), LB_GETCOUNT, 0, 0), 8);

    // Both again: every row is one kept already, nothing is ticked, nothing is added.
    for (const wchar_t* file : {L"contacts21.vcf", L"contacts30.vcf"}) {
        list = ImportList(file);
        ASSERT_NE(list, nullptr) << Narrow(file);
        for (const std::wstring& row : ListRows(GetDlgItem(list, kImportList))) {
            EXPECT_EQ(row.substr(row.size() - 4), L" [ ]") << Narrow(row);
        }
        Press(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(list); }, 5s));
    }
    EXPECT_EQ(Stored(), sorted) << "a second import adds nobody twice";
}

// Whole Hungarian names with two given names, in one field or only as the full name, give the
// name a person is called by (the first given name after the family name); the same person by the
// two shapes of the name is one. Hozzáadás by the mouse; a second import adds nobody.
TEST_F(ImportPeople, AWholeHungarianNameGivesTheFirstGivenName) {
    ASSERT_NE(dialog_, nullptr) << program_->State();
    const std::wstring file = TempFile(L"kurdop-hungarian-order.vcf");
    ASSERT_TRUE(WriteWhole(file, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Kovács Anna Mária;;;\r\nBDAY:1990-04-02\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nagy Péter Pál\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8:Szabó Kinga Zsófia;;;;\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kovács Anna Mária\r\nN:Kovács;Anna;Mária;;\r\n"
                                 "BDAY:--0402\r\nEND:VCARD\r\n"));
    HWND importList = PeopleTest::ImportList(file);
    ASSERT_NE(importList, nullptr) << program_->State();
    HWND list = GetDlgItem(importList, kImportList);
    Remote remote(list);
    // In alphabetical order; the two Annas as the file has them.
    const std::vector<std::wstring> names = {L"Anna", L"Anna", L"Péter", L"Kinga"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(remote.ItemText(list, i, 1), names[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(remote.ItemText(list, 1, 4), L"már szerepel") << "the same person by the other shape of the name";
    EXPECT_FALSE(Ticked(list, 1));
    EXPECT_TRUE(WaitForSteadyPicture(main_, importList));
    Screenshot("import-hungarian-order");

    const POINT add = CentreOf(GetDlgItem(importList, kImportAdd));
    PointerTo(add);
    MouseButtonAt(add, true, false);
    MouseButtonAt(add, false, false);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(importList); }, 5s));
    HWND box = e2e::WaitForBoxOver(program_->Pid(), dialog_, 10s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), L"3 ismerős felkerült a listára.");
    PressOk(box);
    WaitUntil([&] { return !IsOpen(box); }, 5s);

    // The stored days as the store writes them ("726", "1119").
    auto days = [](const char* name) {
        std::string text;
        for (const kurdop::people::MonthDay& d : kurdop::people::DaysOfName(name)) {
            text += (text.empty() ? "" : ",") + std::to_string(d.month * 100 + d.day);
        }
        return text;
    };
    std::vector<std::string> expected{
        "3|Anna|Kovács Anna Mária|" + days("Anna") + "|19900402",
        "2|Péter|Nagy Péter Pál|" + days("Péter"),
        "2|Kinga|Szabó Kinga Zsófia|" + days("Kinga"),
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Stored(), expected);

    importList = PeopleTest::ImportList(file);
    ASSERT_NE(importList, nullptr);
    for (const std::wstring& row : ListRows(GetDlgItem(importList, kImportList))) {
        EXPECT_EQ(row.substr(row.size() - 4), L" [ ]") << Narrow(row);
    }
    Press(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(importList); }, 5s));
    DeleteFileW(file.c_str());
}

}  // namespace
}  // namespace e2e
