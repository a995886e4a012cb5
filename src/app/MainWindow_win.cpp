#include "app/MainWindow_win.h"
#include "app/DialogLinks_win.h"

#include <optional>
#include <string>

#include "people/People.h"
#include "dialogs/ImportDialog_win.h"
#include "dialogs/PeopleDialog_win.h"
#include "dialogs/SearchDialog_win.h"
#include "people/PeopleStore_win.h"
#include "people/ReminderHour.h"
#include "people/TrayTexts.h"
#include "people/Due.h"
#include "base/Utf16.h"
#include "base/Clock.h"
#include "app/MeaningsBox_win.h"
#include "dialogs/AboutDialog_win.h"
#include "app/BalloonFlags.h"
#include "app/DayReminder.h"
#include "app/DayReminder_win.h"
#include "namedays/DayTexts.h"
#include "namedays/BalloonTitle_win.h"
#include "namedays/DateStatistics.h"
#include "base/TestHooks.h"
#include "diagnostics/ErrorReport_win.h"
#include "diagnostics/WindowsVersion_win.h"
#include "res/resource.h"
#include "app/AppTexts.h"
#include "base/win/SettingsStore_win.h"
#include "app/TrayEvents.h"
#include "dialogs/SettingsDialog_win.h"
#include "diagnostics/ProductTexts.h"
#include "namedays/DateStatistics.h"
#include "namedays/DayTexts.h"
#include "base/StartLists.h"
#include "app/TrayMenu_win.h"
#include "app/Switches.h"
#include "app/Switches_win.h"
#include "app/TrayIcon_win.h"
#include "base/win/MessageBoxes_win.h"
#include "base/win/ModulePath_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;

using namespace kurdop::diagnostics;
using namespace kurdop::namedays;
using namespace kurdop::people;
using namespace kurdop::dialogs;

