#pragma once

// What the application asks of a new device. It fills a default-constructed
// record and overrides what it needs; fields the engine does not read are only
// carried along.
#include "IEventReceiver.h"
#include "core/dimension2d.h"
#include "core/zovTypes.h"
#include "video/EDriverTypes.h"

namespace zov
{
struct SZovCreationParameters
{
	// An E_DRIVER_KIND value.
	u32 DriverKind = video::EDK_OGLES1;
	core::dimension2d<s32> WindowSize = core::dimension2d<s32>(800, 600);
	// Colour depth request; not read by the engine.
	u8 ColorBits = 16;
	// Not read by the engine.
	u8 ZBufferBits = 16;
	bool Fullscreen = false;
	// The GL driver's stencil-buffer request.
	bool Stencilbuffer = false;
	// Handed to the GL driver's start-up, which does not use it.
	bool Vsync = false;
	// Copied by the GL driver's constructor, which does not use it.
	bool AntiAlias = false;
	// Carried only.
	u32 ExtraWord = 0;
	bool ExtraFlags[3] = {false, false, false};
	// The application's event receiver (not owned).
	IEventReceiver* EventReceiver = nullptr;
	// Carried only.
	void* WindowId = nullptr;
	s32 ExtraValues[2] = {-1, -1};
	// Engine version the application was built for; must not be null.
	const char* ExpectedVersion = "1.4.2";
};
} // namespace zov
