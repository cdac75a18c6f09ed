/*
 * Holds a level's pickups and hands them to the heroes who touch them. Placed pickups sit in a
 * list addressed by index, dynamic ones in a map addressed by handle, and both kinds share one
 * sprite per drawn type, loaded by Init. Update animates the sprites, gathers pointers to all
 * records and lets CheckPlayers pass each hit to BonusAction, which rewards the hero and switches
 * the record off. Reset switches the placed ones back on and discards the dynamic ones. Edit mode
 * adds selecting, dragging and deleting.
 */
#include "AI/Common/BonusManager.h"

#include "AI/Common/IPickupTaker.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/Actor.h"
#include "AI/Framework/IActorLevel.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/Mouse.h"
#include "Common/ShellGlobals.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/Root.h"
#include "Utility/AnimObject2D.h"
#include "generated/SoundIds.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Both tables are indexed by bonus type and must keep the enum's order. A score of 0 or a null
// sound means none is given.
constexpr int kScores[BONUS_KIND_NUM] = {20, 1000, 1000, 50, 300, 0, 0, 0, 0};
constexpr const char* kSounds[BONUS_KIND_NUM] = {SoundId::ATOM,    SoundId::DOGGIE,  SoundId::DOGGIE,
                                                 SoundId::YIPPEE2, SoundId::PLASMA1, nullptr,
                                                 nullptr,          nullptr,          nullptr};

// Relies on these types being consecutive in the enum.
bool StaysWhenTouched(int type)
{
	return type >= BONUS_STAR && type <= BONUS_ELECT_HOOT;
}

// Falls back to the origin when there is no camera.
zov::core::vector2df CameraCentre(IActorLevel* level)
{
	if (!level || !level->HasCamera())
		return {};
	const zov::core::rect<float> r = level->GetCameraRect();
	return {(r.UpperLeftCorner.X + r.LowerRightCorner.X) * 0.5f,
	        (r.UpperLeftCorner.Y + r.LowerRightCorner.Y) * 0.5f};
}
} // namespace

BonusManager::BonusManager() = default;

BonusManager::~BonusManager()
{
	Release();
}

// Stops at the first sprite that fails to load; those already loaded stay until Release.
bool BonusManager::Init()
{
	for (int k = 0; k < BONUS_KIND_NUM; ++k)
	{
		auto sprite = std::make_unique<AnimObject2D>();
		if (!sprite->Load(kBankName, true))
			return false;
		sprite->SetAnimation(m_nAnimIDs[k], -1, true);
		sprite->m_bAnimating = sprite->m_bVisible = true;
		// The box is measured once, so collisions do not follow the animation.
		const CelRect box = sprite->GetCelbankPtr()->GetAnimFrameBoundingRect(m_nAnimIDs[k], 0, 0);
		m_colBoxes[k] = {box.left, box.top, box.right, box.bottom};
		m_pSprites[k] = std::move(sprite);
	}
	m_bEditMode = false;
	return true;
}

void BonusManager::Release()
{
	for (auto& sprite : m_pSprites)
		sprite.reset();
	m_Bonuses.clear();
}

void BonusManager::Reset()
{
	for (stBonus& b : m_Bonuses)
		b.bActive = 1;
	m_DynamicBonuses.clear();
}

// The returned index holds only until an earlier entry is deleted, which moves the later ones
// down.
int BonusManager::Add(const stBonus& bonus)
{
	m_Bonuses.push_back(bonus);
	return int(m_Bonuses.size()) - 1;
}

void BonusManager::Del(int index)
{
	if (index >= 0 && index < int(m_Bonuses.size()))
		m_Bonuses.erase(m_Bonuses.begin() + index);
}

// Gives the first match by type and position, so two identical records yield the same index.
int BonusManager::Find(const stBonus& bonus) const
{
	for (std::size_t i = 0; i < m_Bonuses.size(); ++i)
		if (m_Bonuses[i].nType == bonus.nType && m_Bonuses[i].nX == bonus.nX && m_Bonuses[i].nY == bonus.nY)
			return int(i);
	return -1;
}

// Ignores bActive, so the editor can also pick a pickup that has been collected.
int BonusManager::Find(int x, int y) const
{
	for (std::size_t i = 0; i < m_Bonuses.size(); ++i)
		if (IsDrawnKind(m_Bonuses[i].nType) && GetColBoxInWorld(m_Bonuses[i]).isPointInside({x, y}))
			return int(i);
	return -1;
}