namespace kurdop::app {
namespace {

constexpr UINT_PTR kTrayTimerId = 1;
constexpr UINT kTrayTimerMs = 1500;
#ifdef KURDOP_TEST_HOOKS
constexpr UINT_PTR kTestProbeTimerId = 2;  // the test build's timer message asked for by a test
#endif

HWND g_window = nullptr;
HINSTANCE g_instance = nullptr;
HICON g_trayIcon = nullptr;
UINT g_taskbarCreated = 0;
app::BalloonWatch g_balloonWatch;
app::TrayEvents g_trayEvents;
app::DayReminder g_reminder;
app::OurBalloon g_ourBalloon;  // any balloon of ours, which the reminder waits for
std::optional<app::TrayMenu> g_trayMenu;

void StartDayBalloon();
// The command of the menu item with that number.
void RunTrayMenuCommand(std::int32_t number);

// GetTickCount wraps after 49 days; the balloon watch wants a count that does not.
std::uint64_t Ticks() {
    static DWORD last = GetTickCount();
    static std::uint64_t high = 0;
    const DWORD now = GetTickCount();
    if (now < last) high += 0x100000000ull;
    last = now;
    return high + now;
}

// The hour of the people's reminder, as last read from the settings (at the start, and whenever
// the settings were written: by the settings dialog or another copy).
int g_reminderHour = people::kDefaultReminderHour;
std::uint64_t g_hourReadAt = 0;  // the store's readings when the hour was read
void ReadReminderHour() {
    g_hourReadAt = people::StoreReadings();
    g_reminderHour = people::ReminderHourFromSetting(ReadSetting(people::kReminderHourValue, ""));
}

// Whether anyone of the people as last read is to be reminded of on the day.
bool SomeoneDue(const kurdop::DateTime& day) { return people::SomeoneToRemind(LoadedPeople(), day); }

// A balloon of ours was asked for: the reminder waits until it has gone.
void OurBalloonShown(std::uint32_t timeoutMs) {
    if (TrayShowsBalloons()) g_ourBalloon.Shown(Ticks(), timeoutMs);
}

// A balloon that holds the right button back (the day balloon, the reminder) was asked for.
void DayBalloonOnScreen() {
    g_balloonWatch.Shown(Ticks(), app::kDayBalloonMs);
    OurBalloonShown(app::kDayBalloonMs);
}

// Whether this copy is the one to ask the first-run question. The question is recorded as asked
// before its box shows, so that a copy ended while the box is open (the "-un" sweep, the setup,
// logging off) does not ask again at the next start; the reading and the writing are done under
// a lock that every copy of the session shares, so that of two copies started together only one
// asks. A plain name: it is the session's own on systems with sessions, and every Windows takes it.
bool ClaimFirstRunQuestion() {
    HANDLE lock = CreateMutexW(nullptr, FALSE, L"Kurdop.ElsoInditas");
    if (lock) {
        // Another copy holds it only for one read and one write.
        const DWORD waited = WaitForSingleObject(lock, 10000);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            CloseHandle(lock);
            return false;  // asked at a later start rather than twice now
        }
    }
    const bool ask = ReadSetting("Elso", "0") != "1";
    if (ask) WriteSetting("Elso", "1");
    if (lock) {
        ReleaseMutex(lock);
        CloseHandle(lock);
    }
    return ask;
}

void AskFirstRunQuestion() {
    if (!ClaimFirstRunQuestion()) return;
    const int answer = MessageBoxW(win::BoxOwner(), win::Wide(app::kFeedbackText).c_str(),
                                   win::Wide(app::kFeedbackTitle).c_str(), MB_YESNO | MB_ICONINFORMATION);
    if (answer == IDYES) {
        OpenMailLink(diagnostics::kAuthorMail, diagnostics::FeedbackSubject(WindowsVersion(), UserLanguageId()),
                              "");
    }
}

// The load sequence. It has no trap of its own: a failure goes to Form_Initialize's.
void RunLoadSequence() {
    const DWORD start = GetTickCount();
    const std::string command = app::CommandLineArguments(win::Narrow(GetCommandLineW()));
    // The calendar file is all that "-ics" asks for: no icon, no menu, no balloon.
    if (WriteCalendarFileIfAsked(command)) EndProgram();
    SetTimer(g_window, kTrayTimerId, kTrayTimerMs, nullptr);
    AddTrayIcon(g_window, g_trayIcon);
    g_trayMenu.emplace(g_instance, IDB_MENU_IMAGES);
    SetTrayTip(people::TrayTipText(LoadedPeople(), kurdop::Now()));
    if (!command.empty() && ActOnSwitches(g_window, kMainWindowClass, command) == AfterSwitches::End) EndProgram();
    StartDayBalloon();
    ReadReminderHour();
    g_reminder.Start(kurdop::Now(), g_reminderHour);
    LoadTimeMs = static_cast<std::int64_t>(GetTickCount() - start);
    AskFirstRunQuestion();
    ReportError("frmMain.Form_Load()", "", "", "", "", "", "", "");
}

// What the tray's handling asks of this window.
class TrayWindow : public app::TrayUi {
public:
    bool BalloonsAvailable() const override { return TrayShowsBalloons(); }
    void ShowDayBalloon() override {
        const kurdop::DateTime today = kurdop::Now();  // once: one day in the title and the text
        people::ReadPeopleIfChanged();  // someone added in another copy since the last tick
        const std::string text = people::DayBalloonWithPeople(LoadedPeople(), today);
        ShowBalloon(text, BalloonTitle(today), app::kInfoIcon, app::kDayBalloonMs);
        DayBalloonOnScreen();
        // It took a reminder that was waiting for the balloon on screen: the user has now been
        // told of the day, so other copies are not to tell again.
        if (g_reminder.DayBalloonShown(today, SomeoneDue)) ClaimReminderDay(today);
    }
    void OpenMenu() override {
        RunHandler("frmmain.ShowMenu()", [] {
            if (!g_trayMenu) throw diagnostics::KurdopError(91, "Az objektumváltozó nincs beállítva.");
            POINT at{};
            GetCursorPos(&at);
            if (const std::int32_t number = g_trayMenu->Show(g_window, at); number > 0) RunTrayMenuCommand(number);
        });
    }
    void ShowMeanings() override { ShowMeaningsBox(); }
};

TrayWindow g_trayWindow;

void OnTrayIconMessage(std::uint32_t code) {
    RunHandler("frmMain.Form_MouseMove()", [&] {
        // Whichever balloon of ours it was, it has gone.
        if (code == app::kTrayBalloonHide || code == app::kTrayBalloonTimeout || code == app::kTrayBalloonClick) {
            g_ourBalloon.Gone();
        }
        g_trayEvents.Handle(code, g_trayWindow);
    });
}

// The people's reminder when a new day has come: a day balloon of its own, so that a click on it
// shows the day's meanings and the right button waits for it as for the day balloon.
void ShowReminder(const kurdop::DateTime& today) {
    app::DayBalloonLast = true;
    app::DayBalloonUp = true;
    ShowBalloon(people::ReminderBalloonText(LoadedPeople(), today), BalloonTitle(today), app::kInfoIcon,
                app::kDayBalloonMs);
    DayBalloonOnScreen();
}

void OnTrayTimer() {
    RunHandler("frmMain.tmrKurdop_Timer()", [] {
        diagnostics::FaultPoint("tmrKurdop");
        const kurdop::DateTime now = kurdop::Now();
        // The people as the store holds them now, before the tip and the reminder are made: at a
        // new day always, else where another running copy (or anything else) wrote the settings.
        // Read by anyone since the hour was (a click's day balloon between two ticks, say): that
        // reading took in the settings' latest writing, which may have set the hour.
        people::ReadPeopleIfChanged();
        if (people::StoreReadings() != g_hourReadAt) ReadReminderHour();
        SetTrayTip(people::TrayTipText(LoadedPeople(), now));
        g_balloonWatch.Tick(Ticks());
        const bool balloonUp = app::DayBalloonUp || g_ourBalloon.Up(Ticks());
        if (g_reminder.Check(now, g_reminderHour, SomeoneDue, balloonUp) && TrayShowsBalloons() && ClaimReminderDay(now)) {
            ShowReminder(now);
        }
    });
}

#ifdef KURDOP_TEST_HOOKS
// The test build opens the import dialog without the people's dialog, over the stored people,
// and writes the people it gives into the file KURDOP_IMPORT_RESULT names, a line each
// ("name|form of address|MMDD,MMDD|YYYYMMDD", the year 0000 where unknown), or "-" alone for none.
void RunTestImport() {
    const std::vector<Person> kept = LoadedPeople();  // the timer reads the people again meanwhile
    const std::vector<Person> chosen = ShowImportDialog(g_window, kept);
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"KURDOP_IMPORT_RESULT", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    std::string text;
    auto digits = [](int n, int width) {
        std::string d = std::to_string(n);
        return std::string(d.size() < static_cast<std::size_t>(width) ? width - d.size() : 0, '0') + d;
    };
    for (const Person& p : chosen) {
        text += p.name + "|" + p.formOfAddress + "|";
        for (std::size_t i = 0; i < p.days.size(); ++i) {
            text += (i ? "," : "") + digits(p.days[i].month, 2) + digits(p.days[i].day, 2);
        }
        text += "|";
        if (p.birthday) text += digits(p.birthday->year, 4) + digits(p.birthday->month, 2) + digits(p.birthday->day, 2);
        text += "\n";
    }
    if (chosen.empty()) text = "-\n";
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}
#endif

LRESULT Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (g_trayMenu && g_trayMenu->HandleMessage(window, message, lParam, result)) return result;
    switch (message) {
        case WM_MOUSEMOVE:  // the tray icon's callback message; lParam holds what happened
            OnTrayIconMessage(static_cast<std::uint32_t>(lParam));
            return 0;
        case WM_TIMER:
            if (wParam == kTrayTimerId) {
                OnTrayTimer();
                CountEvent(TestEvent::TimerTick);
            }
#ifdef KURDOP_TEST_HOOKS
            if (wParam == kTestProbeTimerId) {
                KillTimer(window, kTestProbeTimerId);
                CountEvent(TestEvent::Probe);
            }
#endif
            return 0;
        case WM_TIMECHANGE:  // the clock was set: the tip follows at once, not at the next tick
            OnTrayTimer();
            return 0;
        case WM_POWERBROADCAST:  // awake again after sleep or hibernation
            if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) OnTrayTimer();
            return TRUE;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam) EndProgram();
            return 0;
        case WM_CLOSE:
            EndProgram();
            return 0;
        default:
            if (g_taskbarCreated != 0 && message == g_taskbarCreated) {
                AddTrayIconAgain();
                return 0;
            }
