#include "GameState/GSSummary.h"

#include "Common/ErrorLog.h"
#include "Common/LangMgr.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/Game.h"
#include "Game/StateServices.h"
#include "Game/StoryLevels.h"
#include "GameState/GSManager.h"
#include "Utility/AnimObject2D.h"
#include "generated/CompleteAnim.h"
#include "generated/GroovyAnim.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <utility>

using namespace state_services;

int wait_time = 3000;
const float COMPLETE_SCREEN_TIME = 4000.0f;

GSSummary::~GSSummary()
{
	DeleteSprites();
}

void GSSummary::DeleteSprites()
{
	delete m_pGroovy;
	m_pGroovy = nullptr;
	delete m_pComplete;
	m_pComplete = nullptr;
}

AnimObject2D* GSSummary::CreateCentred(const char* bank, int englishAnim)
{
	auto* sprite = new AnimObject2D();
	if (!sprite->Load(bank, true))
	{
		delete sprite;
		return nullptr;
	}
	sprite->SetAnimation(CCurrentLevel::AdjustAnimByLanguage(englishAnim), 1, true);
	sprite->m_fPosX = SCREEN_WIDTH / 2;
	sprite->m_fPosY = SCREEN_HEIGHT / 2;
	sprite->m_fPosZ = 0.f;
	sprite->m_bAnimating = true;
	return sprite;
}

void GSSummary::Enter()
{
	m_race = RaceCard::Take();
	const int next = CCurrentLevel::m_nextLevelId;
	m_nextInTable = next >= 0 && next < CLevelTable::m_totalLevelNumber;
	// The game is complete after the closing level, never before it: its
	// scene ends without a next level, and a table without its name must not
	// make level 0 the end.
	const int finale = CLevelTable::GetLevelIdxByName(story_level::kFinale);
	const bool closingSceneEnded = std::exchange(s_closingSceneEnded, false);
	m_gameComplete =
	    closingSceneEnded || (finale >= 0 && next == finale + 1) || next == CLevelTable::m_totalLevelNumber;

	SUMMARY_SUB_STATE s = SUMMARY_LEAVE;
	// A next id outside the table is no level to enter: the won level still
	// gets its animation and the screen ends in the main menu. The closing
	// scene won no fight: its credits are followed by the complete picture
	// alone.
	if (!closingSceneEnded && (m_gameComplete || !m_nextInTable || CLevelTable::IsLevelSelectable(next)))
	{
		m_pGroovy = CreateCentred("data/2d/groovy.celpack", GroovyAnim::en);
		s = SUMMARY_GROOVY;
	}
	if (m_gameComplete)
		m_pComplete = CreateCentred("data/2d/complete.celpack", CompleteAnim::en);
	if (CSoundManager* sound = Sound())
		sound->LoadSound("ALL_LEVEL");
	if (closingSceneEnded)
	{
		SwitchSubState(SUMMARY_COMPLETE);
		m_completeTime = COMPLETE_SCREEN_TIME;
	}
	else
		SwitchSubState(s);
}

void GSSummary::SwitchSubState(SUMMARY_SUB_STATE s)
{
	if (s == SUMMARY_GROOVY || s == SUMMARY_COMPLETE)
	{
		if (CSoundManager* sound = Sound())
			sound->StopSound(0, -1);
		PlaySfx(s == SUMMARY_GROOVY ? SoundId::GROOVY1 : SoundId::DOGGIE);
		if (s == SUMMARY_GROOVY)
			wait_time = kGroovyTimeMs;
	}
	m_subState = s;
}

