#pragma once

// The application loop in place of the handheld's: starts SDL, the GL view
// and the delegate, delivers window, input and sensor events, ticks the
// frame timer and tears everything down when the window closes, a quit
// signal arrives or the frame count is reached.
#include "ShellOptions.h"

namespace shell
{
// Exit status: 0 after a clean shut-down, 1 when the window, context or device cannot be made.
int RunApplication(const ShellOptions& options);
} // namespace shell
