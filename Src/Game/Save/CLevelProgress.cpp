/*
 * Keeps each player's checkpoint, rebirth point and hero status in one record, and copies them
 * back onto the live heroes. The three groups work alike: a save fills the player's slot and sets
 * the group's flag, loads do nothing until that flag is set, and a clean clears it. Lists are
 * indexed by player number, so gaps are filled to keep the slots aligned. For checkpoints and
 * rebirth-point loading, player -1 stands for all players.
 */
#include "Game/Save/CLevelProgress.h"

#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "Game/Save/ILevelPlayers.h"
#include "Game/Save/IMainPlayer.h"
#include "core/zovAssert.h"

#include <algorithm>

namespace
{
int GameTime()
{
	Root* root = Root::msSingleton;
	CApplication* app = root ? root->GetApplication() : nullptr;
	// Without a root, application or timer the time is 0, so rebirth points can still be saved.
	return app && app->GetTimer() ? app->GetTimer()->GetCurrentTime() : 0;
}
} // namespace

IMainPlayer* CLevelProgress::Hero(int player) const
{
	return m_pLevelPlayers ? m_pLevelPlayers->GetMainPlayer(player) : nullptr;
}

int CLevelProgress::MainPlayerCount() const
{
	return m_pLevelPlayers ? m_pLevelPlayers->GetMainPlayerCount() : 0;
}

// ---- Checkpoints ----------------------------------------------------------

void CLevelProgress::SaveCheckPoint(int player, const MAINPLAYER_CHECK_POINT* point)
{
	ZOV_ASSERT(player >= 0);
	ZOV_ASSERT(point != nullptr);
	ZOV_ASSERT(point->checkPointID >= 0);
	if (player < 0 || !point)
		return;
	// With several players a checkpoint also becomes the player's rebirth point. This comes before
	// the duplicate test below, so touching the same checkpoint again still refreshes the rebirth
	// time and position.
	if (MainPlayerCount() > 1 && player < MainPlayerCount())
	{
		const MAINPLAYER_REBIRTH_POINT rebirth{GameTime(), point->x, point->y};
		SaveRebirthPoint(player, &rebirth);
	}
	SAVEDATA& r = m_record;
	const auto at = static_cast<std::size_t>(player);
	if (at < r.checkPoints.size())
	{
		MAINPLAYER_CHECK_POINT& entry = r.checkPoints[at];
		if (entry.checkPointID == point->checkPointID)
			return;
		entry = *point;
	}
	else
	{
		// Skipped players get id -1, which LoadCheckPoint treats as empty. Saving for player 2
		// into an empty list leaves slots 0 and 1 at -1.
		r.checkPoints.resize(at, MAINPLAYER_CHECK_POINT{-1, 0.f, 0.f, 0});
		r.checkPoints.push_back(*point);
	}
	r.hasCheckPoint = true;
}

void CLevelProgress::LoadCheckPoint(int player)
{
	const SAVEDATA& r = m_record;
	if (!r.hasCheckPoint)
		return;
	if (player == -1)
	{
		for (int i = 0; i < MainPlayerCount(); ++i)
			LoadCheckPoint(i);
		return;
	}
	if (player < 0 || static_cast<std::size_t>(player) >= r.checkPoints.size())
		return;
	const MAINPLAYER_CHECK_POINT& entry = r.checkPoints[player];
	if (entry.checkPointID < 0)
		return;
	if (IMainPlayer* hero = Hero(player))
		hero->SetPosition(entry.x, entry.y);
}

bool CLevelProgress::IsCheckPointActivated(int id, int player)
{
	const SAVEDATA& r = m_record;
	if (id < 0 || !r.hasCheckPoint)
		return false;
	if (player == -1)
		return std::any_of(r.checkPoints.begin(), r.checkPoints.end(),
		                   [id](const MAINPLAYER_CHECK_POINT& p) { return p.checkPointID == id; });
	return player >= 0 && static_cast<std::size_t>(player) < r.checkPoints.size() &&
	       r.checkPoints[player].checkPointID == id;
}

void CLevelProgress::CleanCheckPointData(int player)
{
	SAVEDATA& r = m_record;
	if (player == -1)
	{
		r.hasCheckPoint = false;
		r.checkPoints.clear();
	}
	else if (player >= 0 && static_cast<std::size_t>(player) < r.checkPoints.size())
	{
		// Only the id is reset; erasing the entry would shift later players into the wrong slots.
		// The flag stays set for the others.
		r.checkPoints[player].checkPointID = -1;
	}
}

// ---- Rebirth points -------------------------------------------------------

