#pragma once
// The first game state: the maker's logo with the game's title logo animated
// over it for five seconds, then a fade to black and the legal screen.
#include "GameState/GameState.h"

#include <memory>

class AnimObject2D;
namespace zov::video
{
class ITexture;
} // namespace zov::video

class GSLogo : public GameState
{
public:
	static constexpr int kShowTimeMs = 5000;
	static constexpr unsigned kFadeOutMs = 500;
	static constexpr const char* kMakerLogoFile = "data/vantorix_logo.png";
	static constexpr const char* kTitleLogoFile = "data/2d/bax_logo_iphone.celpack";

	GSLogo();
	~GSLogo() override;
	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	int GetRemainingTime() const { return m_remaining; }
	AnimObject2D* GetTitleLogo() const { return m_pTitleLogo.get(); }

private:
	std::unique_ptr<AnimObject2D> m_pTitleLogo;
	zov::video::ITexture* m_pMakerLogo = nullptr;
	int m_remaining = kShowTimeMs;
};
