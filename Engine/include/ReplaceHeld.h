#pragma once

// Swapping a reference-counted object an owner holds for another.
namespace zov
{
// Holds the fresh object (which may be null) instead of the held one: grabs
// before it drops, so handing in the object already held keeps it alive.
template <typename Held, typename Fresh>
void replaceHeld(Held*& held, Fresh* fresh)
{
	if (fresh)
		fresh->grab();
	if (held)
		held->drop();
	held = fresh;
}
} // namespace zov
