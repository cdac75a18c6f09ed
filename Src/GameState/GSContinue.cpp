/*
 * Asks a yes/no question with two boxes and a hero sprite, and turns the answer into a state
 * change. Init, called by the constructor, loads the sprite banks and lays out the boxes; Enter
 * reports a resource error if a bank is missing. A release on a box only starts the hero's run or
 * walk, and Update changes state once he has left the screen. m_pressState ties input to drawing:
 * -1 is idle, 0 is a finger on a box, and from 2 upwards it counts updates while the chosen box
 * blinks.
 */
#include "GameState/GSContinue.h"

#include "Common/ErrorLog.h"
#include "Common/LangMgr.h"
#include "Common/Math.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/Game.h"
#include "Game/Save/CSaveState.h"
#include "Game/StateServices.h"
#include "GameState/GSManager.h"
#include "GameState/Menu/WideButton.h"
#include "Utility/AnimObject2D.h"
#include "Utility/CelbankManager.h"
#include "Utility/CelbankRecords.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"

#include <string>
#include <vector>

using namespace state_services;

const int GSContinue::worm_wait_anim_idle[5] = {BaxAllAnim::wait, BaxAllAnim::look_around,
                                                BaxAllAnim::stretch, BaxAllAnim::tap_foot, BaxAllAnim::wave};

GSContinue::GSContinue() : GameState(GS_CONTINUE)
{
	Init();
}

GSContinue::~GSContinue()
{
	Release();
}

bool GSContinue::Init()
{
	m_pressState = -1;
	m_answerCount = kAnswerCount;
	m_selected = 1;
	m_banksLoaded = false;
	if (!m_pButtons)
	{
		m_pButtons = new AnimObject2D();
		if (!m_pButtons->Load("data/2d/menu_resource.celpack", true))
			return false;
	}
	// The answers sit at one third and two thirds of the width: on a screen 960 wide, x is 320 for
	// answer 0 and 640 for answer 1.
	for (int i = 0; i < kAnswerCount; ++i)
		m_answerX[i] = (i + 1) * SCREEN_WIDTH / 3;
	m_answerY = SCREEN_HEIGHT / 2 - 50;
	// Each box and its label are centred on the answer's x, so the pair stands
	// in the middle of the screen; the whole box answers.
	for (int i = 0; i < kAnswerCount; ++i)
	{
		const zov::core::rect<int> box = BoxOf(i);
		m_area[i] = zov::core::rect<float>(float(box.UpperLeftCorner.X), float(m_answerY - 35),
		                                   float(box.LowerRightCorner.X), float(box.LowerRightCorner.Y));
	}
	if (!m_pHero)
		m_pHero = new AnimObject2D();
	if (!m_pHero->Load("data/2d/bax_all.celpack", false))
		return false;
	m_banksLoaded = true;
	const std::vector<std::string> patterns{"*bax_common*", "*bax_continue_no_m*"};
	if (!CelbankManager::GetSingletonPtr()->LoadSpriteImage(m_pHero->GetCelbankPtr(), patterns))
		return false;
	m_pHero->m_bAnimating = true;
	return true;
}

bool GSContinue::Release()
{
	delete m_pHero;
	m_pHero = nullptr;
	delete m_pButtons;
	m_pButtons = nullptr;
	return true;
}

void GSContinue::Enter()
{
	// A bank that could not be read leaves nothing to show: close cleanly
	// rather than run on sprites that are not there.
	if (!m_banksLoaded)
	{
		SetResourceError();
		return;
	}
	m_pHero->SetAnimation(kAnimWait, Math::Rand(2, 5), true);
	m_pHero->m_fPosX = SCREEN_WIDTH / 2;
	m_pHero->m_fPosY = SCREEN_HEIGHT * 7 / 8;
	m_pHero->m_fPosZ = 0.f;
	CSoundManager* sound = Sound();
	if (sound && !sound->LoadSound("ALL_LEVEL"))
		SetResourceError();
}

void GSContinue::Exit()
{
	CSaveState::CleanLevelData();
	Game::ReleaseAllResource();
}

zov::core::rect<int> GSContinue::BoxOf(int i) const
{
	const int x = m_answerX[i] - kBoxWidth / 2, y = m_answerY - 30;
	return zov::core::rect<int>(x, y, x + kBoxWidth, y + kBoxHeight);
}

int GSContinue::AnswerAt(float x, float y) const
{
	for (int i = 0; i < m_answerCount; ++i)
		if (m_area[i].isPointInside(zov::core::position2d<float>(x, y)))
			return i;
	return -1;
}

