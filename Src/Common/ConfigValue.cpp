/*
 * Provides the storage of one global flag, which starts out false.
 */
#include "Common/ConfigValue.h"

bool g_bForceRefreshLua = false;