void GSSummary::Update()
{
	const int dt = IntervalMs();
	switch (m_subState)
	{
	case SUMMARY_GROOVY:
		wait_time = static_cast<int>(float(wait_time) - float(dt));
		if (wait_time < 0)
		{
			wait_time = 0;
			if (m_gameComplete)
			{
				SwitchSubState(SUMMARY_COMPLETE);
				m_completeTime = COMPLETE_SCREEN_TIME;
			}
			else
				SwitchSubState(SUMMARY_LEAVE);
			break;
		}
		if (TouchReleased())
		{
			PlaySfx(SoundId::GROOVY1);
			if (m_pGroovy)
				m_pGroovy->SetAnimation(CCurrentLevel::AdjustAnimByLanguage(GroovyAnim::en), 1, true);
		}
		if (m_pGroovy)
			m_pGroovy->Update(float(dt));
		break;
	case SUMMARY_COMPLETE:
		m_completeTime -= float(dt);
		if (!m_pComplete || m_completeTime < 0.f)
			SwitchSubState(SUMMARY_LEAVE);
		else
			m_pComplete->Update(float(dt));
		break;
	case SUMMARY_LEAVE:
	{
		// Deletes this state: nothing may touch members afterwards.
		bool toLevel = !m_gameComplete && m_nextInTable;
		if (toLevel && !CLevelTable::IsLevelReady(CCurrentLevel::m_nextLevelId))
		{
			LogError("summary: level %d is not ready; back to the main menu", CCurrentLevel::m_nextLevelId);
			toLevel = false;
		}
		GSManager::GetSingletonPtr()->ChangeGameState(toLevel ? GS_LEVEL : GS_MAIN_MENU, nullptr, true);
	}
		return;
	}
}

void GSSummary::Draw() const
{
	AnimObject2D* sprite = nullptr;
	if (m_subState == SUMMARY_GROOVY)
		sprite = m_pGroovy;
	else if (m_subState == SUMMARY_COMPLETE)
		sprite = m_pComplete;
	Graphics* g = Gfx();
	if (!sprite || !g)
		return;
	g->StartUIRender();
	// Black as the level's fade-out before it: the cards zoom and slide in
	// from the dark rather than over a light field that flashes before them.
	g->Fill2DRect(zov::core::rect<float>(0.f, 0.f, float(SCREEN_WIDTH), float(SCREEN_HEIGHT)), 0xFF000000,
	              0.f, false);
	sprite->Draw();
	if (sprite == m_pGroovy)
		DrawRaceCard();
	// The card's last moments fade to the black the next screen rises from.
	if (const int dark = FadeOutAlpha(); dark > 0)
		g->Fill2DRect(zov::core::rect<float>(0.f, 0.f, float(SCREEN_WIDTH), float(SCREEN_HEIGHT)),
		              zov::u32(dark) << 24, 0.f, false);
	g->EndUIRender();
}

int GSSummary::FadeOutAlpha() const
{
	float left = float(kFadeOutMs);
	if (m_subState == SUMMARY_GROOVY)
		left = float(wait_time);
	else if (m_subState == SUMMARY_COMPLETE)
		left = m_completeTime;
	left = std::clamp(left, 0.f, float(kFadeOutMs));
	return int(255.f * (float(kFadeOutMs) - left) / float(kFadeOutMs));
}

void GSSummary::DrawRaceCard() const
{
	Graphics* g = Gfx();
	Font* font = GetFont(FONT_M);
	if (!m_race || !g || !font)
		return;
	const std::wstring lines[] = {
	    m_race->TimeLine(LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::RACE_TIME)),
	    m_race->BonusLine(LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::RACE_BONUS))};
	// A dark panel with a light edge under the groovy title, as the menus'
	// panels: the card's bright rays would swallow light letters.
	constexpr float kTop = 468.f, kRow = 66.f, kScale = 1.3f;
	const float oldScale = font->GetScale();
	const zov::u32 oldColour = font->GetFontColor();
	font->SetScale(kScale);
	int widest = 0;
	for (const std::wstring& line : lines)
	{
		int w = 0, h = 0;
		font->GetLinesWidthHeight(line.c_str(), &w, &h);
		widest = std::max(widest, w);
	}
	const float cx = SCREEN_WIDTH / 2.f, half = float(widest) / 2.f + 40.f, bottom = kTop + 2.f * kRow + 20.f;
	g->Fill2DRect(zov::core::rect<float>(cx - half - 4.f, kTop - 4.f, cx + half + 4.f, bottom + 4.f),
	              0xFFF4EFE6, 0.f, false);
	g->Fill2DRect(zov::core::rect<float>(cx - half, kTop, cx + half, bottom), 0xFF2B2833, 0.f, false);
	font->SetFontColor(0xFFFFFF00);
	for (int i = 0; i < 2; ++i)
		font->DrawText(lines[i].c_str(), int(cx), int(kTop + 16.f + kRow * float(i)), FONT_ALIGN_CENTER);
	font->SetFontColor(oldColour);
	font->SetScale(oldScale);
}

void GSSummary::Exit()
{
	DeleteSprites();
	Game::ReleaseAllResource();
}
