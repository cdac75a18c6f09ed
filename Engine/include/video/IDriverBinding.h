#pragma once

// Data a driver attaches to a mesh buffer (converted vertices, compiled
// batches). Not reference counted: the mesh buffer that holds it deletes it and
// forwards its own onDelete to it.
#include "video/EDriverTypes.h"

namespace zov::video
{
class IDriverBinding
{
public:
	virtual ~IDriverBinding() = default;

	// The kind of the driver that made this binding.
	virtual E_DRIVER_KIND getDriverType() const = 0;

	// Called when the owning mesh buffer is about to go.
	virtual void onDelete() {}
};
} // namespace zov::video
