#pragma once

// The application loop in place of the handheld's: starts SDL, the GL view
// and the delegate, delivers window, input and sensor events, ticks the
// frame timer and tears everything down when the window closes, a quit
// signal arrives or the frame count is reached.
#include "InputScript.h"
#include "ShellOptions.h"

#include <vector>

namespace shell
{
// Exit status: 0 after a clean shut-down, 1 when the window, context or device
// cannot be made or a screenshot cannot be written. The script's commands play
// at their frames (touches and keys through the input router).
int RunApplication(const ShellOptions& options, std::vector<ScriptCommand> script = {});
} // namespace shell
