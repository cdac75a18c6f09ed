#pragma once
// The help page: every level's start picture, full screen, in the order of
// their numbers, turned with previous and next arrows, with the page's
// caption in the band above the picture's panels; one picture is loaded at
// a time.
#include "GameState/Menu/CMenuState.h"
#include "core/rect.h"

class AnimObject2D;
class BackButton;
class Font;

namespace zov::video
{
class ITexture;
} // namespace zov::video

class MSHelpMenu : public CMenuState
{
public:
	static const char* m_szClassName;
	static constexpr int PAGE_COUNT = 8;
	static const char* const k_TUTORAL_NAME[PAGE_COUNT];

	MSHelpMenu();
	const char* GetClassName() const override { return m_szClassName; }
	~MSHelpMenu() override;

	void Enter(bool resumed) override;
	void Exit() override {}
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;

	// Where a caption goes: wrapped to the band's width at the largest scale
	// whose rows fit its height (the smallest scale when none does).
	struct CaptionLayout
	{
		zov::core::rect<int> band;
		float scale = 1.f;
		int textY = 0;
		int height = 0;
	};
	static const zov::core::rect<int> k_CAPTION_BAND;
	static CaptionLayout LayoutCaption(Font* font, const wchar_t* text);
	// The caption of a page in the current language (empty when the table lacks it).
	static const wchar_t* Caption(int page);

	int GetPage() const { return m_nPage; }
	zov::video::ITexture* GetPicture() const { return m_pPicture; }

private:
	void TurnTo(int page);

	BackButton* m_pBackButton = nullptr;
	zov::video::ITexture* m_pPicture = nullptr;
	AnimObject2D* m_pArrows = nullptr;
	int m_nPage = 0;
	CMenuStateMachine* m_pCurrentMenuStateMachine = nullptr;
};
