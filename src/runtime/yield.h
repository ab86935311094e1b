// Long work yields to the window system at fixed points so the windows
// repaint and Esc can reach the running translation. The front installs a
// handler; headless, yielding does nothing.
#pragma once

namespace quorva {

using YieldHandler = void (*)();

void Set_Yield_Handler(YieldHandler handler);
// Cheap enough to call thousands of times a word: one pointer test when no
// handler is installed.
void Yield_To_Window();

// Ends the program at once (the front installs how; headless it exits).
using EndHandler = void (*)();
void Set_End_Handler(EndHandler handler);
[[noreturn]] void End_Program();

}  // namespace quorva
