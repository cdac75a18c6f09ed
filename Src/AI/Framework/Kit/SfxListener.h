#pragma once
// Who hears every name the actors' one-shot sound plays (Sfx::Play), sound
// manager or not: how a test hears the actors.
#include <functional>

namespace Sfx
{
// From now on; an empty listener ends it.
void SetListener(std::function<void(const char*)> listener);
} // namespace Sfx
