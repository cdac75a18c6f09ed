/*
 * Starts, runs and hides the level's big text through the animation's own two flags, so no other
 * state is kept.
 */
#include "GameState/Level/LevelTextEffect.h"

#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Utility/AnimObject2D.h"

void LevelTextEffect::Start(AnimObject2D* text, int animation)
{
	if (!text)
		return;
	text->m_bAnimating = text->m_bVisible = true;
	// The language id is added to the animation number, so id 2 with animation 0 plays animation
	// 2.
	text->SetAnimation(int(LangMgr::GetLangId()) + animation, 1, true);
}

bool LevelTextEffect::HasEnded(const AnimObject2D* text)
{
	return !text || text->HasEnded();
}

void LevelTextEffect::Update(AnimObject2D* text, float dt)
{
	if (!text || !text->m_bAnimating)
		return;
	if (text->HasEnded())
		text->m_bAnimating = text->m_bVisible = false;
	else
	{
		text->m_fPosX = SCREEN_WIDTH / 2.f;
		text->m_fPosY = SCREEN_HEIGHT / 2.f;
		text->Update(dt);
	}
}
