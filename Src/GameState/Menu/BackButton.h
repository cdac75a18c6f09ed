#pragma once
// The back arrow of the menu pages: a click pops the current page of the
// main menu's or the pause menu's page stack.
#include "GameState/Menu/Button.h"

#include <memory>

class AnimObject2D;

class BackButton : public Button
{
public:
	static constexpr int POS_X = 120;
	static constexpr int POS_Y = 580;

	BackButton();
	~BackButton() override;

	// Loads the picture once; false when it cannot be loaded.
	bool Initialize() override;
	void Release() override;
	void Update() override;
	void Draw(bool ownPass) override;
	void OnClick() override;

	// The frame the picture shows now (1 while the touch is held on the arrow).
	static int CurrentFrame();
	bool IsClicked() const { return m_bClicked; }

private:
	std::unique_ptr<AnimObject2D> m_pPicture;
	bool m_bClicked = false;
};
