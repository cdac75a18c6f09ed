#pragma once
// What can be hit: an attacker records its attack on the target, whose
// states read the record in their next step.
#include "AI/Framework/Typeable.h"
#include "core/rect.h"
#include "core/vector2d.h"

class CActor;

struct AttackerInfo
{
	CActor* pAttacker = nullptr;
	int nDamage = 0;
	// A WP_ATTACK_TYPE; -1 none.
	int nAttackType = -1;
};

class CAttackable : public virtual Typeable
{
public:
	~CAttackable() override = default;
	virtual zov::core::rect<int> GetActorColBoxInWorld() = 0;
	virtual zov::core::vector2df GetWorldPos() const = 0;
	virtual void AddAttacker(const AttackerInfo& info) = 0;
	virtual void AddAttacker(CActor* attacker, int damage, int attackType) = 0;
};
