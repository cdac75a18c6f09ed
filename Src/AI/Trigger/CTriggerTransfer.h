#pragma once
// A teleporter: once the players in the game have stood still enough in it
// (waiting, running or crouching) for its time, it hands itself to every
// hero, whose transfer state takes them to the destination. With its
// any-hero option one such player in it is enough. One to another level
// counts only once the level's set pieces are passed.
#include "AI/Trigger/Trigger.h"

class CTriggerTransfer final : public CTrigger
{
public:
	explicit CTriggerTransfer(const zov::core::rect<int>& rect);

	void Update() override;
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;
	// Switching it on starts the count over.
	void SetActive(bool active) override;

	int GetDestLevel() const { return m_nDestLevelID; }
	void SetDestLevel(int level) { m_nDestLevelID = level; }
	int GetDestX() const { return m_nDestX; }
	int GetDestY() const { return m_nDestY; }
	void SetDest(int x, int y)
	{
		m_nDestX = x;
		m_nDestY = y;
	}
	// One player standing in it counts, not all of them.
	void SetAnyHero(bool any) { m_bAnyHero = any; }
	bool IsAnyHero() const { return m_bAnyHero; }
	int GetTime() const { return m_nTime; }
	void SetTime(int ms) { m_nTime = ms; }

private:
	// Index of the destination level in the level table.
	int m_nDestLevelID = 0;
	// How long the players must stand in it, ms.
	int m_nTime = 1000;
	int m_nDestX = -1;
	int m_nDestY = -1;
	// How long they have stood in it so far, ms.
	unsigned m_nElapsed = 0;
	bool m_bAnyHero = false;
};
