#pragma once
// The actors' fire-and-forget sound: played once through the sound manager
// (nothing without one), its handle neither kept nor stopped.
namespace Sfx
{
// With `overlap` off the manager lets a copy already playing run on
// instead of starting another.
void Play(const char* name, bool overlap = true);
} // namespace Sfx
