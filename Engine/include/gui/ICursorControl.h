#pragma once

// Position and visibility of the pointer in window coordinates.
#include "IReferenceCounted.h"
#include "core/rect.h"
#include "core/vector2d.h"

namespace zov::gui
{
class ICursorControl : public virtual IReferenceCounted
{
public:
	virtual void setVisible(bool visible) = 0;
	virtual bool isVisible() const = 0;
	// Relative position: 0 to 1 across the window.
	virtual void setPosition(const core::position2d<f32>& position) = 0;
	virtual void setPosition(f32 x, f32 y) = 0;
	virtual void setPosition(const core::position2d<s32>& position) = 0;
	virtual void setPosition(s32 x, s32 y) = 0;
	virtual core::position2d<s32> getPosition() = 0;
	virtual core::position2d<f32> getRelativePosition() = 0;
	// Null switches the reference rectangle off.
	virtual void setReferenceRect(core::rect<s32>* rect = nullptr) = 0;
};
} // namespace zov::gui
