/*
 * Resets, kills and revives a hero and guards its four ammunition slots against bad indices.
 */
#include "AI/CWorm.h"

void CWorm::Reset()
{
	// Lives and ammunition are not refilled here.
	CPlaceholderActor::Reset();
	m_hp = kMaxHP;
	m_dieAnimNeeded = false;
}

void CWorm::Kill()
{
	m_hp = 0;
	m_dieAnimNeeded = true;
	Remove();
}

void CWorm::Rebirth()
{
	Reset();
}

int CWorm::GetAmmo(int weapon) const
{
	return weapon >= 0 && weapon < 4 ? m_ammo[weapon] : 0;
}

void CWorm::SetAmmo(int weapon, int ammo)
{
	if (weapon >= 0 && weapon < 4)
		m_ammo[weapon] = ammo;
}