void CLevelProgress::SaveRebirthPoint(int player, const MAINPLAYER_REBIRTH_POINT* point)
{
	ZOV_ASSERT(player >= 0);
	ZOV_ASSERT(point != nullptr);
	if (player < 0 || !point)
		return;
	SAVEDATA& r = m_record;
	const auto at = static_cast<std::size_t>(player);
	// Growing the list fills every new slot with this point, so a first save for player 1 gives
	// player 0 the same one.
	if (at < r.rebirthPoints.size())
		r.rebirthPoints[at] = *point;
	else
		r.rebirthPoints.resize(at + 1, *point);
	r.hasRebirthPoint = true;
}

void CLevelProgress::LoadRebirthPoint(int player)
{
	const SAVEDATA& r = m_record;
	if (!r.hasRebirthPoint)
		return;
	if (player == -1)
	{
		for (int i = 0; i < MainPlayerCount(); ++i)
			LoadRebirthPoint(i);
		return;
	}
	if (player < 0 || static_cast<std::size_t>(player) >= r.rebirthPoints.size())
		return;
	if (IMainPlayer* hero = Hero(player))
		hero->SetPosition(r.rebirthPoints[player].x, r.rebirthPoints[player].y);
}

zov::core::vector2df CLevelProgress::GetRebirthPoint(int player)
{
	const SAVEDATA& r = m_record;
	if (!r.hasRebirthPoint || player < 0 || static_cast<std::size_t>(player) >= r.rebirthPoints.size())
		return {};
	return {r.rebirthPoints[player].x, r.rebirthPoints[player].y};
}

int CLevelProgress::GetRebirthPointTime(int player)
{
	const SAVEDATA& r = m_record;
	if (!r.hasRebirthPoint || player < 0 || static_cast<std::size_t>(player) >= r.rebirthPoints.size())
		return 0;
	return r.rebirthPoints[player].time;
}

void CLevelProgress::CleanRebirthPointData()
{
	m_record.hasRebirthPoint = false;
	m_record.rebirthPoints.clear();
}

// ---- Hero status between levels ------------------------------------------

void CLevelProgress::SaveLevelData(bool resetCounter)
{
	SAVEDATA& r = m_record;
	for (int i = 0; i < MainPlayerCount(); ++i)
	{
		IMainPlayer* hero = Hero(i);
		if (!hero)
			continue;
		// Blank entries stand in for lower-numbered players that had no hero, so that index i
		// always belongs to player i.
		while (r.statues.size() <= static_cast<std::size_t>(i))
		{
			MAINPLAYER_STATUE blank;
			blank.playerIndex = static_cast<int>(r.statues.size());
			r.statues.push_back(blank);
		}
		MAINPLAYER_STATUE& s = r.statues[i];
		s.playerIndex = i;
		s.lives = hero->GetLives();
		s.hp = hero->GetHP();
		s.counter = resetCounter ? 0 : hero->GetCounter();
		s.ammo.resize(4);
		for (int w = 0; w < 4; ++w)
			s.ammo[w] = hero->GetAmmo(w);
	}
	r.hasLevelData = true;
}

// Puts saved lives and ammo back, and the counter only on request. Saved HP is not restored; it
// only helps decide whether the hero is dead.
void CLevelProgress::LoadLevelData(bool restoreCounter)
{
	const SAVEDATA& r = m_record;
	if (!r.hasLevelData)
		return;
	for (int i = 0; i < MainPlayerCount() && static_cast<std::size_t>(i) < r.statues.size(); ++i)
	{
		IMainPlayer* hero = Hero(i);
		if (!hero)
			continue;
		const MAINPLAYER_STATUE& s = r.statues[i];
		hero->SetLives(std::max(0, s.lives));
		if (restoreCounter)
			hero->SetCounter(s.counter);
		// Also bounded by the saved list, which is shorter when the entry was never filled from a
		// hero.
		for (int w = 0; w < 4 && static_cast<std::size_t>(w) < s.ammo.size(); ++w)
			hero->SetAmmo(w, std::max(0, s.ammo[w]));
		// Both must be used up: a hero saved with 0 lives but 3 HP is on the last life and stays
		// alive.
		if (s.lives < 1 && s.hp < 1)
			m_pLevelPlayers->KillMainPlayer(i);
	}
}

void CLevelProgress::CleanLevelData()
{
	m_record.hasLevelData = false;
	m_record.statues.clear();
}

// Changes the live hero only; the saved record keeps its values until the next SaveLevelData.
void CLevelProgress::ResetPlayerData(int player)
{
	if (IMainPlayer* hero = Hero(player))
	{
		hero->SetLives(10);
		hero->SetCounter(0);
	}
}
