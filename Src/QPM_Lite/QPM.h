#pragma once
// The catalog controller: one instance while the catalog is open. It reads
// the catalog's identity and configuration, builds the promoted games and
// their lists, drives the downloads, the link requests and the screens, and
// reports when it has closed. Everything runs on the main thread, once a
// frame, from PaintQPM; the network work runs on transfer threads that it polls.
#include "QPM_Lite/QPMAccessCode.h"
#include "QPM_Lite/QPMCoverStrip.h"
#include "QPM_Lite/QPMDevice.h"
#include "QPM_Lite/QPMHttpTransfer.h"
#include "QPM_Lite/QPMIdentity.h"
#include "QPM_Lite/QPMPack.h"
#include "QPM_Lite/QPMScreens.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPMGame;
class QPMLinkGrabber;
class QPMTexture;
class QPMUpdater;

enum QPMState
{
	QPM_STATE_INIT = -1,
	QPM_STATE_NONE = 0,
	QPM_STATE_LOAD = 2,
	QPM_STATE_REBUILD = 3,
	QPM_STATE_WAIT_LINK = 4,
	QPM_STATE_WAIT_CONFIG = 5,
	QPM_STATE_SHOWN = 6,
	QPM_STATE_SCROLL = 7,
	QPM_STATE_OPEN_LINK = 8,
	QPM_STATE_QUIT = 9
};

class QPM
{
public:
	static constexpr int kMaxGames = 100;
	static constexpr double kConfigWaitSeconds = 16.0;

	// What the controller needs from outside; tests give their own.
	struct Environment
	{
		std::function<double()> now; // seconds of the game's frame clock
		QPMServers servers;
		QPMDevice device;
		std::function<bool(const std::string&)> openLink;
		std::function<std::unique_ptr<QPMScreens>()> makeScreens;
		// Tests shorten the transfers' limits.
		std::function<void(QPMUpdater&, QPMLinkGrabber&)> tuneTransfers;
	};

	QPM(int languageIndex, Environment environment);
	~QPM();
	QPM(const QPM&) = delete;
	QPM& operator=(const QPM&) = delete;

	// Runs and paints one frame; true once the controller may be deleted.
	// Without a driver nothing is drawn, but the covers' hit boxes are placed.
	bool PaintQPM(zov::video::IVideoDriver* driver);
	void handleTouch(const QPMTouch& touch);
	// Whether the cover strip is painted under the pages this frame.
	bool MustRender() const;
	// The application became active again / went to the background.
	void ShowNotify();
	void HideNotify();
	void setState(int state);
	int GetState() const { return m_state; }
	// A page's back button: the catalog starts closing, except while a link opens.
	bool RequestQuit();
	// A game's page opens: its screenshots load, its new-price flag and unseen
	// marker go and the badge is recounted; true when its new flag was set
	// (the catalog table must redraw its rows).
	bool OpenGameInformation(QPMGame& game);
	// Opens a link through the redirect server (message index: the failure text).
	void openUrl(const std::string& url, bool showOnly, int messageIndex);
	// Adds a saved pack to the pending ones.
	void Reinit() { ++m_pendingPacks; }
	// Writes the price-state file and sets the new-items badge.
	void savePricesStates();

	// Opens a game's buy or video link (its own or its demo's) with an origin tag;
	// in link-check mode a show-only link is shown in an alert, not opened.
	void OpenGameLink(const QPMGame& game, bool video, bool fullGame, const std::string& category,
	                  bool showOnly);

