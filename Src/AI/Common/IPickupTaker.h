#pragma once
// What a pickup does to the hero who touches it. The bonus manager reaches
// the hero through this alone; the platform hero answers it.
class IPickupTaker
{
public:
	virtual ~IPickupTaker() = default;

	// The player whose achievements the pickup counts for.
	virtual int GetPickupPlayer() const = 0;
	// Healing over the next frames: hp more, or up to full health.
	virtual void TakeHeal(int hp) = 0;
	virtual void TakeFullHeal() = 0;
	virtual void TakeLife() = 0;
	virtual void TakeGunRefill() = 0;
	virtual void TakePlasmaShot() = 0;
	// The pickup's sound from the hero; an exclusive one cuts his others.
	virtual void PlayPickupSound(const char* name, bool exclusive) = 0;

protected:
	IPickupTaker() = default;
	IPickupTaker(const IPickupTaker&) = default;
	IPickupTaker& operator=(const IPickupTaker&) = default;
};
