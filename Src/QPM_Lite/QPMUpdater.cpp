/*
 * Fetches the catalog configuration, game packs and demo documents as a small state machine driven
 * by Poll(). Starting a step only creates a transfer; Poll() later finds it done, checks and saves
 * the body, moves the state on and destroys the transfer. The configuration and the packs share
 * m_transfer and m_state, and a pack starts only in Ready, so initAndDownloadConfig() has to come
 * first. Demo documents have a transfer of their own and leave m_state alone, so they can run
 * beside a pack.
 */
#include "QPM_Lite/QPMUpdater.h"

#include "Online/UrlEscape.h"
#include "QPM_Lite/QPMConfig.h"
#include "QPM_Lite/QPMDemoData.h"
#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMText.h"
#include "QPM_Lite/QPMTrace.h"
#include "QPM_Lite/QPMUtils.h"

#include <span>

int QPMUpdater::s_gamesUpdatedInThisSession = 0;

namespace
{
// The span only views the string, which has to outlive it.
std::span<const uint8_t> AsBytes(const std::string& s)
{
	return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
} // namespace

QPMUpdater::QPMUpdater(QPMIdentity identity, QPMServers servers, QPMDevice device)
    : m_identity(std::move(identity)), m_servers(std::move(servers)), m_device(std::move(device))
{
	m_packOptions.totalTimeoutMs = 120000;
}

QPMUpdater::~QPMUpdater()
{
	trace(1, "Releasing updater resources\n");
}

std::string QPMUpdater::ServerUrl(const std::string& pathOrUrl) const
{
	// A leading slash marks a path on the catalog server; other text is passed on as a complete
	// URL.
	if (!pathOrUrl.empty() && pathOrUrl.front() == '/')
		return m_servers.catalog + pathOrUrl;
	return pathOrUrl;
}

std::string QPMUpdater::getCfgUrl()
{
	// SaveConfig() writes under this name, so it has to be set before a transfer finishes: "en"
	// and "US" give QPMCFG_en_US.
	m_cfgFileName = "QPMCFG_" + m_identity.lang + "_" + m_device.country;
	return m_servers.catalog + "/getAdvertisedGames140.php?lang=" + UrlEscape(m_identity.lang) +
	       "&reg=" + UrlEscape(m_device.country) + "&game=" + UrlEscape(m_identity.game) +
	       "&version=" + UrlEscape(m_identity.version) + "&d=" + UrlEscape(m_device.model) +
	       "&f=" + UrlEscape(m_device.firmware) + "&udid=" + UrlEscape(m_device.udid) + "&LITE=1";
}

void QPMUpdater::initAndDownloadConfig()
{
	// Cancelling can leave the state at Failed, so Idle is set after it.
	CancelConnection();
	m_state = Idle;
	m_connectivity = !m_servers.catalog.empty();
	trace(1, m_connectivity ? "Connectivity found!\n" : "Connectivity not found!\n");
	// Built even without a server, because the call also fills m_cfgFileName.
	const std::string url = getCfgUrl();
	if (!m_connectivity)
	{
		m_state = Failed;
		return;
	}
	m_state = Config;
	trace(1, "Grabbing config file from:%s\n", url.c_str());
	m_transfer = std::make_unique<QPMHttpTransfer>(url, m_configOptions);
}

void QPMUpdater::UpdateGame(QPMGame* game)
{
	// Ready also means that m_transfer is free. After a failed pack the state is Failed, and
	// further packs are refused until a configuration has been loaded again.
	if (m_state != Ready || !game || !game->Config().plain || game->Config().fileName.empty())
		return;
	// The raw pointer is used again when the transfer ends, so the game has to live until then or
	// until CancelConnection().
	m_gameBeingUpdated = game;
	m_state = Pack;
	m_transfer = std::make_unique<QPMHttpTransfer>(ServerUrl(game->Config().url), m_packOptions);
}

void QPMUpdater::CancelConnection()
{
	// Destroying a running transfer stops it without waiting for its thread.
	if (m_transfer)
		trace(1, "Aborting download\n");
	m_transfer.reset();
	m_demoTransfer.reset();
	m_demoGame = nullptr;
	m_gameBeingUpdated = nullptr;
	// Ready stays Ready, so cancelling while only a demo runs does not block later packs.
	if (m_state == Config || m_state == Pack)
		m_state = Failed;
}

std::string QPMUpdater::PackPath(const std::string& fileName)
{
	return QPMFiles::PackFolder() + "/" + fileName;
}

bool QPMUpdater::SaveConfig(const std::string& body)
{
	// Only a configuration that reads is kept; the previous one then becomes _old.
	if (!QPMConfig::Parse(AsBytes(body), m_device.country))
		return false;
	const std::string path = QPMFiles::GetFileName(m_cfgFileName, true);
	trace(1, "Writing config file to:%s\n", path.c_str());
	std::vector<uint8_t> previous;
	// Without a previous file there is nothing to back up. If the backup cannot be written, the
	// new configuration is not written either and the old one stays in place.
	if (QPMFiles::ReadWhole(path, previous) && !QPMFiles::WriteAtomic(path + "_old", previous))
		return false;
	if (!QPMFiles::WriteAtomic(path, AsBytes(body)))
	{
		trace(1, "Error writing config file!\n");
		return false;
	}
	return true;
}

bool QPMUpdater::SavePack(const std::string& body)
{
	QPMGame* game = m_gameBeingUpdated;
	// Checked before anything is written, so a damaged pack never replaces a good one. MD5Hex()
	// gives upper-case digits and the comparison is exact.
	if (MD5Hex(body.data(), body.size()) != game->Config().md5.substr(0, 32))
		return false;
	trace(1, "Wrote %d bytes\n", int(body.size()));
	if (!QPMFiles::WriteAtomic(PackPath(game->Config().fileName), AsBytes(body)))
		return false;
	// The result of the marker's write is ignored, since the pack itself is already on disk.
	const std::string marker = game->Code() + "_" + m_identity.lang + "_save";
	QPMFiles::WriteAtomic(QPMFiles::GetFileName(marker, true), marker);
	return true;
}

QPMUpdater::Events QPMUpdater::Poll()
{
	Events events;
	if (m_transfer && m_transfer->Done())
	{
		const QPMHttpResult& r = m_transfer->Result();
		trace(1, "Received %d bytes\n", int(r.body.size()));
		if (!r.complete)
		{
			trace(1, "Download failed: %s\n", r.error.c_str());
			m_state = Failed;
		}
		else if (m_state == Config)
			m_state = SaveConfig(r.body) ? Ready : Failed;
		else if (m_state == Pack)
		{
			if (!SavePack(r.body))
				m_state = Failed;
			else
			{
				// The session count rises only for a game that had no pack before; replacing an
				// existing pack leaves it unchanged.
				QPMGame* game = m_gameBeingUpdated;
				if (!game->m_packAvailable)
				{
					game->m_packAvailable = true;
					++s_gamesUpdatedInThisSession;
				}
				game->m_packUpToDate = true;
				game->m_packIndex = -1;
				game->m_resourcesLoaded = false;
				m_state = Ready;
				events.packSaved = game;
			}
		}
		m_transfer.reset();
		m_gameBeingUpdated = nullptr;
	}
	if (m_demoTransfer && m_demoTransfer->Done())
	{
		// Failed answers are stored too, so a result's index stays that of its path and the
		// vector's size is the number of the next step.
		m_demoResults.push_back(m_demoTransfer->Result());
		m_demoTransfer.reset();
		if (m_demoResults.size() < 4)
			StartDemoStep();
		else
		{
			// The event is raised even when the size check rejects the documents.
			FinishDemo();
			events.demoFinished = true;
		}
	}
	QPMHttpTransfer::ReapFinished();
	return events;
}

void QPMUpdater::DownloadDemoFiles(QPMGame* game)
{
	// m_demoGame doubles as the running flag: a second request is ignored until FinishDemo() or
	// CancelConnection() clears it.
	if (!game || m_demoGame || !game->Config().plain)
		return;
	m_demoGame = game;
	m_demoResults.clear();
	StartDemoStep();
}

void QPMUpdater::StartDemoStep()
{
	const std::string& c = m_demoGame->Config().demoCode;
	const std::string& l = m_identity.lang;
	const std::string paths[4] = {
	    "/QPMPackages/" + c + "_icon.png", "/QPMPackages/" + c + "_gametitle_" + l + ".txt",
	    "/QPMPackages/" + c + "_gamedescription_" + l + ".txt", "/QPMPackages/" + c + ".fsz"};
	// With two results held, paths[2], the description, is fetched next.
	m_demoTransfer =
	    std::make_unique<QPMHttpTransfer>(m_servers.catalog + paths[m_demoResults.size()], m_configOptions);
}

void QPMUpdater::FinishDemo()
{
	QPMGame* game = m_demoGame;
	// Cleared before the early return below, so a rejected demo does not block the next one.
	m_demoGame = nullptr;
	const std::string& c = game->Config().demoCode;
	const std::string& l = m_identity.lang;
	size_t total = 0;
	for (int i = 0; i < 3; ++i)
		if (m_demoResults[size_t(i)].complete)
			total += m_demoResults[size_t(i)].body.size();
	const std::string list = m_demoResults[3].complete ? m_demoResults[3].body : std::string();
	if (!QPMDemoData::SizeListMatches(list, l, total))
	{
		trace(1, "Bad checksum: icon, title or description download error\n");
		return; // the demo state stays 3: not asked again in this opening
	}
	trace(1, "Data icon, title and description are OK\n");
	// The order matches the first three paths of StartDemoStep(), since i indexes both names and
	// results.
	const std::string names[3] = {c + "_icon.png", c + "_gametitle_" + l + ".txt",
	                              c + "_gamedescription_" + l + ".txt"};
	for (int i = 0; i < 3; ++i)
	{
		const QPMHttpResult& r = m_demoResults[size_t(i)];
		if (!r.complete || !QPMFiles::WriteAtomic(QPMFiles::GetFileName(names[i], true), AsBytes(r.body)))
			continue;
		// The game's copy is set only after the file was written; the state changes with the
		// description, the last of the three.
		if (i == 0)
			game->m_demoIcon.assign(r.body.begin(), r.body.end());
		else if (i == 1)
			game->m_demoTitle = QPMDecodeText(AsBytes(r.body));
		else
		{
			game->m_demoDescription = QPMDecodeText(AsBytes(r.body));
			game->m_demoState = QPMGame::DemoPresent;
		}
	}
	m_demoResults.clear();
}
