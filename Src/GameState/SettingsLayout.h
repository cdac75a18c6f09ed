#pragma once
// Reads the settings and pause pages' layout values (the keys that begin with
// MM_OPTION_ and IGM_MAIN_) from the Lua table "user_interface" into the
// process-wide layout values. A missing table or key keeps the old value.
namespace settings_layout
{
void RefreshMenuLayout();
// One integer of "user_interface"; false (value untouched) when it is not a number.
bool ReadUiInt(const char* key, int& value);
} // namespace settings_layout
