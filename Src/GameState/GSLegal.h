#pragma once
// The legal screen between the logo and the splash screen: shows the legal
// notice picture of the player's language for three seconds of game time, fades to black and changes
// to the splash state.
#include "GameState/GameState.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

class GSLegal : public GameState
{
public:
	static constexpr int kShowTimeMs = 3000;
	static constexpr unsigned kFadeOutMs = 500;

	GSLegal() : GameState(GS_LEGAL) {}
	// The legal notice picture of a language id (the English one for unknown ids).
	static const char* GetPictureFile(int langId);

	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	int GetRemainingTime() const { return m_remaining; }
	zov::video::ITexture* GetPicture() const { return m_pPicture; }

private:
	int m_remaining = kShowTimeMs;
	zov::video::ITexture* m_pPicture = nullptr;
};