void GSContinue::Update()
{
	if (IsResourceError() || !m_banksLoaded)
		return;
	const int dt = IntervalMs();
	m_pHero->Update(float(dt));

	if (m_pHero->m_nAnim == kAnimNo)
	{
		// Speeds are in pixels per second: a frame of 50 ms moves him 5 px here and 20 px in the
		// run below.
		m_pHero->m_fPosX -= 100.f * dt / 1000.f;
		m_pHero->m_fPosZ = 0.f;
		if (m_pHero->m_fPosX < -100.f)
		{
			// Deletes this state: nothing may touch members afterwards.
			GSManager::GetSingletonPtr()->ChangeGameState(GS_MAIN_MENU, nullptr, true);
			return;
		}
	}
	else if (m_pHero->m_nAnim == kAnimYes)
	{
		m_pHero->m_fPosX += 400.f * dt / 1000.f;
		m_pHero->m_fPosZ = 0.f;
		if (m_pHero->m_fPosX > SCREEN_WIDTH + 100)
		{
			--CCurrentLevel::m_continueTimes;
			const bool ready = CLevelTable::IsLevelReady(CCurrentLevel::m_nextLevelId);
			// GSLevel::Enter takes this flag and clears it, and the level then skips its tutorial.
			// It has to be set before the state change, and it stays false on the way to the main
			// menu.
			CCurrentLevel::m_continuing = ready;
			if (!ready)
				LogError("continue: level %d is not ready; back to the main menu",
				         CCurrentLevel::m_nextLevelId);
			GSManager::GetSingletonPtr()->ChangeGameState(ready ? GS_LEVEL : GS_MAIN_MENU, nullptr, true);
			return;
		}
	}

	Mouse* mouse = TouchMouse();
	const float tx = mouse ? mouse->GetLogicCursorX() : 0.f;
	const float ty = mouse ? mouse->GetLogicCursorY() : 0.f;
	// While the finger is down the selection follows it, so sliding from one box to the other
	// changes the answer and sliding off both drops the press. Once an answer is given, new
	// touches are ignored until the count runs out.
	if (TouchHeld() && m_pressState < 1)
	{
		const int hit = AnswerAt(tx, ty);
		if (hit >= 0)
		{
			m_selected = hit;
			m_pressState = 0;
		}
		else
			m_pressState = -1;
	}

	if (TouchReleased())
	{
		if (m_pressState >= 1)
			++m_pressState;
		else
		{
			// The finger must lift on the box selected last; a lift outside both boxes cancels the
			// press.
			const int hit = AnswerAt(tx, ty);
			if (hit >= 0 && hit == m_selected)
			{
				if (hit == 1)
				{
					// The count can run out while the hero is still on his way, and the same
					// answer can then be given again; this test keeps his animation from starting
					// over.
					if (m_pHero->m_nAnim != kAnimYes)
						m_pHero->SetAnimation(kAnimYes, -1, false);
					PlaySfx(SoundId::DEVILPOP);
				}
				else if (m_pHero->m_nAnim != kAnimNo)
					m_pHero->SetAnimation(kAnimNo, -1, false);
				m_pressState = 2;
			}
			else if (hit < 0)
				m_pressState = -1;
		}
	}
	else if (m_pressState >= 1)
		++m_pressState;

	// The count goes from 2 at the release to 30, reached 28 updates later, and then the input is
	// free again.
	if (m_pressState > 29)
		m_pressState = -1;
	else
		UpdateIdle();
}

void GSContinue::UpdateIdle()
{
	if (!m_pHero->HasEnded())
		return;
	if (m_pHero->m_nAnim == kAnimWait)
		m_pHero->SetAnimation(worm_wait_anim_idle[Math::Rand(1, 4)], 1, true);
	else
		m_pHero->SetAnimation(kAnimWait, Math::Rand(2, 5), true);
}

void GSContinue::Draw() const
{
	if (IsResourceError() || !m_banksLoaded)
		return;
	Graphics* g = Gfx();
	if (!g)
		return;
	g->StartUIRender();
	for (int i = 0; i < m_answerCount; ++i)
	{
		// Lit while pressed, then blinking: counts 8, 9, 18, 19, 28 and 29 leave a remainder above
		// 7. The idle -1 leaves -1, so the box stays unlit.
		const bool lit = i == m_selected && (m_pressState == 0 || m_pressState % 10 > 7);
		// The frame is painted mirrored, so it reaches left from the point given.
		const zov::core::rect<int> box = BoxOf(i);
		m_pButtons->PaintFrame(lit ? 13 : 12, float(box.LowerRightCorner.X), float(box.UpperLeftCorner.Y),
		                       CEL_FLIP_X);
	}
	if (Font* font = GetFont(FONT_M))
	{
		// The font is not owned by this class, so the scale set here and the colour set further
		// down are put back after use.
		const float oldScale = font->GetScale();
		font->SetScale(1.f);
		font->DrawText(LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::CONTINUE_QUESTION), SCREEN_WIDTH / 2,
		               150, FONT_ALIGN_CENTER);
		font->SetScale(oldScale);
	}
	Font* answers = LangMgr::IsJapanese() ? GetFontLatin(FONT_M) : GetFont(FONT_M);
	if (answers)
	{
		answers->SetFontColor(0xFFFFFF00);
		const int top = wide_button::LabelTop(answers, BoxOf(0).UpperLeftCorner.Y);
		answers->DrawText(LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::NO), m_answerX[0], top,
		                  FONT_ALIGN_CENTER);
		answers->DrawText(LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::YES), m_answerX[1], top,
		                  FONT_ALIGN_CENTER);
		answers->SetFontColor(0xFFFFFFFF);
	}
	m_pHero->Draw();
	g->EndUIRender();
}
