/*
 * Gives the print an empty body; callers' arguments are still evaluated.
 */
#include "Common/DebugLog.h"

void debug_printf(const char*, ...) {}
