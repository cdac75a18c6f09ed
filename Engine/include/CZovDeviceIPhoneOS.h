#pragma once

// The device of the touch-screen handheld. The platform shell owns the window,
// the GL context and presentation; this device ticks the engine clock once per
// frame, keeps the running flag, sleeps (optionally with the clock paused),
// records the cursor position its callers set and makes the video driver.
#include "CZovDeviceStub.h"
#include "gui/ICursorControl.h"
#include "video/IImagePresenter.h"

namespace zov
{
class CZovDeviceIPhoneOS : public CZovDeviceStub, public video::IImagePresenter
{
public:
	explicit CZovDeviceIPhoneOS(const SZovCreationParameters& params);
	~CZovDeviceIPhoneOS() override;

	// Ticks the engine clock, then answers the running flag.
	bool run() override;
	void yield() override;
	void sleep(u32 timeMs, bool pauseTimer = false) override;
	// This platform has no mode list.
	video::IVideoModeList* getVideoModeList() override { return nullptr; }
	void setWindowCaption(const wchar_t*) override {}
	bool isWindowActive() const override { return true; }
	bool isWindowFocused() const override { return true; }
	bool isWindowMinimized() const override { return false; }
	// The next run() answers false; nothing is released until the last drop.
	void closeDevice() override { Running = false; }
	void setResizeAble(bool) override {}

	// The shell presents the GL render buffer itself.
	bool present(video::IImage*, void* = nullptr, core::rect<s32>* = nullptr) override { return true; }
	// Called by the GL driver when it swaps buffers; nothing to do here.
	void flush() {}

	// Records the position its callers set; there is no system cursor.
	class CCursorControl : public gui::ICursorControl
	{
	public:
		CCursorControl(const core::dimension2d<s32>& windowSize, CZovDeviceIPhoneOS* device);

		void setVisible(bool visible) override { IsVisible = visible; }
		bool isVisible() const override { return IsVisible; }
		void setPosition(const core::position2d<f32>& position) override
		{
			setPosition(position.X, position.Y);
		}
		// Relative to the window size, truncated toward zero.
		void setPosition(f32 x, f32 y) override;
		void setPosition(const core::position2d<s32>& position) override;
		void setPosition(s32 x, s32 y) override;
		core::position2d<s32> getPosition() override { return CursorPos; }
		core::position2d<f32> getRelativePosition() override;
		// A zero or odd height or width is grown by one.
		void setReferenceRect(core::rect<s32>* rect = nullptr) override;

	private:
		core::position2d<s32> CursorPos;
		core::dimension2d<s32> WindowSize;
		core::dimension2d<f32> InvWindowSize;
		core::rect<s32> ReferenceRect;
		[[maybe_unused]] CZovDeviceIPhoneOS* Device;
		bool IsVisible = true;
		bool UseReferenceRect = false;
	};

private:
	void createDriver();

	bool Running = true;
};
} // namespace zov
