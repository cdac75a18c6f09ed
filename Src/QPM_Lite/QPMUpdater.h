#pragma once
// The catalog's downloader: the configuration for the device's language and
// country, the packs of the promoted games and their demo files, fetched
// from the promotion server one transfer at a time. Transfers run on their
// own threads; Poll() applies a finished one on the main thread, so only
// complete answers that pass their checks are saved.
#include "QPM_Lite/QPMDevice.h"
#include "QPM_Lite/QPMHttpTransfer.h"
#include "QPM_Lite/QPMIdentity.h"

#include <memory>
#include <string>
#include <vector>

class QPMGame;

class QPMUpdater
{
public:
	enum State
	{
		Failed = -1,
		Idle = 0,
		Config = 1,
		Ready = 2,
		Pack = 3
	};

	QPMUpdater(QPMIdentity identity, QPMServers servers, QPMDevice device);
	~QPMUpdater();

	// Resets and starts the configuration download (Failed at once offline).
	void initAndDownloadConfig();
	// The configuration's URL; fills the configuration's file name.
	std::string getCfgUrl();
	const std::string& CfgFileName() const { return m_cfgFileName; }
	int getState() const { return m_state; }
	// Both mean "a server is set".
	bool iswifiAvailable() const { return m_connectivity; }
	bool isEDGEAvailable() const { return m_connectivity; }

	// Starts the game's pack when Ready; otherwise nothing.
	void UpdateGame(QPMGame* game);
	// Starts the four demo documents of the game, one after the other.
	void DownloadDemoFiles(QPMGame* game);
	bool IsDemoRunning() const { return m_demoGame != nullptr; }
	// Stops every transfer at once; nothing of them is saved.
	void CancelConnection();

	struct Events
	{
		QPMGame* packSaved = nullptr; // its flags already set
		bool demoFinished = false;
	};
	// Applies finished transfers; call once a frame on the main thread.
	Events Poll();

	// The catalog folder's pack path of a game's pack file name.
	static std::string PackPath(const std::string& fileName);

	// Games whose pack became available in this run.
	static int s_gamesUpdatedInThisSession;

	// Tests shorten the time limits.
	QPMHttpOptions m_configOptions;
	QPMHttpOptions m_packOptions;

private:
	bool SaveConfig(const std::string& body);
	bool SavePack(const std::string& body);
	void StartDemoStep();
	void FinishDemo();
	std::string ServerUrl(const std::string& pathOrUrl) const;

	QPMIdentity m_identity;
	QPMServers m_servers;
	QPMDevice m_device;
	int m_state = Idle;
	bool m_connectivity = false;
	std::string m_cfgFileName;
	std::unique_ptr<QPMHttpTransfer> m_transfer;
	QPMGame* m_gameBeingUpdated = nullptr;

	QPMGame* m_demoGame = nullptr;
	std::unique_ptr<QPMHttpTransfer> m_demoTransfer;
	std::vector<QPMHttpResult> m_demoResults;
};