	const QPMIdentity& Identity() const { return m_identity; }
	const QPMServers& Servers() const { return m_env.servers; }
	const QPMDevice& Device() const { return m_env.device; }
	double Now() const { return m_env.now ? m_env.now() : 0.0; }
	int GetGameCount() const { return m_gameCount; }
	// The configured games in name order.
	const std::vector<QPMGame*>& AllGames() const { return m_sorted; }
	const std::vector<QPMGame*>& WNList() const { return m_wnList; }
	const std::vector<QPMGame*>& BSList() const { return m_bsList; }
	const std::vector<QPMGame*>& FYList() const { return m_fyList; }
	const std::vector<QPMGame*>& CatalogList() const { return m_catalogList; }
	const std::vector<QPMGame*>& AlphabeticalList() const { return m_alphaList; }
	int GetCoverIndex(int cover) const { return m_coverIndex[cover]; }
	// The list, its current index and cover of the page in front (the
	// alphabetical list for pages without covers).
	const std::vector<QPMGame*>& GetGameList() const;
	int GetGameIndex() const;
	int GetCoverList() const;
	bool getCheatState() const { return m_linkCheck; }
	const QPMCoverStrip& Strip() const { return m_strip; }
	// The all-games index of a game is the current one of a cover list.
	bool NeedsScreenshotsForGame(const QPMGame* game) const;
	void FreeScreenshots();
	void LoadScreenshots();
	int NewItemsCount() const { return m_newItems; }
	const std::wstring& MainGameShortTitle() const { return m_mainGameShortTitle; }
	QPMUpdater* Updater() const { return m_updater.get(); }
	QPMLinkGrabber* LinkGrabber() const { return m_grabber.get(); }
	QPMScreens* Screens() const { return m_screens.get(); }
	// The screen images of the "window" file, in its record order.
	const std::vector<std::vector<uint8_t>>& WindowImages() const { return m_windowImages; }

	static QPM* s_qpmInstance;

private:
	void update();
	void Close(const std::string& why);
	bool InitQPMData();
	bool loadWindow();
	void ReadConfig();
	void setPriceUpdatedValues();
	void ReadPackIndex();
	void UnpackDemoFiles();
	void CheckForStatus(QPMGame& game);
	void LoadRes(QPMGame& game);
	void LoadMainShortTitle();
	void MakeLists();
	void Rebuild();
	void Build();
	void UpdateShown();
	void UpdateLink();
	void ApplyDownloads();
	void UpdateScreenshots();
	void LoadGameScreenshots(QPMGame& game);
	void SetUserInteraction(bool enabled);
	void Paint(zov::video::IVideoDriver* driver);
	void PaintBackground(zov::video::IVideoDriver* driver);
	void paintCover(zov::video::IVideoDriver* driver, int i);
	bool IsCoverView() const;
	void InitCoverStartPositions();
	void HandleStripTouch(const QPMTouch& touch);
	bool TapCovers(const QPMTouch& touch);
	std::vector<uint8_t> PackBytes(const QPMGame& game, size_t& offset) const;

	Environment m_env;
	int m_language;
	int m_state = QPM_STATE_NONE;
	int m_previousState = QPM_STATE_NONE;
	int m_frame = 0;
	double m_stateStart = 0;

	QPMIdentity m_identity;
	std::unique_ptr<QPMScreens> m_screens;
	std::unique_ptr<QPMUpdater> m_updater;
	std::unique_ptr<QPMLinkGrabber> m_grabber;
	std::vector<std::vector<uint8_t>> m_windowImages;

	std::vector<std::unique_ptr<QPMGame>> m_games; // record order, 100 records
	std::vector<QPMGame*> m_records;               // the configured ones, record order
	std::vector<QPMGame*> m_sorted;                // the same by name
	int m_gameCount = 0;
	std::vector<QPMGame*> m_wnList, m_bsList, m_fyList, m_catalogList, m_alphaList;
	int m_coverIndex[3] = {};
	std::string m_configPath;
	std::vector<uint8_t> m_textures;
	std::vector<QPMPackIndexEntry> m_packIndex;
	std::wstring m_mainGameShortTitle;

	int m_pendingPacks = 0;
	int m_refreshStatus = 0;
	int m_newItems = 0;
	bool m_linkAllowed = true;
	bool m_linkOpened = false;
	int m_failureMessage = 0;
	bool m_linkCheck = false;
	bool m_interactionOff = false; // the window ignores touches (a link opens, the app is away)
	QPMAccessCode m_accessCode;

	QPMCoverStrip m_strip;
	int m_selectedView = -1; // the page in front, read each painted frame
	int m_builtCovers = -1;  // the page whose covers were last set up
	int m_loadedScreenshots = -1, m_requestedScreenshots = -1;
	bool m_screenshotsReady = false;
	std::unique_ptr<QPMTexture> m_background;
};
