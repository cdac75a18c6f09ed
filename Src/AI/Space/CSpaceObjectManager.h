#pragma once
// The race manager (class id 34): turns the level's rock, bubble, ball and
// shield records into a course sorted by distance, pools at most 60 objects
// and 40 rings a player and hands them out along the course as they are
// passed; it fixes the race's length from the farthest record, keeps both
// players' courses in step when a shared placement is hit and keeps the race
// HUD. On easy it lines the tube's walls with rocks of its own, where the
// rival is slower: the easier race is won by steering, not by leaning.
#include "AI/Framework/CLevelActor.h"
#include "AI/Space/CSpaceRaceTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <memory>
#include <vector>

class CSpaceObject;
class CSpaceRing;
class CSpaceHUDObject;

class CSpaceObjectManager final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CSpaceObjectManager;
	static constexpr int kMaxObjects = 60;
	static constexpr int kMaxRings = 40;
	static constexpr int kPlayers = 2;
	// Rings lie this far apart during the race, and in the finale.
	static constexpr float kRingSpacing = -1000.f;
	static constexpr float kFinaleSpacing = -200.f;

	struct SpaceObjProperty
	{
		int nClassID = 0;
		float fAngle = 0.f;
		float fDistance = 0.f;
		bool bTaken = false;
	};

	CSpaceObjectManager();
	~CSpaceObjectManager() override;

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Init;
	using CLevelActor::Update;

	void Draw() override {}
	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	bool CheckActivate(float, float) override { return !m_bActive; }
	bool CheckInActivate(float, float) override { return false; }
	void RefreshLua() override;
	bool Init() override;
	bool Release() override;

	// The loader's calls for records of classes 16..19 and 23: the new pooled
	// actor, or null when the pool is full (the placement is kept all the same).
	CSpaceObject* AddSpaceObject(const short* record);
	CSpaceRing* AddSpaceRing(const short* record);
	void SetSpaceObjCollided(float distance, float angle);
	void SetRingsInvisible(int player);
	CSpaceHUDObject* GetHud() const { return m_pHud.get(); }
	const std::vector<SpaceObjProperty>& GetProperties() const { return m_Properties; }
	int GetObjectCount() const { return m_nSpaceObjectCount; }
	int GetRingCount(int player) const { return m_nRingCount[player]; }
	CSpaceObject* GetObject(int i) const { return m_pSpaceObjects[i]; }
	CSpaceRing* GetRing(int n, int player) const { return m_pSpaceRings[n][player]; }
	// The finish line (x10 along the race): the farthest record plus the
	// tuning's last stretch, the tuning's own length before any record.
	float GetWholeDistance() const { return m_fWholeDistance; }
	const CSpaceRaceTuning& Tuning() const { return m_Tuning; }
	// The main player whose view is being drawn.
	int GetViewIndex() const { return m_nViewIndex; }
	void SetViewIndex(int i) { m_nViewIndex = i; }
	// Stars start their animations 40 ms apart in the order they wake: the
	// waking star's turn.
	int TakeStarTurn() { return m_nStarTurns++; }

private:
	friend class CSpaceObjectManagerTestPeer;

	std::array<CSpaceObject*, kMaxObjects> m_pSpaceObjects{};
	std::array<int, kPlayers> m_nNextObjectSlot{};
	int m_nSpaceObjectCount = 0;
	std::array<std::array<CSpaceRing*, kPlayers>, kMaxRings> m_pSpaceRings{};
	std::array<int, kPlayers> m_nNextRingIndex{};
	std::array<int, kPlayers> m_nRingCount{};
	std::vector<SpaceObjProperty> m_Properties;
	std::array<int, kPlayers> m_nNextProperty{};
	std::array<float, kPlayers> m_fNextRingDistance{};
	std::array<float, kPlayers> m_fRingSpacing{};
	std::array<bool, kPlayers> m_bObjectsFinished{};
	float m_fFarthestDistance = 0.f;

	bool m_bWallRocksLaid = false;

	void LayWallRocks();
	void ManageSpaceObjects();
	void ManageSpaceRings();
	int PlayerCount() const;

	std::unique_ptr<CSpaceHUDObject> m_pHud;
	CSpaceRaceTuning m_Tuning;
	float m_fWholeDistance = 0.f;
	int m_nViewIndex = 0;
	int m_nStarTurns = 0;
};
