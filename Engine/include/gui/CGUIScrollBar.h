#pragma once

// The GUI's scroll bar: step buttons at both ends, a square thumb in the tray,
// dragging, repeated tray steps while held, the wheel while focused and the
// navigation keys.
#include "gui/IGUIScrollBar.h"

namespace zov::gui
{
class IGUIButton;

class CGUIScrollBar : public IGUIScrollBar
{
public:
	CGUIScrollBar(bool horizontal, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	              const core::rect<s32>& rectangle, bool noclip = false);
	~CGUIScrollBar() override;

	bool OnEvent(const SEvent& event) override;
	void updateAbsolutePosition() override;
	void draw() override;

	s32 getMax() const override { return Max; }
	void setMax(s32 max) override;
	s32 getSmallStep() const override { return SmallStep; }
	void setSmallStep(s32 step) override { SmallStep = step > 0 ? step : 10; }
	s32 getLargeStep() const override { return LargeStep; }
	void setLargeStep(s32 step) override { LargeStep = step > 0 ? step : 50; }
	s32 getPos() const override { return Pos; }
	void setPos(s32 pos) override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// Creates the step buttons once, then places them for the current size and orientation.
	void refreshControls();
	bool isHorizontal() const { return Horizontal; }
	const core::rect<s32>& getThumbRect() const { return ThumbRect; }

private:
	s32 thickness() const;
	s32 length() const;
	s32 posFromPointer(const core::position2d<s32>& pointer) const;
	// Pos + delta without int overflow, clamped by setPos.
	void moveBy(s64 delta);
	void updateThumb();
	// Tells the parent; touches nothing of this bar afterwards.
	void sendChanged();

	IGUIButton* DecreaseButton = nullptr;
	IGUIButton* IncreaseButton = nullptr;
	core::rect<s32> ThumbRect{0, 0, 0, 0};
	bool Dragging = false;
	bool Horizontal;
	bool DraggingThumb = false;
	bool TrayHeld = false;
	s32 Pos = 0;
	s32 ThumbOffset = 0;
	s32 ThumbLength = 0;
	s32 Max = 100;
	s32 SmallStep = 10;
	s32 LargeStep = 50;
	s32 TrayTarget = 0;
	u32 LastTrayStep = 0;
};
} // namespace zov::gui
