#pragma once
// The level's pickups: the static ones of the pickup file (editable in the
// level editor) and the dynamic ones actors drop at run time. Draws them with
// one shared sprite per kind and hands each to the first hero whose inner box
// touches it. Dynamic records are reached through handles that stay valid
// until the record is released or the level resets; a stale handle finds
// nothing.
#include "Common/GameKeys.h"
#include "core/rect.h"
#include "video/SColor.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class AnimObject2D;
class IPickupTaker;
class IActorLevel;

enum EBONUS_TYPE
{
	BONUS_HP_SMALL = 0,
	BONUS_HP_FULL = 1,
	BONUS_LIFE = 2,
	BONUS_BULLET = 3,
	BONUS_ION = 4,
	BONUS_MISSILE = 5,
	BONUS_STAR = 6,
	BONUS_CAMERA_ROOT = 7,
	BONUS_ELECT_HOOT = 8,
	BONUS_KIND_NUM = 9,
};

struct stBonus
{
	int nType = 0;
	int nX = 0;
	int nY = 0;
	int bActive = 1;
};

class BonusManager final
{
public:
	static constexpr const char* kBankName = "data/2d/lv_common/bonus.celpack";
	// Key code that deletes the selected pickup in the editor.
	static constexpr unsigned kEditDeleteKey = EDITOR_KEY_DELETE;

	BonusManager();
	~BonusManager();
	BonusManager(const BonusManager&) = delete;
	BonusManager& operator=(const BonusManager&) = delete;

	// Loads the nine sprites and their boxes; false when the bank fails.
	bool Init();
	void Release();
	void Update(float ms);
	void Draw();
	// Every static pickup back; the dynamic ones gone (their handles go stale).
	void Reset();

	int Add(const stBonus& bonus);
	void Del(int index);
	int Find(const stBonus& bonus) const;
	int Find(int x, int y) const;
	const std::vector<stBonus>& GetBonuses() const { return m_Bonuses; }

	// A handle for the new dynamic record.
	int AddDynamicBonus(const stBonus& bonus);
	// Null once the record is released or the level was reset.
	stBonus* GetDynamicBonus(int handle);
	void ReleaseDynamicBonus(int handle);
	std::size_t GetDynamicBonusCount() const { return m_DynamicBonuses.size(); }

	// A kind's box in the world; empty for kinds outside 0-8 and before the
	// sprites are loaded.
	zov::core::rect<int> GetColBoxInWorld(const stBonus& bonus) const;
	static bool IsDrawnKind(int type) { return type >= 0 && type < BONUS_KIND_NUM; }
	int GetAnimID(int type) const { return IsDrawnKind(type) ? m_nAnimIDs[type] : 0; }
	// What the hero gets for the pickup; the record is then gone (kinds 6-8 stay).
	void BonusAction(stBonus& bonus, IPickupTaker* hero, bool dynamic);

	// The editor's pickup tool: the record under the pointer is shown, dragged
	// and deleted.
	void SetEditMode(bool on) { m_bEditMode = on; }
	// The selected record's index (past the static list, the dynamic ones'),
	// -1 for none; the record the editor highlights, or null.
	int GetEditSelected() const { return m_nEditSelected; }
	void SetEditSelected(int index) { m_nEditSelected = index; }
	const stBonus* GetEditSelection() const;
	// Translucent green.
	static constexpr zov::video::SColor kEditSelectionColour{110, 0, 255, 0};

	// The level whose heroes take the pickups and whose camera shows them.
	void SetLevel(IActorLevel* level) { m_pLevel = level; }

private:
	void CheckPlayers(std::vector<stBonus*>& records, const zov::core::vector2df& centre);
	void UpdateEditor(const zov::core::vector2df& centre);
	void DrawEditSelection(const zov::core::vector2df& centre) const;
	static bool IsNearCentre(const stBonus& bonus, const zov::core::vector2df& centre);

	IActorLevel* m_pLevel = nullptr;
	bool m_bEditMode = false;
	int m_nEditDragState = 0;
	int m_nEditSelected = -1;
	std::vector<stBonus> m_Bonuses;
	std::map<int, stBonus> m_DynamicBonuses;
	int m_nNextHandle = 0;
	std::array<std::unique_ptr<AnimObject2D>, BONUS_KIND_NUM> m_pSprites;
	// Per kind, frame 0's box of its animation relative to the sprite origin.
	std::array<zov::core::rect<int>, BONUS_KIND_NUM> m_colBoxes{};
	const int m_nAnimIDs[BONUS_KIND_NUM] = {1, 2, 0, 3, 4, 5, 11, 13, 13};
};
