#include "ui/MessageLoop_win.h"

namespace kurdop::ui {
namespace {

PreTranslateFn g_preTranslate = nullptr;

}  // namespace

void SetPreTranslate(PreTranslateFn fn) { g_preTranslate = fn; }

bool PreTranslate(MSG& msg) { return g_preTranslate && g_preTranslate(msg); }

}  // namespace kurdop::ui