// Handles count upward and are not reused after a release, so an old one finds nothing rather than
// a different pickup.
int BonusManager::AddDynamicBonus(const stBonus& bonus)
{
	const int handle = m_nNextHandle++;
	m_DynamicBonuses.emplace(handle, bonus);
	return handle;
}

stBonus* BonusManager::GetDynamicBonus(int handle)
{
	const auto it = m_DynamicBonuses.find(handle);
	return it == m_DynamicBonuses.end() ? nullptr : &it->second;
}

void BonusManager::ReleaseDynamicBonus(int handle)
{
	m_DynamicBonuses.erase(handle);
}

zov::core::rect<int> BonusManager::GetColBoxInWorld(const stBonus& bonus) const
{
	if (!IsDrawnKind(bonus.nType))
		return {};
	zov::core::rect<int> box = m_colBoxes[bonus.nType];
	box += zov::core::vector2d<int>(bonus.nX, bonus.nY);
	return box;
}

bool BonusManager::IsNearCentre(const stBonus& bonus, const zov::core::vector2df& centre)
{
	return std::abs(int(float(bonus.nX) - centre.X)) <= SCREEN_WIDTH + 300 &&
	       std::abs(int(float(bonus.nY) - centre.Y)) <= SCREEN_HEIGHT + 300;
}

void BonusManager::Update(float ms)
{
	for (auto& sprite : m_pSprites)
		if (sprite)
			sprite->Update(ms);
	const zov::core::vector2df centre = CameraCentre(m_pLevel);
	// These pointers lead into the two containers, so nothing called from CheckPlayers may add or
	// erase a bonus. Placed ones go in first, which lets an index at or above staticCount mean a
	// dynamic one.
	std::vector<stBonus*> records;
	records.reserve(m_Bonuses.size() + m_DynamicBonuses.size());
	for (stBonus& b : m_Bonuses)
		records.push_back(&b);
	for (auto& [handle, b] : m_DynamicBonuses)
		records.push_back(&b);
	CheckPlayers(records, centre);
	if (m_bEditMode)
		UpdateEditor(centre);
}

void BonusManager::CheckPlayers(std::vector<stBonus*>& records, const zov::core::vector2df& centre)
{
	IActorLevel* level = m_pLevel;
	if (!level)
		return;
	const std::size_t staticCount = m_Bonuses.size();
	for (int p = 0; p < level->GetMainPlayerCount(); ++p)
	{
		// Only the platform hero takes pickups.
		CActor* actor = level->GetMainPlayerActor(p);
		auto* hero = dynamic_cast<IPickupTaker*>(actor);
		if (!hero)
			continue;
		zov::core::rect<int> box = actor->GetActorColBoxInWorld();
		// Trims a fifth from each side, so a hero has to overlap a pickup clearly: a box 50 wide
		// keeps its middle 30. Integer division leaves sizes below 5 untrimmed.
		const int w5 = box.getWidth() / 5, h5 = box.getHeight() / 5;
		box = {box.UpperLeftCorner.X + w5, box.UpperLeftCorner.Y + h5, box.LowerRightCorner.X - w5,
		       box.LowerRightCorner.Y - h5};
		for (std::size_t i = 0; i < records.size(); ++i)
		{
			stBonus& b = *records[i];
			// Kinds without a sprite have no box: never collected.
			if (!b.bActive || !IsDrawnKind(b.nType) || !IsNearCentre(b, centre))
				continue;
			if (box.isRectCollided(GetColBoxInWorld(b)))
				BonusAction(b, hero, i >= staticCount);
		}
	}
}

// Types that stay when touched return before any reward and remain active.
void BonusManager::BonusAction(stBonus& bonus, IPickupTaker* hero, bool dynamic)
{
	if (!hero || StaysWhenTouched(bonus.nType))
		return;
	const int player = hero->GetPickupPlayer();
	switch (bonus.nType)
	{
	case BONUS_HP_SMALL:
		hero->TakeHeal(40);
		CAchievements::AddAtomCounter(player);
		break;
	case BONUS_HP_FULL:
		hero->TakeFullHeal();
		break;
	case BONUS_LIFE:
		hero->TakeLife();
		// The achievement identifies a life by its index in the placed list, which a dynamic one
		// does not have.
		if (!dynamic)
			CAchievements::AddCurLevel1upCollected_Achievement(player, Find(bonus));
		break;
	case BONUS_BULLET:
		hero->TakeGunRefill();
		break;
	case BONUS_ION:
		hero->TakePlasmaShot();
		break;
	default:
		break;
	}
	if (IsDrawnKind(bonus.nType))
	{
		if (kScores[bonus.nType] > 0)
			CAchievements::AddBonusScores_Achievement(player, kScores[bonus.nType]);
		if (const char* sound = kSounds[bonus.nType])
		{
			const bool exclusive = bonus.nType != BONUS_HP_SMALL;
			hero->PlayPickupSound(sound, exclusive);
		}
		const zov::core::rect<int> box = GetColBoxInWorld(bonus);
		if (IActorLevel* level = m_pLevel)
			level->PlayEffect(CEffect::EFFECT_BONUS, float(box.getCenter().X), float(box.getCenter().Y));
	}
	// Switched off rather than erased: the gathered pointers stay valid, a second hero cannot take
	// it again, and Reset can bring a placed one back.
	bonus.bActive = 0;
}

