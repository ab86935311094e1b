#include "runtime/yield.h"

#include <cstdlib>

namespace quorva {

YieldHandler InstalledYieldHandler = nullptr;

namespace {
EndHandler g_end = nullptr;
}  // namespace

void Set_Yield_Handler(YieldHandler handler) { InstalledYieldHandler = handler; }

void Set_End_Handler(EndHandler handler) { g_end = handler; }

void End_Program() {
    if (g_end) g_end();
    std::exit(0);
}

}  // namespace quorva
