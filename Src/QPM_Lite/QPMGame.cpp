#include "QPM_Lite/QPMGame.h"

#include <cstdlib>

QPMGame::QPMGame()
{
	// Until the configuration sets them, a record sorts somewhere at random.
	for (int& p : m_config.priority)
		p = std::rand() % 10;
}

void QPMGame::SetConfig(const QPMGameConfig& config)
{
	m_config = config;
	m_newPrice = false;
}

int QPMGame::GetPriority(int index) const
{
	if (!m_packAvailable || index < 0 || index > 3)
		return 0;
	return m_config.priority[size_t(index)];
}

bool QPMGame::hasDemo() const
{
	return m_config.demoCode != "XXXX";
}