void BonusManager::UpdateEditor(const zov::core::vector2df& centre)
{
	// The editor's pointer and its delete key.
	Root* root = Root::msSingleton;
	auto* mouse = root ? static_cast<Mouse*>(root->GetMouse()) : nullptr;
	const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys();
	if (!mouse)
		return;
	// Screen to world: a cursor in the middle of the logical screen lands on the camera centre.
	const int px = mouse->GetCursorX() + int(centre.X - LOGIC_SCREEN_WIDTH / 2);
	const int py = mouse->GetCursorY() + int(centre.Y - LOGIC_SCREEN_HEIGHT / 2);
	// State 0 selects whatever lies under the pointer and state 1 drags it. Find searches only the
	// placed list, so dynamic pickups cannot be moved or deleted here.
	if (m_nEditDragState == 0)
	{
		m_nEditSelected = Find(px, py);
		if (m_nEditSelected >= 0 && mouse->IsButtonDown(0))
			m_nEditDragState = 1;
		else if (m_nEditSelected >= 0 && keys && keys->WasKeyPressed(kEditDeleteKey))
		{
			Del(m_nEditSelected);
			// After the deletion the old index would name the following bonus.
			m_nEditSelected = -1;
		}
		return;
	}
	// The bonus's own position jumps to the pointer; the offset at which it was grabbed is not
	// kept.
	if (m_nEditSelected >= 0 && m_nEditSelected < int(m_Bonuses.size()))
	{
		m_Bonuses[m_nEditSelected].nX = px;
		m_Bonuses[m_nEditSelected].nY = py;
	}
	if (mouse->IsButtonUp(0))
		m_nEditDragState = 0;
}

void BonusManager::Draw()
{
	const zov::core::vector2df centre = CameraCentre(m_pLevel);
	auto draw = [&](const stBonus& b)
	{
		if (!b.bActive || !IsDrawnKind(b.nType) || !IsNearCentre(b, centre) || !m_pSprites[b.nType])
			return;
		// The one sprite of a type is moved to each bonus in turn, so all of that type show the
		// same frame.
		AnimObject2D& sprite = *m_pSprites[b.nType];
		sprite.m_fPosX = float(b.nX);
		sprite.m_fPosY = float(b.nY);
		sprite.m_fPosZ = 0.f;
		sprite.Draw();
	};
	if (m_bEditMode && m_nEditSelected >= 0)
		DrawEditSelection(centre);
	for (const stBonus& b : m_Bonuses)
		draw(b);
	for (const auto& [handle, b] : m_DynamicBonuses)
		draw(b);
}

const stBonus* BonusManager::GetEditSelection() const
{
	if (!m_bEditMode || m_nEditSelected < 0)
		return nullptr;
	// The index runs across the static list and then the dynamic one.
	const std::size_t index = std::size_t(m_nEditSelected);
	if (index < m_Bonuses.size())
		return &m_Bonuses[index];
	// With 3 placed bonuses, index 4 gives 4 - 3 = 1, the second dynamic one. The check above
	// ensures the unsigned subtraction cannot wrap.
	if (index - m_Bonuses.size() >= m_DynamicBonuses.size())
		return nullptr;
	return &std::next(m_DynamicBonuses.begin(), std::ptrdiff_t(index - m_Bonuses.size()))->second;
}

void BonusManager::DrawEditSelection(const zov::core::vector2df& centre) const
{
	const stBonus* selected = GetEditSelection();
	zov::video::IVideoDriver* driver = Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
	if (!selected || !driver)
		return;
	// The reverse of the editor's pointer conversion: subtracting this offset turns the world box
	// into screen coordinates.
	const zov::core::vector2d<int> offset(int(centre.X - GetLogicScreenWidth() / 2),
	                                      int(centre.Y - GetLogicScreenHeight() / 2));
	driver->draw2DRectangle(kEditSelectionColour, GetColBoxInWorld(*selected) - offset, nullptr);
}
