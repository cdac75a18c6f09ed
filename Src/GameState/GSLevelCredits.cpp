// The level's end credits as its actors see them, beside the level state's own file.
#include "GameState/GSLevel.h"
#include "GameState/Hud/HudShared.h"

bool GSLevel::HaveEndCreditsFinished() const
{
	const CreditsRoll* credits = m_hudShared ? m_hudShared->GetCredits() : nullptr;
	return credits && credits->m_bFinished;
}

void GSLevel::ShowEndCredits()
{
	if (m_hudShared)
		m_hudShared->ShowCredits(true);
}
