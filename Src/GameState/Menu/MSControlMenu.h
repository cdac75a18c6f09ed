#pragma once
// The control page: on-screen stick layout (fixed or floating), motion-sensor
// sensitivity slider and the screen reorientation switch.
#include "GameState/Menu/CMenuState.h"

class AnimObject2D;
class BackButton;
class ScrollBar;

class MSControlMenu : public CMenuState
{
public:
	static const char* m_szClassName;
	static constexpr int ITEM_COUNT = 3;
	// Frames after a tap before the switch takes another.
	static constexpr int SWITCH_COOLDOWN = 10;

	MSControlMenu() = default;
	const char* GetClassName() const override { return m_szClassName; }
	~MSControlMenu() override;

	void DoAction(int, int) override {}
	void Enter(bool resumed) override;
	void Exit() override;
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;

	ScrollBar* GetSlider() const { return m_pSlider; }
	int GetSwitchCooldown() const { return m_nSwitchCooldown; }
	int GetSwitchX() const { return m_nSwitchX; }
	bool IsSliderSoundPending() const { return m_bSliderSoundPending; }

	// A label of the given width that ends at right, shrunk only as far as it
	// must to start at left or after it.
	struct LabelPlace
	{
		int x = 0;
		float scale = 1.f;
	};
	static LabelPlace FitLabel(int width, int left, int right);
	// The reorientation label: it ends this far before the switch box.
	static constexpr int kSwitchLabelGap = 24;
	// The main menu's moon is drawn from here (design x, screen x 372); labels stay clear of it.
	static constexpr int kMoonLeft = 936;
	static LabelPlace PlaceSwitchLabel(int width, int left, int switchX)
	{
		return FitLabel(width, left, switchX - kSwitchLabelGap);
	}

private:
	bool InPauseMenu() const;
	// The raw touch lies on the reorientation switch.
	bool TouchOnSwitch() const;
	// Design y of the switch box's top.
	int SwitchTop() const;

	CMenuStateMachine* m_pCurrentMenuStateMachine = nullptr;
	ScrollBar* m_pSlider = nullptr;
	float m_fSensitivity = 0.f;
	int m_nLastSliderValue = 0;
	bool m_bSliderSoundPending = false;
	BackButton* m_pBackButton = nullptr;
	AnimObject2D* m_pStickPictures = nullptr;
	AnimObject2D* m_pSwitchPictures = nullptr;
	int m_nSwitchCooldown = -1;
	int m_nTitleX = 0;
	int m_nItemX = 0;
	int m_nSwitchX = 0;
};
