#pragma once
// The splash state: the splash picture of the current language with a
// blinking prompt and the menu music; a tap fades to the main menu. On the
// first launch with an unsupported device language it first shows a page on
// which the player picks one of the six languages.
#include "GameState/GameState.h"

#include <memory>

class AnimObject2D;
namespace zov::video
{
class ITexture;
} // namespace zov::video

class GSSplash : public GameState
{
public:
	static constexpr int kTapDelayMs = 300;
	static constexpr unsigned kFadeOutMs = 500;
	// The prompt stands right of the picture's hero, within the band it fits.
	static constexpr float kPromptScale = 1.2f;
	static constexpr int kPromptCentreX = 780;
	static constexpr int kPromptMaxWidth = 740;

	GSSplash();
	~GSSplash() override;
	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	// The splash picture of a language id (the English one for unknown ids).
	static const char* GetSplashFile(int langId);
	// The language whose page area holds the logical point, -1 for none.
	static int LanguageAt(int x, int y);
	// The language grid frame marking a language.
	static int LanguageFrame(int lang) { return 15 + 2 * lang; }

	bool IsFirstLaunch() const { return m_bFirstLaunch; }
	bool IsLangPageShown() const { return m_bLangPage; }
	int GetRemainingTime() const { return m_remaining; }
	const char* GetPictureFile() const { return m_pictureFile; }
	// The prompt is drawn this frame.
	bool IsPromptShown() const;

private:
	void UpdateLangPage();
	void DrawLangPage() const;
	void LoadPicture();
	void ReleasePicture();

	int m_remaining = kTapDelayMs;
	zov::video::ITexture* m_pPicture = nullptr;
	const char* m_pictureFile = nullptr;
	bool m_bFirstLaunch = false;
	bool m_bLangPage = false;
	std::unique_ptr<AnimObject2D> m_pLangGrid;
};
