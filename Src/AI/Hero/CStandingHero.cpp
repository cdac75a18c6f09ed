/*
 * Gives a placed hero 100 hit points and his class's sprite bank; loading fails when the class has
 * no bank.
 */
#include "AI/Hero/CStandingHero.h"

#include "Game/Level/SpriteBankTable.h"

bool CStandingHero::Init(const short* record)
{
	ReadParams(record);
	m_nMaxHP = 100;
	m_nHP = m_nMaxHP;
	return true;
}

bool CStandingHero::LoadRes()
{
	const char* bank = SpriteBankTable::GetFileName(SpriteBankTable::GetSpriteID(m_nClassID));
	if (!bank || !Load(bank, true))
		return false;
	m_nStartAnimID = -1;
	m_nStartFrameID = 0;
	SetCurrentFrameID(0);
	return true;
}
