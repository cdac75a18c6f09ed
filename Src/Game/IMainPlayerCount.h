#pragma once
// The number of main players (heroes) of the running level. The camera's and
// the save data's views of the level both read it; they derive it virtually,
// so a level implementing both answers it once.
class IMainPlayerCount
{
public:
	virtual ~IMainPlayerCount() = default;
	virtual int GetMainPlayerCount() const = 0;
};
