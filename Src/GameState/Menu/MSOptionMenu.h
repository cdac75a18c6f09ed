#pragma once
// The sound page: music and effects volume sliders. Inside the pause menu a
// music change lets the paused music play for a moment so it can be heard.
// A hidden corner counts releases and toggles the heroes' invulnerability.
#include "Common/ShellGlobals.h"
#include "GameState/Menu/CMenuState.h"

class AnimObject2D;
class BackButton;
class ScrollBar;

class MSOptionMenu : public CMenuState
{
public:
	static const char* m_szClassName;
	static constexpr int ITEM_MAX = 5;
	static constexpr int TEXT_CAPACITY = 64;
	// Releases in the top left corner that toggle the invulnerability.
	static constexpr int UNLIMIT_HP_TAPS = 7;
	// Frames the paused music plays after a music change inside the pause menu.
	static constexpr int MUSIC_PREVIEW_FRAMES = 30;
	// Slider values map to volumes by this divisor.
	static constexpr float VOLUME_DIVISOR = 265.f;

	MSOptionMenu();
	const char* GetClassName() const override { return m_szClassName; }
	~MSOptionMenu() override;

	void Enter(bool resumed) override;
	void Exit() override;
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;
	void OnBack() override;

	// Writes item `item`'s text into its buffer.
	void UpdateOptionText(int item);

	ScrollBar* GetMusicSlider() const { return m_pMusicSlider; }
	ScrollBar* GetEffectsSlider() const { return m_pEffectsSlider; }
	int GetSoundCountdown() const { return m_nSoundCountdown; }
	int GetTapCount() const { return m_nTapCount; }
	const wchar_t* GetItemText(int i) const { return m_szItemText[i]; }

private:
	bool InPauseMenu() const;

	wchar_t m_szItemText[ITEM_MAX][TEXT_CAPACITY] = {};
	float m_fMusicVolume = 0.f;
	float m_fEffectsVolume = 0.f;
	ScrollBar* m_pMusicSlider = nullptr;
	ScrollBar* m_pEffectsSlider = nullptr;
	CMenuStateMachine* m_pCurrentMenuStateMachine = nullptr;
	BackButton* m_pBackButton = nullptr;
	AnimObject2D* m_pStickPicture = nullptr;
	int m_nTapCount = 0;
	int m_nSoundCountdown = 0;
	int m_nLastMusicValue = 0;
	int m_nLastEffectsValue = 0;
};
