#pragma once
// The help page: every level's start picture (TutorialPages), full screen,
// in the order of their numbers, turned with previous and next arrows, with
// the page's caption in the band above the picture's panels; one picture is
// loaded at a time.
#include "GameState/Menu/CMenuState.h"

class AnimObject2D;
class BackButton;

namespace zov::video
{
class ITexture;
} // namespace zov::video

class MSHelpMenu : public CMenuState
{
public:
	static const char* m_szClassName;

	MSHelpMenu();
	const char* GetClassName() const override { return m_szClassName; }
	~MSHelpMenu() override;

	void Enter(bool resumed) override;
	void Exit() override {}
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;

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
