/*
 * Gathers figures on one level at a time and appends them to the report as a line of text. Frame
 * drives it: when the level id differs from the one being measured, it has Finish write out the
 * old level and Start reset the counters for the new one. After that each frame updates health,
 * lives and the current run of frames with nothing in view. The destructor calls Finish as well,
 * since no further level change comes to flush the last one. A negative level id means there is
 * nothing to report.
 */
#include "LevelWatch.h"

#include "AI/Common/CCheckPoint.h"
#include "AI/Common/CLucencyWall.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WormBase.h"
#include "Game/CLevelTable.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/LevelData/PhysicsMap.h"
#include "GameState/GSLevel.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace route
{
namespace
{
std::string ClassName(const CActor& actor)
{
	int status = 0;
	// The demangled name is a malloc'd buffer, so free is its deleter; the returned string copies
	// it first.
	std::unique_ptr<char, void (*)(void*)> name(
	    abi::__cxa_demangle(typeid(actor).name(), nullptr, nullptr, &status), std::free);
	return status == 0 && name ? name.get() : typeid(actor).name();
}

// Drops every @ from the name, as the result serves as folder and file name in Start; null gives
// an empty string.
std::string Narrow(const wchar_t* wide)
{
	std::string out;
	for (; wide && *wide; ++wide)
		if (*wide != L'@')
			out += static_cast<char>(*wide);
	return out;
}

const char* kDifficulties[] = {"easy", "normal", "hard", "original"};
constexpr int kStretch = 512;
} // namespace

LevelWatch::LevelWatch(std::filesystem::path dataDir, std::filesystem::path report, int difficulty)
    : m_dataDir(std::move(dataDir)), m_report(std::move(report)), m_difficulty(difficulty)
{
}

LevelWatch::~LevelWatch()
{
	Finish();
}

void LevelWatch::Start(const GSLevel& level)
{
	m_levelId = level.GetLevelId();
	m_name = Narrow(CLevelTable::GetLevelName(m_levelId));
	m_frames = m_emptyRun = m_longestEmpty = 0;
	m_won = false;
	m_placed.clear();
	m_lostByStretch.clear();
	// Counted once as measuring starts, so actors added later are not in the tally.
	for (const CActor* actor : level.GetAllActors())
		if (!dynamic_cast<const CWormBase*>(actor))
			++m_placed[ClassName(*actor)];
	m_hurtAreas.clear();
	std::ifstream file(m_dataDir / "levels" / m_name / (m_name + ".phy"), std::ios::binary);
	const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
	PhysicsMap map;
	std::string reason;
	if (!bytes.empty() && map.Read(bytes.data(), bytes.size(), PhysicsMap::Reader::Level, reason))
		for (const PhysicsMapObject& object : map.objects)
		{
			if (object.header.size() < 3 || object.header[1] == 0 || !(object.header[2] & GroundKind::Hurt) ||
			    object.points.empty())
				continue;
			// Starts inside out so that the first point sets all four sides; the check for empty
			// points above keeps such a box from being stored.
			Box box{1e9f, 1e9f, -1e9f, -1e9f};
			for (const PhysicsMapPoint& p : object.points)
			{
				box.left = std::min(box.left, float(p.x));
				box.right = std::max(box.right, float(p.x));
				box.top = std::min(box.top, float(p.y));
				box.bottom = std::max(box.bottom, float(p.y));
			}
			m_hurtAreas.push_back(box);
		}
}

bool LevelWatch::AnythingInView(const GSLevel& level) const
{
	const auto view = level.GetCameraRect();
	auto inView = [&](float left, float top, float right, float bottom)
	{
		// Boxes that only touch the edge of the view count as in it.
		return right >= view.UpperLeftCorner.X && left <= view.LowerRightCorner.X &&
		       bottom >= view.UpperLeftCorner.Y && top <= view.LowerRightCorner.Y;
	};
	for (const Box& b : m_hurtAreas)
		if (inView(b.left, b.top, b.right, b.bottom))
			return true;
	for (CActor* actor : level.GetAllActors())
	{
		if (!actor->m_bActive || actor->m_bFinished || dynamic_cast<const CWormBase*>(actor) ||
		    dynamic_cast<const CCheckPoint*>(actor) || dynamic_cast<const CLucencyWall*>(actor))
			continue;
		// Only actors with a kill score are dropped when dead; others still count.
		if (actor->m_nKillScore > 0 && actor->IsDead())
			continue;
		const float x = actor->GetX(), y = actor->GetY();
		if (inView(x - 16.f, y - 16.f, x + 16.f, y + 16.f))
			return true;
	}
	return false;
}

void LevelWatch::Frame(const GSLevel* level, const CWorm* hero)
{
	if (!level || !level->IsLoadingEnded())
		return;
	if (level->GetLevelId() != m_levelId)
	{
		Finish();
		Start(*level);
	}
	if (hero)
	{
		// On a level's first counted frame m_hp may still hold the previous level's value, so no
		// loss is taken. Falling from 100 to 80 at x 1300 adds 20 to stretch 2, which is x 1024 to
		// 1536.
		if (m_frames > 0 && hero->GetHP() < m_hp)
			m_lostByStretch[int(hero->GetX()) / kStretch] += m_hp - hero->GetHP();
		m_hp = hero->GetHP();
		m_maxHp = const_cast<CWorm*>(hero)->GetMaxHP();
		m_lives = hero->GetLives();
		if (m_frames == 0)
			m_startLives = m_lives;
	}
	if (level->IsEnded())
	{
		// A win is kept once seen, and frames after the end are not counted.
		m_won = m_won || level->IsWon();
		return;
	}
	++m_frames;
	if (AnythingInView(*level))
	{
		m_emptyRun = 0;
		return;
	}
	// The old value is tested, so x is noted on the run's first frame only.
	if (m_emptyRun++ == 0)
		m_emptyFromX = hero ? hero->GetX() : 0.f;
	if (m_emptyRun > m_longestEmpty)
	{
		m_longestEmpty = m_emptyRun;
		m_longestFromX = m_emptyFromX;
		m_longestToX = hero ? hero->GetX() : 0.f;
	}
}

void LevelWatch::Finish()
{
	if (m_levelId < 0 || m_frames == 0)
		return;
	std::FILE* out = std::fopen(m_report.c_str(), "a");
	if (!out)
		return;
	// The percentage is whole-number division, 2 of 3 giving 66, and is 0 when the maximum is 0.
	// Seconds take 16 ms a frame: 250 frames print as 4.0 s.
	std::fprintf(out,
	             "%s %s: %d frames, %s, hp %d/%d (%d%%), lives %d of %d, longest with nothing in view %d "
	             "frames (%.1f s, x %.0f to %.0f); placed:",
	             m_name.c_str(), kDifficulties[std::clamp(m_difficulty, 0, 3)], m_frames,
	             m_won ? "won" : "not won", m_hp, m_maxHp, m_maxHp > 0 ? 100 * m_hp / m_maxHp : 0, m_lives,
	             m_startLives, m_longestEmpty, m_longestEmpty * 0.016, m_longestFromX, m_longestToX);
	for (const auto& [name, count] : m_placed)
		std::fprintf(out, " %s %d", name.c_str(), count);
	// Where pickups may be asked for: the three stretches that cost most.
	std::vector<std::pair<int, int>> lost(m_lostByStretch.begin(), m_lostByStretch.end());
	std::sort(lost.begin(), lost.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
	if (!lost.empty())
		std::fprintf(out, "; most health lost:");
	for (size_t i = 0; i < lost.size() && i < 3; ++i)
		std::fprintf(out, " x %d-%d %d", lost[i].first * kStretch, (lost[i].first + 1) * kStretch,
		             lost[i].second);
	std::fprintf(out, "\n");
	std::fclose(out);
	// Makes a second Finish do nothing, so a level is not written twice.
	m_levelId = -1;
}
} // namespace route