#ifdef KURDOP_TEST_HOOKS
            // The test build answers a long-run test: the live objects of the program's own
            // handle owners, and a menu command run without the menu; a test that waits for the
            // program itself: the ticks of its timer handled so far (it has looked at its clock
            // again); a timer message of its own asked for with wParam 1 (the answer: those handled
            // so far), which comes once everything queued before it has been handled; the links it
            // has started; and its clock set to a moment (wParam YYYYMMDD, lParam HHMMSS; the
            // answer is the ticks so far, so that the next one is known to read the new time). It
            // says that it is the test build (1; the shipped program, like any window, 0), so that
            // a test does not wait for answers that will not come.
            static const UINT testBuild = RegisterWindowMessageW(L"Kurdop.TestBuild");
            static const UINT counts = RegisterWindowMessageW(L"Kurdop.TestCounts");
            static const UINT ticks = RegisterWindowMessageW(L"Kurdop.TestTicks");
            static const UINT probe = RegisterWindowMessageW(L"Kurdop.TestProbe");
            static const UINT links = RegisterWindowMessageW(L"Kurdop.TestLinks");
            static const UINT setClock = RegisterWindowMessageW(L"Kurdop.TestSetClock");
            static const UINT command = RegisterWindowMessageW(L"Kurdop.TestCommand");
            static const UINT jump = RegisterWindowMessageW(L"Kurdop.TestJumpDays");
            static const UINT import = RegisterWindowMessageW(L"Kurdop.TestImport");
            if (message == counts) {
                return MAKELRESULT(LiveHandles(HandleKind::Gdi),
                                   LiveHandles(HandleKind::User));
            }
            if (message == testBuild) return 1;
            if (message == ticks) return EventsCounted(TestEvent::TimerTick);
            if (message == probe) {
                if (wParam) SetTimer(window, kTestProbeTimerId, USER_TIMER_MINIMUM, nullptr);
                return EventsCounted(TestEvent::Probe);
            }
            if (message == links) return EventsCounted(TestEvent::LinkStarted);
            if (message == setClock) {
                const auto date = static_cast<int>(wParam), time = static_cast<int>(lParam);
                const kurdop::DateTime moment{date / 10000, date / 100 % 100, date % 100,
                                              time / 10000, time / 100 % 100, time % 100};
                if (!kurdop::IsValid(moment)) return -1;
                kurdop::SetClock(moment);
                return EventsCounted(TestEvent::TimerTick);
            }
            if (message == command) {
                // As from the menu, which takes the foreground before it opens: a dialog the
                // command shows comes up active.
                SetForegroundWindow(window);
                RunTrayMenuCommand(static_cast<std::int32_t>(wParam));
                return 0;
            }
            if (message == import) {
                RunTestImport();
                return 0;
            }
            if (message == jump) {  // whole days, forward or (a negative count) back
                kurdop::JumpClock(static_cast<std::int64_t>(static_cast<std::int32_t>(wParam)) * 86400);
                return 0;
            }
