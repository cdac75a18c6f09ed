/*
 * Turns script values into damage numbers and looks them up per hit. ReadFromScript fills two
 * tables: hero weapons by target column, with the hero multiple already applied, and enemy attacks
 * by index, unscaled. Damage picks between them by the target's tag and applies difficulty and the
 * enemy multiple only at lookup, so a change of difficulty needs no new read. Values pass through
 * Saturate, so bad script input ends as a number in range plus a message.
 */
#include "AI/Framework/CDamageTable.h"

#include "AI/Framework/Attackable.h"
#include "AI/Framework/IActorLevel.h"
#include "Common/ConfigValue.h"
#include "Common/ShellGlobals.h"
#include "Game/Save/CSaveState.h"
#include "core/zovAssert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Columns of the hero-weapon table by the target's tag.
struct Column
{
	const char* key;
	unsigned tag;
};
// The position here is the column index in the hero-weapon table; column 0 serves every tag not
// listed.
constexpr Column kColumns[WORM_ATTACK_COLUMNS] = {
    {"general", 0},
    {"crow", 0x40000000},
    {"dog", 0x40000001},
    {"garbagetruck", 0x40000009},
    {"centipede", 0x40000010},
    {"maggot", 0x40000014},
    {"shadow", 0x40000018},
    {"queen", 0x40000019},
    {"machine", 0x4000001A},
    {"snowman", 0x4000001F},
    {"dvdtower", 0x40000028},
    {"officework", 0x40000008},
    {"granny", 0x40000030},
    {"organboss", 0x4000001D},
    {"music_cat", 0x40000035},
    {"locust", 0x40000033},
};

// The columns each hero weapon's table sets apart from its "general".
const std::vector<const char*> kRowKeys[3] = {
    {"crow", "dog", "centipede", "maggot", "shadow", "queen", "machine", "granny", "snowman", "dvdtower",
     "organboss", "music_cat", "locust"},
    {"crow", "dog", "centipede", "maggot", "queen", "machine", "granny", "snowman", "organboss", "locust"},
    {"crow", "dog", "garbagetruck", "centipede", "maggot", "queen", "machine", "shadow", "granny", "snowman",
     "officework", "organboss", "locust"},
};
// In the order of the table's first three rows, and parallel to kRowKeys.
const char* const kRowTables[3] = {"whip", "shoot", "plasma"};

// Keys of the enemy attack table by index; null entries stay 0.
const char* const kAttackKeys[ACTOR_ATTACK_NUM] = {
    "doghop",
    "crowattack",
    "general",
    "ground_hurtbox",
    "dogbite",
    "crowpeck",
    "chunk",
    "trump",
    "fish",
    "hook",
    "gorvane",
    "officework",
    "garbage_shake",
    "gate",
    "convey_belt_stuff",
    "fire",
    "shadow",
    "grim_tab",
    "hercules",
    "squirrel",
    nullptr,
    "shitball",
    "organboss_attack",
    "organboss_acid",
    nullptr,
    "longtongue",
    "swarm",
    "electric",
    "machine",
    "tower",
    "egg",
    "chickenbomb",
    "plant",
    "rock_medium",
    "rock_big",
    "dovo",
    "ufo",
    nullptr,
    nullptr,
    nullptr,
    "spider",
    "venom",
    "electbee",
    "granny",
    "granny_silk",
    "granny_needle",
    nullptr,
    nullptr,
    nullptr,
    "locust",
    "space_rock",
};

// A damage that fits the 16-bit tables; an out-of-range value is saturated
// and named on the error output.
unsigned short Saturate(double value, const char* what)
{
	// NaN needs its own test: it fails every comparison and would reach the cast, which is
	// undefined for it.
	if (std::isnan(value) || value < 0.0)
	{
		std::fprintf(stderr, "damage %s: %g is not a damage, 0 used\n", what, value);
		return 0;
	}
	if (value > std::numeric_limits<unsigned short>::max())
	{
		std::fprintf(stderr, "damage %s: %g exceeds 65535, 65535 used\n", what, value);
		return std::numeric_limits<unsigned short>::max();
	}
	// The fraction is cut off, so 12.9 becomes 12.
	return static_cast<unsigned short>(value);
}

// The nested table `sub` of "weapon_damage_table".
lua_tinker::table SubTable(const char* sub)
{
	// Without a script state the table is empty and each field read from it falls back to zero.
	if (!L)
		return {};
	const lua_tinker::table t = lua_tinker_ext::call<lua_tinker::table>(L, "weapon_damage_table");
	return t.get<lua_tinker::table>(sub, lua_tinker::table());
}

