#pragma once

// Data a driver attaches to a mesh buffer (converted vertices, a place in a
// compiled batch). Not reference counted: the mesh buffer owns it, forwards
// its own onDelete to it and deletes it with itself.
#include "video/EDriverTypes.h"

namespace zov::video
{
class IDriverBinding
{
public:
	virtual ~IDriverBinding() = default;

	// The kind of the driver that made this binding.
	virtual E_DRIVER_KIND getDriverType() const = 0;

	// Called when the owning mesh buffer's last reference goes.
	virtual void onDelete() {}
};
} // namespace zov::video
