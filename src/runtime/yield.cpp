/*
 * Keeps the installed handlers and the exit code in globals.
 */
#include "runtime/yield.h"

#include <cstdlib>

namespace quorva {

YieldHandler InstalledYieldHandler = nullptr;

namespace {
EndHandler g_end = nullptr;
int g_end_code = 0;
}  // namespace

void Set_End_Code(int code) {
    g_end_code = code;
}

int End_Code() {
    return g_end_code;
}

void Set_Yield_Handler(YieldHandler handler) {
    InstalledYieldHandler = handler;
}

void Set_End_Handler(EndHandler handler) {
    g_end = handler;
}

void End_Program() {
    if (g_end) g_end();
    // Reached without a handler, or when the handler returns, so End_Program never returns to its
    // caller.
    std::exit(g_end_code);
}

}  // namespace quorva
