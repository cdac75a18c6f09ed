#pragma once

// Swapping a reference an element holds for another.
namespace zov::gui
{
// Holds the fresh object (which may be null) instead of the held one: grabs
// before it drops, so handing in the object already held keeps it alive.
template <typename T>
void replaceHeld(T*& held, T* fresh)
{
	if (fresh)
		fresh->grab();
	if (held)
		held->drop();
	held = fresh;
}
} // namespace zov::gui
