#include "runtime/yield.h"

#include <cstdlib>

namespace quorva {

namespace {
YieldHandler g_yield = nullptr;
EndHandler g_end = nullptr;
}  // namespace

void Set_Yield_Handler(YieldHandler handler) { g_yield = handler; }

void Yield_To_Window() {
    if (g_yield) g_yield();
}

void Set_End_Handler(EndHandler handler) { g_end = handler; }

void End_Program() {
    if (g_end) g_end();
    std::exit(0);
}

}  // namespace quorva
