// The hero's answers to the pickups he touches.
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"

#include <algorithm>

int CWorm::GetPickupPlayer() const
{
	return GetPlayerIndex();
}

void CWorm::TakeHeal(int hp)
{
	SetHeal(GetHealPending() + hp);
}

void CWorm::TakeFullHeal()
{
	// Tops up what is already pending by the gap to full: at 30 of 100 HP with 20 pending, the
	// pending heal becomes 90.
	SetHeal(GetHealPending() + GetMaxHP() - GetHP());
}

void CWorm::TakeLife()
{
	SetLives(GetLives() + 1);
}

void CWorm::TakeGunRefill()
{
	RefillGunFromPickup();
}

void CWorm::TakePlasmaShot()
{
	// The max lifts a count below zero to at least 0: -5 becomes 0, while 2 becomes 3.
	SetAmmo(WP_PLASMA, std::max(0, GetAmmo(WP_PLASMA) + 1));
}

void CWorm::PlayPickupSound(const char* name, bool exclusive)
{
	playSound(name, false, exclusive, exclusive, 0);
}
