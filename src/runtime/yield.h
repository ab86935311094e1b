// Long work yields to the window system at fixed points so the windows
// repaint and Esc can reach the running translation. The front installs a
// handler; headless, yielding does nothing.
#pragma once

namespace quorva {

using YieldHandler = void (*)();

void Set_Yield_Handler(YieldHandler handler);
// The handler installed (nullptr: none); set it through Set_Yield_Handler.
extern YieldHandler InstalledYieldHandler;
// Cheap enough to call thousands of times a word: one pointer test, inline,
// when no handler is installed.
inline void Yield_To_Window() {
    if (InstalledYieldHandler) InstalledYieldHandler();
}

// Ends the program at once (the front installs how; headless it exits).
using EndHandler = void (*)();
void Set_End_Handler(EndHandler handler);
[[noreturn]] void End_Program();
// The exit code that ending the program gives (0 unless set: a window that
// opened without its data files ends with 1).
void Set_End_Code(int code);
int End_Code();

}  // namespace quorva
