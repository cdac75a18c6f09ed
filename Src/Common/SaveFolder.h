#pragma once

// Where the save files live: $QUILLMOTH_SAVE_DIR when set (tests), else
// $XDG_DATA_HOME/quillmoth, else ~/.local/share/quillmoth.
#include <string>

// The folder, without creating it; empty when no home is known.
std::string GetSaveFolder();
// The folder, created with its parents when missing; empty when it cannot be
// made, and then reason (when given) says which folder and why.
std::string EnsureSaveFolder(std::string* reason = nullptr);
