#pragma once
// Reads the settings and pause pages' layout values (the keys that begin with
// MM_OPTION_ and IGM_MAIN_) of the Lua table "user_interface" into the
// process-wide layout values; pages clamp the window sizes they take.
namespace settings_layout
{
void RefreshMenuLayout();
} // namespace settings_layout
