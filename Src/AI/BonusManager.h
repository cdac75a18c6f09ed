#pragma once
// The level's pickups as the pickup file lists them. Until the pickup classes
// exist it only keeps them: nothing is drawn or collected.
#include "Game/LevelFiles/BonusFile.h"

#include <vector>

class BonusManager
{
public:
	void Add(const BonusFile::Pickup& pickup) { m_pickups.push_back(pickup); }
	const std::vector<BonusFile::Pickup>& GetPickups() const { return m_pickups; }
	void Update(float) {}
	void Draw() {}
	void Reset() {}

private:
	std::vector<BonusFile::Pickup> m_pickups;
};
