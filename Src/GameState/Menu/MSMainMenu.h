#pragma once
// The main page of the main menu: new game and settings, with the catalog
// button and the info button beside them.
#include "GameState/Menu/CMenuState.h"

class MSMainMenu : public CMenuState
{
public:
	static const char* m_szClassName;
	enum ItemId
	{
		ITEM_NEW_GAME = 0,
		ITEM_SETTINGS = 2,
	};
	static constexpr int ITEM_COUNT = 2;

	const char* GetClassName() const override { return m_szClassName; }
	~MSMainMenu() override = default;

	void DoAction(int id, int flags) override;
	void Enter(bool resumed) override;
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;

	// The frame of the catalog button: lit while held, else by language.
	static int CatalogButtonFrame();
	// Where the catalog button is painted and where it lights and answers: its
	// frames' bounds in touch points (inclusive), the same for every language.
	static constexpr int CATALOG_PAINT_X = 942, CATALOG_PAINT_Y = 573;
	static constexpr int CATALOG_LEFT = 361, CATALOG_TOP = 253, CATALOG_RIGHT = 442, CATALOG_BOTTOM = 304;
	static bool CatalogButtonTouched();

	// The new game starts at the end of the update that chose it.
	bool m_bNewGamePending = false;
};

// Set when the catalog closes, cleared by the next touch that begins.
extern bool g_justQuitFromQPM;
// Pages that run only inside an online game; never set in this game.
extern bool g_bInOnlineGame;
