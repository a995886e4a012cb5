#include "app/MainWindow_win.h"

#include <string>

#include "people/People.h"
#include "dialogs/PeopleDialog_win.h"
#include "dialogs/SearchDialog_win.h"
#include "people/PeopleStore_win.h"
#include "base/Utf16.h"
#include "base/Clock.h"
#include "app/MeaningsBox_win.h"
#include "dialogs/AboutDialog_win.h"
#include "app/BalloonFlags.h"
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
#include "app/TrayMenuCommands_win.h"
#include "app/Switches.h"
#include "app/Switches_win.h"
#include "app/TrayIcon_win.h"
#include "base/win/MessageBoxes_win.h"
#include "base/win/ModulePath_win.h"
#include "base/win/Wide.h"

namespace frmMain {
namespace {

constexpr UINT_PTR kTmrKurdop = 1;
constexpr UINT kTmrKurdopMs = 1500;

HWND g_window = nullptr;
HINSTANCE g_instance = nullptr;
HICON g_trayIcon = nullptr;
UINT g_taskbarCreated = 0;
kurdop::BalloonWatch g_balloonWatch;
kurdop::TrayEvents g_trayEvents;

// GetTickCount wraps after 49 days; the balloon watch wants a count that does not.
std::uint64_t Ticks() {
    static DWORD last = GetTickCount();
    static std::uint64_t high = 0;
    const DWORD now = GetTickCount();
    if (now < last) high += 0x100000000ull;
    last = now;
    return high + now;
}

// The tip: the three days, and the user's people of today and tomorrow where they fit whole.
// The clock is read once, so that a midnight passing cannot mix two days in one text.
std::string Tip() {
    const kurdop::DateTime today = kurdop::Now();
    std::string tip = kurdop::TippSzoveg(today);
    tip += kurdop::TippSorok(modIsmerosok::Mind(), today, kurdop::ToUtf16(tip).size(), kurdop::kTippHossz);
    return tip;
}

// Whether this copy is the one to ask the first-run question. The question is recorded as asked
// before its box shows, so that a copy ended while the box is open (the "-un" sweep, the setup,
// logging off) does not ask again at the next start; the reading and the writing are done under
// a lock that every copy of the session shares, so that of two copies started together only one
// asks. A plain name: it is the session's own on systems with sessions, and every Windows takes it.
bool ElsoKerdesEz() {
    HANDLE lock = CreateMutexW(nullptr, FALSE, L"Kurdop.ElsoInditas");
    if (lock) {
        // Another copy holds it only for one read and one write.
        const DWORD waited = WaitForSingleObject(lock, 10000);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            CloseHandle(lock);
            return false;  // asked at a later start rather than twice now
        }
    }
    const bool ask = BeallitasKulcs::Olvas("Elso", "0") != "1";
    if (ask) BeallitasKulcs::Ir("Elso", "1");
    if (lock) {
        ReleaseMutex(lock);
        CloseHandle(lock);
    }
    return ask;
}

void ElsoInditas() {
    if (!ElsoKerdesEz()) return;
    const int answer = MessageBoxW(kurdop::BoxOwner(), kurdop::Wide(kurdop::kVelemenySzoveg).c_str(),
                                   kurdop::Wide(kurdop::kVelemenyCim).c_str(), MB_YESNO | MB_ICONINFORMATION);
    if (answer == IDYES) {
        modError::LevelKuldes(kurdop::kSzerzoCim, kurdop::VelemenyTargy(modVerzio::WindowsVerzio(), modError::NyelvKod()),
                              "");
    }
}

// The load sequence. It has no trap of its own: a failure goes to Form_Initialize's.
void Form_Load() {
    const DWORD start = GetTickCount();
    SetTimer(g_window, kTmrKurdop, kTmrKurdopMs, nullptr);
    modtray::AddTrayIcon(g_window, g_trayIcon);
    BuildMenu(g_window, g_instance);
    modtray::SetTrayTip(Tip());
    const std::string command = kurdop::ParancssorArgumentum(kurdop::Narrow(GetCommandLineW()));
    if (!command.empty()) modOthers::Kapcsolok(g_window, command);
    NapiBuborek();
    BetoltesiIdo = static_cast<std::int64_t>(GetTickCount() - start);
    ElsoInditas();
    modError::HibaKezelo("frmMain.Form_Load()", "", "", "", "", "", "", "");
}

// What the tray's handling asks of this window.
class TrayWindow : public kurdop::TrayUi {
public:
    bool BalloonsAvailable() const override { return modtray::BalloonsAvailable(); }
    void ShowDayBalloon() override {
        const kurdop::DateTime today = kurdop::Now();  // once: one day in the title and the text
        std::string text = kurdop::NapiBuborekSzoveg(kurdop::NapiUzenet(today));
        // The user's own people whose name day is today or tomorrow, in what room the balloon has.
        text += kurdop::BuborekSorok(modIsmerosok::Mind(), today, kurdop::ToUtf16(text).size(), kurdop::kBuborekHossz);
        modtray::ShowBalloon(text, modFuncs::CimSor(today), kurdop::kInfoIkon, kurdop::kBuborekIdo);
        g_balloonWatch.Shown(Ticks(), kurdop::kBuborekIdo);
    }
    void OpenMenu() override { ShowMenu(); }
    void ShowMeanings() override { modJelenetes::MaiJelentesek(); }
};

TrayWindow g_trayWindow;

void Form_MouseMove(std::uint32_t code) {
    modError::RunHandler("frmMain.Form_MouseMove()", [&] { g_trayEvents.Handle(code, g_trayWindow); });
}

void tmrKurdop_Timer() {
    modError::RunHandler("frmMain.tmrKurdop_Timer()", [] {
        kurdop::FaultPoint("tmrKurdop");
        modtray::SetTrayTip(Tip());
        g_balloonWatch.Tick(Ticks());
    });
}

LRESULT Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleMenuMessage(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_MOUSEMOVE:  // the tray icon's callback message; lParam holds what happened
            Form_MouseMove(static_cast<std::uint32_t>(lParam));
            return 0;
        case WM_TIMER:
            if (wParam == kTmrKurdop) tmrKurdop_Timer();
            return 0;
        case WM_TIMECHANGE:  // the clock was set: the tip follows at once, not at the next tick
            tmrKurdop_Timer();
            return 0;
        case WM_POWERBROADCAST:  // awake again after sleep or hibernation
            if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) tmrKurdop_Timer();
            return TRUE;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam) Unload();
            return 0;
        case WM_CLOSE:
            Unload();
            return 0;
        default:
            if (g_taskbarCreated != 0 && message == g_taskbarCreated) {
                modtray::AddAgain();
                return 0;
            }
