#pragma once
// The game's damage model, read once per level from the Lua table
// "weapon_damage_table": what each hero weapon takes off an enemy by the
// enemy's tag, what each enemy attack takes off a hero (scaled by the
// difficulty), and the gun beam's size.
class CAttackable;

// Against enemies: the hero weapon; against a hero: the enemy attack (0-50).
using WP_ATTACK_TYPE = int;

enum
{
	WP_WHIP = 0,
	WP_SHOOT = 1,
	WP_PLASMA = 2,
	WP_DASH = 3,
	WORM_ATTACK_NUM = 4,
	WORM_ATTACK_COLUMNS = 16,
	ACTOR_ATTACK_NUM = 51,
};

class IActorLevel;

class CDamageTable final
{
public:
	// Every table from the running script; all zero while no script runs.
	void ReadFromScript();
	// The level's table; an empty one (all zero) without a level.
	static const CDamageTable& Of(const IActorLevel* level);

	// Damage of an attack kind on the target, by the target's tag.
	unsigned short Damage(WP_ATTACK_TYPE kind, CAttackable* target) const;
	// The factor of difficulty i (0-3; another reads as 0).
	float Difficulty(int i) const;
	float EnemyMultiple() const { return m_enemyMultiple; }
	// The gun beam's length (world units) and half width.
	int ShootWidth() const { return m_shootW; }
	int ShootHeight() const { return m_shootH; }

private:
	unsigned short m_heroWeapon[WORM_ATTACK_NUM][WORM_ATTACK_COLUMNS] = {};
	unsigned short m_enemyAttack[ACTOR_ATTACK_NUM + 1] = {};
	float m_difficulty[4] = {};
	int m_heroMultiple = 0;
	float m_enemyMultiple = 0.f;
	int m_shootH = 0;
	int m_shootW = 0;
};