template <typename T>
T Field(const lua_tinker::table& t, const char* key)
{
	return t.get<T>(key, T());
}
} // namespace

const CDamageTable& CDamageTable::Of(const IActorLevel* level)
{
	// Callers always get a usable reference: a missing level or table yields this shared default
	// one.
	static const CDamageTable none;
	const CDamageTable* table = level ? level->GetDamageTable() : nullptr;
	return table ? *table : none;
}

float CDamageTable::Difficulty(int i) const
{
	// An index outside 0 to 3 uses the first entry, "easy".
	return i >= 0 && i < 4 ? m_difficulty[i] : m_difficulty[0];
}

unsigned short CDamageTable::Damage(WP_ATTACK_TYPE attackType, CAttackable* target) const
{
	ZOV_ASSERT(target);
	const unsigned tag = target->GetType();
	// Targets with these two tags take the "attackhero" values, and attackType then indexes
	// kAttackKeys; for other targets the same parameter is a hero weapon.
	if (tag == 0x80000008u || tag == 0x80008000u)
	{
		ZOV_ASSERT(0 <= attackType && attackType < ACTOR_ATTACK_NUM);
		const float f = Difficulty(CSaveState::GetDifficulty()) * m_enemyMultiple;
		// Saturated again after scaling: 10 at difficulty 1.5 and multiple 2 gives 30, while 40000
		// doubled is held at 65535.
		return Saturate(static_cast<double>(static_cast<float>(m_enemyAttack[attackType]) * f),
		                kAttackKeys[attackType] ? kAttackKeys[attackType] : "unnamed");
	}
	ZOV_ASSERT(0 <= attackType && attackType < WORM_ATTACK_NUM);
	// Stays 0, the general column, when no tag matches.
	int column = 0;
	for (int c = 1; c < WORM_ATTACK_COLUMNS; ++c)
		if (kColumns[c].tag == tag)
			column = c;
	return m_heroWeapon[attackType][column];
}

void CDamageTable::ReadFromScript()
{
	const lua_tinker::table general = SubTable("general");
	m_shootH = Field<int>(general, "shoot_h");
	// The script gives the width as a share of the screen: 0.5 is half of SCREEN_WIDTH.
	m_shootW = static_cast<int>(Saturate(Field<float>(general, "shoot_w") * SCREEN_WIDTH, "shoot_w"));

	const lua_tinker::table param = SubTable("damageparam");
	// The order must match the difficulty index that Damage passes to Difficulty.
	const char* const names[4] = {"easy", "normal", "hard", "original"};
	for (int i = 0; i < 4; ++i)
		m_difficulty[i] = Field<float>(param, names[i]);
	// Must be read before the weapon rows below, which have it multiplied in.
	m_heroMultiple = Field<int>(param, "hero_multiple");
	m_enemyMultiple = Field<float>(param, "enemy_multiple");

	for (int row = 0; row < 3; ++row)
	{
		const lua_tinker::table t = SubTable(kRowTables[row]);
		const std::string what = std::string(kRowTables[row]) + ".";
		const unsigned short base = Saturate(static_cast<double>(Field<int>(t, "general")) * m_heroMultiple,
		                                     (what + "general").c_str());
		// The general value fills the whole row first, and only the keys in kRowKeys replace it.
		// With general 20 and a multiple of 3, unlisted columns hold 60. A listed key absent from
		// the script gives 0, not the general value.
		std::fill(std::begin(m_heroWeapon[row]), std::end(m_heroWeapon[row]), base);
		for (const char* key : kRowKeys[row])
			for (int c = 1; c < WORM_ATTACK_COLUMNS; ++c)
				if (std::string(kColumns[c].key) == key)
					m_heroWeapon[row][c] = Saturate(static_cast<double>(Field<int>(t, key)) * m_heroMultiple,
					                                (what + key).c_str());
	}
	// A dash has no script table and deals 0 to every column.
	std::fill(std::begin(m_heroWeapon[WP_DASH]), std::end(m_heroWeapon[WP_DASH]), 0);

	const lua_tinker::table hero = SubTable("attackhero");
	// A key missing in the script reads as 0, like an unnamed index.
	for (int i = 0; i < ACTOR_ATTACK_NUM; ++i)
		m_enemyAttack[i] =
		    kAttackKeys[i] ? Saturate(static_cast<double>(Field<int>(hero, kAttackKeys[i])), kAttackKeys[i])
		                   : 0;
}