#ifdef KURDOP_TEST_HOOKS
            // The test build answers a long-run test: the live objects of the program's own
            // handle owners, and a menu command run without the menu.
            static const UINT counts = RegisterWindowMessageW(L"Kurdop.TestCounts");
            static const UINT command = RegisterWindowMessageW(L"Kurdop.TestCommand");
            static const UINT jump = RegisterWindowMessageW(L"Kurdop.TestJumpDays");
            if (message == counts) {
                return MAKELRESULT(kurdop::hooks::Live(kurdop::hooks::Kind::Gdi),
                                   kurdop::hooks::Live(kurdop::hooks::Kind::User));
            }
            if (message == command) {
                MenuClick(static_cast<std::int32_t>(wParam));
                return 0;
            }
            if (message == jump) {
                kurdop::JumpClock(static_cast<std::int64_t>(wParam) * 86400);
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
    modError::RunHandler("frmMain.WindowProc()", [&] { result = Message(window, message, wParam, lParam); });
    return result;
}

}  // namespace

// In long names: started through short ones, the start entry and the test whether the file lies
// in the user's profile would otherwise see a path that compares unlike the profile's and the setup's.

bool Form_Initialize(HINSTANCE instance) {
    g_instance = instance;
    modError::RunHandler("frmMain.Form_Initialize()", [&] {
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
        wc.lpszClassName = kWindowClass;
        if (!RegisterClassExW(&wc)) throw kurdop::KurdopHiba(kurdop::kHibaBelso, "A főablak osztálya nem jegyezhető be.");
        g_taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
        // A tool window never gets a task-bar button, and this one is never shown anyway.
        g_window = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, kurdop::Wide(kurdop::kFoablakCim).c_str(),
                                   WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
        if (!g_window) throw kurdop::KurdopHiba(kurdop::kHibaBelso, "A főablak nem hozható létre.");
        Form_Load();
        BeallitasKulcs::Ir("Helye", kurdop::ProgramMappa(kurdop::ProgramPath()));
        BeallitasKulcs::Ir("Verzio", kurdop::VerzioSzoveg(modVerzio::WindowsVerzio(), modError::NyelvKod()));
    });
    return g_window != nullptr;
}

HWND Handle() { return g_window; }

void NapiBuborek() { kurdop::NapiBuborek(g_trayWindow); }

void MenuClick(std::int32_t number) {
    kurdop::FaultPoint("menu");
    switch (kurdop::MenuParancs(number)) {
        case kurdop::MenuAction::Buborek:
            NapiBuborek();
            break;
        case kurdop::MenuAction::Statisztika: {
            kurdop::FaultPoint("Statisztika");
            // Chosen again while its box is open (the menu works inside the box's modal loop):
            // the open box comes forward.
            static kurdop::SingleBox box;
            box.Show(kurdop::Wide(kurdop::StatisztikaDobozSzoveg(kurdop::Statisztika())),
                     kurdop::Wide(kurdop::kTermekNev), MB_OK | MB_ICONINFORMATION);
            break;
        }
        case kurdop::MenuAction::Koszonet:
            modtray::ShowBalloon(std::string(kurdop::kKoszonetSzoveg), std::string(kurdop::kKoszonetCim),
                                 kurdop::kInfoIkon, kurdop::kKoszonetIdo);
            break;
        case kurdop::MenuAction::Kereses:
            frmKeres::Show();
            break;
        case kurdop::MenuAction::Ismerosok:
            frmIsmerosok::Show();
            break;
        case kurdop::MenuAction::Nevjegy:
            frmNevjegy::Show(BetoltesiIdo);
            break;
        case kurdop::MenuAction::Beallitasok:
            frmBeallit::Show();
            break;
        case kurdop::MenuAction::Kilepes:
            // The menu's own call is still on the stack: the window ends the program once it
            // has returned.
            PostMessageW(g_window, WM_CLOSE, 0, 0);
            break;
        case kurdop::MenuAction::Semmi:
            break;
    }
}

void Unload() {
    modError::RunHandler("frmMain.Form_QueryUnload()", [] {
        modtray::RemoveTrayIcon();
        ReleaseMenu();
    });
    ExitProcess(0);
}

}  // namespace frmMain
