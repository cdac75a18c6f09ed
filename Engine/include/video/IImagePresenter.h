#pragma once

// Something that can show an image in a window (a device); the driver presents through it.
#include "core/rect.h"

namespace zov::video
{
class IImage;

class IImagePresenter
{
public:
	virtual ~IImagePresenter() = default;

	// `windowId` and `source` may be null (the device's own window, the whole image).
	virtual bool present(IImage* image, void* windowId = nullptr, core::rect<s32>* source = nullptr) = 0;
};
} // namespace zov::video