#endif
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// No failure leaves the window procedure, whatever part of the program it comes from (the
// menu's drawing, the icon added again, the handlers' own traps around their bodies).
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    RunHandler("frmMain.WindowProc()", [&] { result = Message(window, message, wParam, lParam); });
    return result;
}

}  // namespace

// In long names: started through short ones, the start entry and the test whether the file lies
// in the user's profile would otherwise see a path that compares unlike the profile's and the setup's.

bool CreateMainWindow(HINSTANCE instance) {
    g_instance = instance;
    RunHandler("frmMain.Form_Initialize()", [&] {
        HICON bigIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KURDOP), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
        g_trayIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KURDOP), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = instance;
        wc.hIcon = bigIcon;
        wc.hIconSm = g_trayIcon;
        wc.lpszClassName = kMainWindowClass;
        if (!RegisterClassExW(&wc)) throw diagnostics::KurdopError(diagnostics::kErrorInternal, "A főablak osztálya nem jegyezhető be.");
        g_taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
        // A tool window never gets a task-bar button, and this one is never shown anyway.
        g_window = CreateWindowExW(WS_EX_TOOLWINDOW, kMainWindowClass, win::Wide(app::kMainWindowTitle).c_str(),
                                   WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
        if (!g_window) throw diagnostics::KurdopError(diagnostics::kErrorInternal, "A főablak nem hozható létre.");
        RunLoadSequence();
        WriteSetting("Helye", kurdop::ProgramFolder(win::ProgramPath()));
        WriteSetting("Verzio", diagnostics::VersionValue(WindowsVersion(), UserLanguageId()));
    });
    return g_window != nullptr;
}

namespace {

void StartDayBalloon() { app::StartDayBalloon(g_trayWindow); }

void RunTrayMenuCommand(std::int32_t number) {
    diagnostics::FaultPoint("menu");
    switch (app::ChosenMenuAction(number)) {
        case MenuAction::DayBalloon:
            StartDayBalloon();
            break;
        case MenuAction::Statistics: {
            diagnostics::FaultPoint("Statisztika");
            // Chosen again while its box is open (the menu works inside the box's modal loop):
            // the open box comes forward.
            static win::SingleBox box;
            box.Show(win::Wide(namedays::StatisticsBoxText(namedays::DateStatistics())),
                     win::Wide(app::kProductName), MB_OK | MB_ICONINFORMATION);
            break;
        }
        case MenuAction::Thanks:
            ShowBalloon(std::string(app::kThanksText), std::string(app::kThanksTitle),
                                 app::kInfoIcon, app::kThanksBalloonMs);
            OurBalloonShown(app::kThanksBalloonMs);
            break;
        case MenuAction::Search:
            ShowSearchDialog();
            break;
        case MenuAction::People:
            ShowPeopleDialog(PeopleStore());
            break;
        case MenuAction::About:
            ShowAboutDialog(LoadTimeMs);
            break;
        case MenuAction::Settings:
            ShowSettingsDialog(StartListsAndAuto());
            break;
        case MenuAction::Exit:
            // The menu's own call is still on the stack: the window ends the program once it
            // has returned.
            PostMessageW(g_window, WM_CLOSE, 0, 0);
            break;
        case MenuAction::None:
            break;
    }
}

}  // namespace

void EndProgram() {
    RunHandler("frmMain.Form_QueryUnload()", [] {
        RemoveTrayIcon();
        g_trayMenu.reset();
    });
    ExitProcess(0);
}

}  // namespace kurdop::app
