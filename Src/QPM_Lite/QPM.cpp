/*
 * Runs an in-game catalog of games as a state machine driven once per frame by PaintQPM. After
 * INIT it waits for the connectivity check and for a configuration; Build then reads the files,
 * makes the lists and enters SHOWN. From there touches lead to SCROLL, saved downloads to REBUILD
 * and links to OPEN_LINK, which returns to the state saved before it. The game objects live in
 * m_games, while the records and view lists hold plain pointers to them. Touch, paint and
 * screenshot code share the current cover indexes and the strip.
 */
#include "QPM_Lite/QPM.h"

#include "QPM_Lite/QPMByteReader.h"
#include "QPM_Lite/QPMConfig.h"
#include "QPM_Lite/QPMDemoData.h"
#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMFreeMemory.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMGameLists.h"
#include "QPM_Lite/QPMLinkGrabber.h"
#include "QPM_Lite/QPMLinks.h"
#include "QPM_Lite/QPMText.h"
#include "QPM_Lite/QPMTexture.h"
#include "QPM_Lite/QPMTrace.h"
#include "QPM_Lite/QPMUpdater.h"
#include "QPM_Lite/QPMUtils.h"
#include "QPM_Lite/QPMcStr.h"

#include "video/IVideoDriver.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

QPM* QPM::s_qpmInstance = nullptr;

namespace
{
// Size limit in bytes for the window and textures files; other reads use the scratch limit or name
// their own.
constexpr size_t kMaxTextures = 16 * 1024 * 1024;
constexpr int kWindowImages = 27;

// False both when the name is not found and when the file cannot be read within max.
bool ReadFound(const std::string& name, std::vector<uint8_t>& bytes, size_t max = QPMFiles::kScratchBytes)
{
	const std::string path = QPMFiles::Find(name);
	return !path.empty() && QPMFiles::ReadWhole(path, bytes, max);
}

std::wstring WideFromUtf8(const std::string& utf8)
{
	return QPMDecodeText(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
}

// True when a is newer than b or b does not exist.
bool NewerThan(const std::string& a, const std::string& b)
{
	// b's error is tested first, so a missing b gives true even when a is missing too. Equal
	// times, or an a that cannot be read beside an existing b, give false.
	std::error_code ec1, ec2;
	const auto ta = std::filesystem::last_write_time(a, ec1);
	const auto tb = std::filesystem::last_write_time(b, ec2);
	return ec2 || (!ec1 && ta > tb);
}
} // namespace

QPM::QPM(int languageIndex, Environment environment)
    : m_env(std::move(environment)), m_language(languageIndex)
{
	s_qpmInstance = this;
	// Must come before setState, which calls the clock: calling an empty std::function throws.
	if (!m_env.now)
		m_env.now = [] { return 0.0; };
	const std::string dateI = QPMFiles::GetFileName("dateI", true);
	if (QPMFiles::IsFile(dateI))
		setState(QPM_STATE_INIT);
	else
		Close("ERROR: Make sure you have called 'QPMSendGameInfo' from a QPMSendInfo object (" + dateI +
		      " is missing)");
}

QPM::~QPM()
{
	std::printf("QPM Destructor!\n");
	// Reset by hand so that the screens, grabber and updater go while the games and texts still
	// exist.
	m_screens.reset();
	m_grabber.reset();
	m_updater.reset();
	QPMcStr::Free();
	s_qpmInstance = nullptr;
}

void QPM::Close(const std::string& why)
{
	// Nothing of the catalog can be shown: say why and let the game go back to the menu.
	std::fprintf(stderr, "%s\n", why.c_str());
	// PaintQPM returns true in this state, which is how the caller learns that the catalog is
	// over.
	m_state = QPM_STATE_NONE;
}

// Each entry restarts the frame counter and the clock, even into the same state. INIT, LOAD and
// QUIT count their steps with m_frame, and WAIT_CONFIG measures its wait from m_stateStart.
void QPM::setState(int state)
{
	if (state == QPM_STATE_SHOWN && m_screens)
		m_screens->EnableTabs();
	m_state = state;
	m_frame = 0;
	m_stateStart = m_env.now();
}

bool QPM::MustRender() const
{
	if (m_state == QPM_STATE_OPEN_LINK || m_state == QPM_STATE_QUIT || !m_screens)
		return true;
	return m_screens->ShouldRender();
}

void QPM::SetUserInteraction(bool enabled)
{
	m_interactionOff = !enabled;
	if (m_screens)
		m_screens->SetUserInteraction(enabled);
}

void QPM::ShowNotify()
{
	trace(1, "ShowNotify!\n");
	// The game runs on beside the browser, so only a link still being
	// resolved keeps the touches off.
	if (m_state != QPM_STATE_OPEN_LINK)
		SetUserInteraction(true);
}

void QPM::HideNotify()
{
	trace(1, "HideNotify!\n");
	SetUserInteraction(false);
	if (m_screens)
		m_screens->UnhighlightIcons();
}

const std::vector<QPMGame*>& QPM::GetGameList() const
{
	switch (m_selectedView)
	{
	case 1:
		return m_wnList;
	case 0:
		return m_bsList;
	case 4:
		return m_fyList;
	case 3:
		return m_catalogList;
	// View ids without a case of their own get the alphabetical list.
	default:
		return m_alphaList;
	}
}

// Maps the view to its slot in m_coverIndex: view 0 has slot 1, view 4 slot 2, and view 1 slot 0.
// Views without covers also get slot 0, so callers test IsCoverView before changing it.
int QPM::GetCoverList() const
{
	return m_selectedView == 0 ? 1 : m_selectedView == 4 ? 2 : 0;
}

int QPM::GetGameIndex() const
{
	return IsCoverView() ? m_coverIndex[GetCoverList()] : 0;
}

bool QPM::IsCoverView() const
{
	return m_selectedView == 0 || m_selectedView == 1 || m_selectedView == 4;
}

// True for the current game of each of the three cover views, not just the selected one, so going
// back to a view finds its screenshots still loaded. The bounds test in the lambda covers empty
// lists.
bool QPM::NeedsScreenshotsForGame(const QPMGame* game) const
{
	const auto current = [&](const std::vector<QPMGame*>& list, int cover)
	{
		const int i = m_coverIndex[cover];
		return i >= 0 && size_t(i) < list.size() && list[size_t(i)] == game;
	};
	return current(m_fyList, 2) || current(m_bsList, 1) || current(m_wnList, 0);
}

void QPM::FreeScreenshots()
{
	for (QPMGame* g : m_records)
		if (!NeedsScreenshotsForGame(g))
			g->ReleaseScreenshots();
}

void QPM::LoadScreenshots()
{
	// On the main thread: the pack is already in memory, so the load is short
	// and no flag is shared with another thread.
	const auto& list = GetGameList();
	// Returning here leaves m_screenshotsReady unset, so UpdateScreenshots hands no game to the
	// screens.
	if (m_requestedScreenshots < 0 || size_t(m_requestedScreenshots) >= list.size())
		return;
	LoadGameScreenshots(*list[size_t(m_requestedScreenshots)]);
	m_loadedScreenshots = m_requestedScreenshots;
	FreeScreenshots();
	m_screenshotsReady = true;
}

void QPM::LoadGameScreenshots(QPMGame& game)
{
	if (!game.m_packAvailable || game.ScreenshotsLoaded())
		return;
	size_t offset = 0;
	const std::vector<uint8_t> bytes = PackBytes(game, offset);
	if (auto shot = QPMPack::ReadScreenshot(bytes, offset))
		game.LoadScreenshots(std::move(*shot));
}

// Refused while a link is being resolved. Otherwise this only changes the state, and PaintQPM does
// the closing over the next frames.
bool QPM::RequestQuit()
{
	// Bytes overflow an int: the free memory is printed whole.
	std::printf("FREE MEM !!!! %llu\n",
	            static_cast<unsigned long long>(QPMFreeMemory::Current().value_or(0)));
	if (m_state == QPM_STATE_OPEN_LINK)
		return false;
	setState(QPM_STATE_QUIT);
	return true;
}

// Returns whether the game was still marked new, and clears its new and price marks.
bool QPM::OpenGameInformation(QPMGame& game)
{
	// Freeing comes first: done after the load, it would drop this game's screenshots again when
	// the game is not current in a cover view.
	FreeScreenshots();
	LoadGameScreenshots(game);
	game.m_newPrice = false;
	const std::string marker = QPMFiles::GetFileName(game.Code() + "_" + m_identity.lang + "_save", true);
	std::error_code ec;
	// The marker has to go before savePricesStates, which works m_new out again from that file; if
	// it stayed, the mark would come back. A marker that does not exist is no error.
	std::filesystem::remove(marker, ec);
	const bool wasNew = game.m_new;
	game.m_new = false;
	savePricesStates();
	return wasNew;
}

void QPM::handleTouch(const QPMTouch& touch)
{
	if (m_interactionOff || m_state == QPM_STATE_QUIT)
		return;
	// A press a page takes never reaches the covers.
	if (m_screens && m_screens->HandleTouch(touch))
		return;
	// Sees only presses that no page took. The finished tap code toggles the link-check mode that
	// openUrl reads.
	if (touch.phase == QPMTouch::Began && m_accessCode.Tap(touch.x, touch.y))
	{
		m_linkCheck = !m_linkCheck;
		if (m_screens)
			m_screens->ShowAlert(L"Cheat enabled",
			                     L"Hold the buy button for 3 seconds before releasing to check links",
			                     QPMcStr::GetNSString(19));
	}
	if (m_state == QPM_STATE_SHOWN || m_state == QPM_STATE_SCROLL)
		HandleStripTouch(touch);
}

void QPM::HandleStripTouch(const QPMTouch& touch)
{
	const int count = int(GetGameList().size());
	// A reference, so that Drag can change the view's current cover directly.
	int& current = m_coverIndex[GetCoverList()];
	switch (touch.phase)
	{
	case QPMTouch::Began:
		// Only a press at y 240 or more marks the strip as held.
		if (touch.previousY >= 240)
			m_strip.m_touchDown = true;
		break;
	case QPMTouch::Moved:
		if (m_state != QPM_STATE_SCROLL)
			setState(QPM_STATE_SCROLL);
		if (IsCoverView())
			m_strip.Drag(touch.x, touch.previousX, count, current);
		break;
	case QPMTouch::Ended:
		m_strip.m_touchDown = false;
		// A release counts as a tap only in SHOWN, since a move would have changed the state to
		// SCROLL, and only for a small change in x. The fraction is cut off first, so 14.9 passes
		// and 15 does not. The offset is kept when the tap hits a cover and cleared otherwise.
		if (!(m_state == QPM_STATE_SHOWN && std::fabs(std::trunc(touch.previousX - touch.x)) <= 14 &&
		      TapCovers(touch)))
			m_strip.m_offset = 0;
		break;
	case QPMTouch::Cancelled:
		m_strip.m_offset = 0;
		m_strip.m_touchDown = false;
		break;
	default:
		break;
	}
}

// Tries the covers to the right first, then the current one, then those to the left, nearest first
// on both sides; the first hit wins where covers overlap. A side cover becomes current and starts
// a scroll, while the current one opens its page. False means that nothing was hit.
bool QPM::TapCovers(const QPMTouch& touch)
{
	if (!IsCoverView())
		return false;
	const auto& list = GetGameList();
	const int count = int(list.size());
	int& current = m_coverIndex[GetCoverList()];
	if (current < 0 || current >= count)
		return false;
	const auto hit = [&](int i)
	{
		// A game without a splash texture cannot be hit.
		const QPMTexture* t = list[size_t(i)]->SplashTexture();
		return t && t->pointInRect(touch.x, touch.y);
	};
	for (int i = current + 1; i < count; ++i)
		if (hit(i))
		{
			current = i;
			setState(QPM_STATE_SCROLL);
			return true;
		}
	if (hit(current))
	{
		// A repeated tap opens nothing but still counts as a hit.
		if (touch.tapCount == 1 && m_screens)
			m_screens->OpenGameInformation();
		return true;
	}
	for (int i = current - 1; i >= 0; --i)
		if (hit(i))
		{
			current = i;
			setState(QPM_STATE_SCROLL);
			return true;
		}
	return false;
}

void QPM::InitCoverStartPositions()
{
	m_strip.InitCoverStartPositions(int(GetGameList().size()), GetGameIndex());
}

// Advances the catalog by one frame and returns true once it is finished.
bool QPM::PaintQPM(zov::video::IVideoDriver* driver)
{
	if (m_state == QPM_STATE_NONE)
		return true;
	if (m_state != QPM_STATE_INIT && m_screens)
		m_selectedView = m_screens->CurrentViewId();
	update();
	// update may have closed the catalog, so the state is tested a second time.
	if (m_state == QPM_STATE_NONE)
		return true;
	if (m_state == QPM_STATE_QUIT)
	{
		if (m_frame == 0)
		{
			if (m_updater)
				m_updater->CancelConnection();
			if (m_screens)
				m_screens->Close();
		}
		// Quitting takes three calls: the first cancels the connection and closes the screens, and
		// the third raises m_frame from 2 to 3 and reports the end.
		return ++m_frame >= 3;
	}
	// The pages draw every frame; the strip under them only when it shows.
	if (MustRender())
		Paint(driver);
	if (m_screens && driver)
		m_screens->Draw(driver);
	return false;
}

void QPM::Paint(zov::video::IVideoDriver* driver)
{
	switch (m_state)
	{
	case QPM_STATE_LOAD:
	case QPM_STATE_REBUILD:
	case QPM_STATE_WAIT_LINK:
	case QPM_STATE_WAIT_CONFIG:
		PaintBackground(driver);
		break;
	case QPM_STATE_SHOWN:
	case QPM_STATE_SCROLL:
	case QPM_STATE_OPEN_LINK:
	{
		if (!IsCoverView())
			break;
		PaintBackground(driver);
		// Covers past kMaxCovers are not painted.
		const int count = std::min(int(GetGameList().size()), QPMCoverStrip::kMaxCovers);
		const int current = GetGameIndex();
		if (current < 0 || current >= count)
			break; // an empty list shows only the background
		// Paints from both ends towards the current cover so that it lies on top: with five covers
		// and current 2 the order is 0, 1, 4, 3, 2.
		for (int i = 0; i < current; ++i)
			paintCover(driver, i);
		for (int i = count - 1; i > current; --i)
			paintCover(driver, i);
		paintCover(driver, current);
		break;
	}
	default:
		break;
	}
	// The covers are painted with a perspective matrix, so the flat projection is set again for
	// what is drawn next.
	if (driver)
		driver->setTransform(zov::video::ETS_PROJECTION, QPMMatrix::CatalogOrtho().ToEngine());
}

void QPM::PaintBackground(zov::video::IVideoDriver* driver)
{
	if (!driver)
		return;
	// Made on first use because the texture needs the driver. Image 11 is the twelfth, hence the
	// size test.
	if (!m_background && m_windowImages.size() > 11)
		m_background = std::make_unique<QPMTexture>(m_windowImages[11], driver);
	if (m_background)
		m_background->paint(driver, QPMMatrix::CatalogOrtho(), 0, 25, 0, 1, 0, 1, 1, false);
}

void QPM::paintCover(zov::video::IVideoDriver* driver, int i)
{
	const QPMCoverStrip::Cover& c = m_strip.At(i);
	GetGameList()[size_t(i)]->GetSplash(driver).paint(driver, QPMMatrix::CatalogPerspective(), c.x, c.y, 1,
	                                                  c.scale, c.angle, lineal(c.fade, 1, 0.8f, 1), c.fade,
	                                                  true);
}

void QPM::update()
{
	// Runs before the state's own step, so a pack saved in this frame can turn SHOWN into REBUILD
	// and be taken in by the same call.
	if (m_updater && m_state != QPM_STATE_QUIT)
		ApplyDownloads();
	if (m_grabber)
		m_grabber->Poll();
	switch (m_state)
	{
	case QPM_STATE_INIT:
		// One step per call. Step 0 ends after turning the activity indicator on, so it can be
		// drawn before the file reads of the later steps.
		switch (m_frame++)
		{
		case 0:
			m_screens = m_env.makeScreens ? m_env.makeScreens() : nullptr;
			if (m_screens)
				m_screens->SetActivityIndicator(true);
			break;
		case 1:
			break; // the downloader and link grabber need the identity: made in the next step
		case 2:
			// On failure Close has already set the state to NONE, and nothing that needs the
			// identity may be made.
			if (!InitQPMData())
				return;
			m_updater = std::make_unique<QPMUpdater>(m_identity, m_env.servers, m_env.device);
			m_grabber =
			    std::make_unique<QPMLinkGrabber>(m_env.servers.catalog, !m_env.servers.redirect.empty());
			if (m_env.tuneTransfers)
				m_env.tuneTransfers(*m_updater, *m_grabber);
			break;
		default:
			if (!loadWindow())
				return;
			// The objects are made once, kMaxGames of them, and reused by ReadConfig, so the plain
			// pointers in the lists stay valid.
			m_games.clear();
			for (int i = 0; i < kMaxGames; ++i)
				m_games.push_back(std::make_unique<QPMGame>());
			if (!QPMcStr::LoadTextsFile(QPMFiles::Find("strings.bar"), m_language))
				return Close("The catalog's texts (" + QPMFiles::GetFileName("strings.bar", false) +
				             ") cannot be read");
			if (m_screens)
			{
				m_screens->InitTabs();
				SetUserInteraction(false);
			}
			m_grabber->pokeConnectivity();
			setState(QPM_STATE_WAIT_LINK);
		}
		break;
	case QPM_STATE_WAIT_LINK:
		// The wait ends as soon as the status is no longer Poke, whatever the check found.
		if (m_grabber->currentStatus() != QPMLinkGrabber::Poke)
		{
			m_updater->initAndDownloadConfig();
			setState(QPM_STATE_WAIT_CONFIG);
		}
		break;
	case QPM_STATE_WAIT_CONFIG:
	{
		// Failed and Ready end the wait at once, Idle and Config after kConfigWaitSeconds; other
		// updater states keep it going. A failed download still leads to LOAD, where ReadConfig
		// uses what it finds on disk.
		const int s = m_updater->getState();
		if (s == QPMUpdater::Failed || s == QPMUpdater::Ready ||
		    ((s == QPMUpdater::Idle || s == QPMUpdater::Config) &&
		     m_env.now() - m_stateStart > kConfigWaitSeconds))
			setState(QPM_STATE_LOAD);
		break;
	}
	case QPM_STATE_LOAD:
		// The first call only counts, which lets one more frame be drawn before Build does its
		// reading in a single call.
		if (m_frame == 0)
			m_frame = 1;
		else
			Build();
		break;
	case QPM_STATE_REBUILD:
		Rebuild();
		break;
	case QPM_STATE_SHOWN:
	case QPM_STATE_SCROLL:
		UpdateShown();
		break;
	case QPM_STATE_OPEN_LINK:
		UpdateLink();
		break;
	default:
		break;
	}
}

bool QPM::InitQPMData()
{
	std::vector<uint8_t> bytes;
	std::optional<QPMIdentity> id;
	if (ReadFound("qpmdata", bytes, 4096))
		id = QPMIdentity::Parse(bytes, m_language);
	if (!id)
	{
		Close("The catalog's identity (" + QPMFiles::GetFileName("qpmdata", false) + ") cannot be read");
		return false;
	}
	m_identity = *id;
	// The country comes from the device and not from the identity file. It becomes part of the
	// configuration, price and pack names, so an unknown one needs the stand-by "XX".
	m_identity.country = m_env.device.country.empty() ? "XX" : m_env.device.country;
	return true;
}

bool QPM::loadWindow()
{
	std::vector<uint8_t> bytes;
	m_windowImages.clear();
	if (ReadFound("window", bytes, kMaxTextures))
	{
		QPMByteReader in(bytes);
		for (int i = 0; i < kWindowImages; ++i)
		{
			// Each image is a 32-bit length followed by that many bytes. A bad length or a read
			// past the end stops the loop, and the count test below then closes the catalog.
			const int32_t length = in.I32();
			if (length < 0 || size_t(length) > QPMFiles::kScratchBytes)
				break;
			const auto image = in.Bytes(size_t(length));
			if (!in.Ok())
				break;
			m_windowImages.emplace_back(image.begin(), image.end());
		}
	}
	if (m_windowImages.size() != kWindowImages)
	{
		Close("The catalog's screen images (" + QPMFiles::GetFileName("window", false) + ") cannot be read");
		return false;
	}
	return true;
}

// Prefers the configuration for this language and country, such as QPMCFG_EN_US, and falls back to
// QPMConfig when that is missing or does not parse. m_configPath keeps the path tried last, whose
// date setPriceUpdatedValues compares. With neither readable the catalog goes on with no games.
void QPM::ReadConfig()
{
	const std::string name = "QPMCFG_" + m_identity.lang + "_" + m_identity.country;
	std::optional<std::vector<QPMGameConfig>> configs;
	std::vector<uint8_t> bytes;
	m_configPath = QPMFiles::Find(name);
	if (!m_configPath.empty() && QPMFiles::ReadWhole(m_configPath, bytes))
		configs = QPMConfig::Parse(bytes, m_identity.country);
	if (!configs)
	{
		m_configPath = QPMFiles::Find("QPMConfig");
		if (!m_configPath.empty() && QPMFiles::ReadWhole(m_configPath, bytes))
			configs = QPMConfig::Parse(bytes, m_identity.country);
	}
	trace(32, "Opened pack: %s\n", m_configPath.c_str());
	m_records.clear();
	m_gameCount = configs ? int(configs->size()) : 0;
	if (!configs)
		std::fprintf(stderr, "The catalog's configuration (%s) cannot be read\n",
		             QPMFiles::GetFileName("QPMConfig", false).c_str());
	trace(32, "Loading %d games from %s\n", m_gameCount, m_configPath.c_str());
	for (int i = 0; i < m_gameCount; ++i)
	{
		// Fills the objects made during INIT, so the configuration must not list more than
		// kMaxGames.
		m_games[size_t(i)]->SetConfig((*configs)[size_t(i)]);
		trace(32, "GameCode:%s\n", (*configs)[size_t(i)].code.c_str());
		m_records.push_back(m_games[size_t(i)].get());
	}
}

// Decides which games carry the new-price mark. With a configuration newer than the saved states,
// or no saved states, prices are compared with earlier ones; otherwise the saved marks are read
// back.
void QPM::setPriceUpdatedValues()
{
	const std::string priceFile =
	    QPMFiles::GetFileName("priceUpdate_" + m_identity.lang + "_" + m_identity.country, true);
	if (!NewerThan(m_configPath, priceFile))
	{
		// The configuration is not newer than the price states: the player's flags stay.
		std::vector<uint8_t> text;
		if (QPMFiles::ReadWhole(priceFile, text, 4096))
			QPMGameLists::ReadPriceStateText(std::string(text.begin(), text.end()), m_records);
		return;
	}
	std::vector<uint8_t> bytes;
	const std::string old = "QPMCFG_" + m_identity.lang + "_" + m_identity.country + "_old";
	// Without an "_old" copy the comparison uses QPMConfig; with neither the marks stay as they
	// are.
	if (!ReadFound(old, bytes) && !ReadFound("QPMConfig", bytes))
		return;
	const auto previous = QPMConfig::PreviousPrices(bytes, m_identity.country);
	for (QPMGame* g : m_records)
	{
		const auto it = previous.find(g->Code());
		// A game missing from the earlier prices is compared with an empty text, so it is marked
		// as soon as it has a price.
		const std::string before = it == previous.end() ? std::string() : it->second;
		g->m_newPrice = before != g->Config().price;
	}
}

// Saves the price marks and counts the badge number. A game that is both new and newly priced
// counts twice.
void QPM::savePricesStates()
{
	m_newItems = 0;
	for (QPMGame* g : m_records)
	{
		m_newItems += g->m_newPrice ? 1 : 0;
		// Worked out from the marker file each time, so removing that file is what ends the mark.
		g->m_new = g->Config().plain &&
		           QPMFiles::IsFile(QPMFiles::GetFileName(g->Code() + "_" + m_identity.lang + "_save", true));
		m_newItems += g->m_new ? 1 : 0;
	}
	// Writing also renews the file's date, so later starts read these marks back until a newer
	// configuration arrives.
	QPMFiles::WriteAtomic(
	    QPMFiles::GetFileName("priceUpdate_" + m_identity.lang + "_" + m_identity.country, true),
	    QPMGameLists::PriceStateText(m_records));
	if (m_screens)
		m_screens->SetBadge(m_newItems);
}

void QPM::ReadPackIndex()
{
	// Both are emptied first, so after a failed read no pack is found by name. m_textures keeps
	// the whole file because the index entries are offsets into it.
	m_packIndex.clear();
	m_textures.clear();
	std::optional<std::vector<QPMPackIndexEntry>> index;
	if (ReadFound("textures", m_textures, kMaxTextures))
		index = QPMPack::ReadIndex(m_textures);
	if (!index)
		std::fprintf(stderr, "The catalog's packs (%s) cannot be read\n",
		             QPMFiles::GetFileName("textures", false).c_str());
	else
		m_packIndex = std::move(*index);
}

void QPM::UnpackDemoFiles()
{
	const std::string firstRun = QPMFiles::GetFileName("first_run", true);
	if (QPMFiles::IsFile(firstRun))
		return;
	std::vector<uint8_t> bytes;
	const auto files =
	    ReadFound("demodata", bytes) ? QPMDemoData::Parse(bytes, m_identity.langCount) : std::nullopt;
	if (!files)
	{
		std::fprintf(stderr, "The catalog's demo files (%s) cannot be read\n",
		             QPMFiles::GetFileName("demodata", false).c_str());
		return;
	}
	for (const QPMDemoFile& f : *files)
		QPMFiles::WriteAtomic(QPMFiles::GetFileName(f.name, true), f.data);
	// Written after the demo files, so an unpacking that was cut short is done again on the next
	// start. Only the file's existence is tested here.
	QPMFiles::WriteAtomic(firstRun, std::string("peace"));
}

// Works out where a game's pack is. An index of 0 or more means inside the textures file; -1
// together with m_packAvailable means a file of its own. PackBytes relies on that pairing.
void QPM::CheckForStatus(QPMGame& game)
{
	const QPMGameConfig& c = game.Config();
	const char* code = c.code.c_str();
	game.m_packAvailable = game.m_packUpToDate = false;
	game.m_packIndex = -1;
	if (!c.plain)
		return;
	if (c.fileName.empty())
	{
		// The name with the country is tried first: ABCD_EN_US.QPM before ABCD_EN.QPM.
		for (const std::string& name : {c.code + "_" + m_identity.lang + "_" + m_identity.country + ".QPM",
		                                c.code + "_" + m_identity.lang + ".QPM"})
			if (const int at = QPMPack::Find(m_packIndex, name); at >= 0)
			{
				game.m_packIndex = at;
				game.m_packAvailable = game.m_packUpToDate = true;
				trace(16, "Game %s is available at original files at index %d\n", code, at);
				return;
			}
		trace(16, "Game %s is not available at original files\n", code);
		return;
	}
	const std::string own = QPMUpdater::PackPath(c.fileName);
	std::error_code error;
	if (QPMFiles::IsFile(own, error))
	{
		game.m_packAvailable = true;
		// A file with another checksum is still used, only marked as not up to date.
		game.m_packUpToDate = MD5Matches(own, c.md5);
		trace(16,
		      game.m_packUpToDate ? "Game %s is available at it's own file and updated\n"
		                          : "Game %s is available at it's own file but not updated\n",
		      code);
		return;
	}
	if (error)
		std::fprintf(stderr, "The catalog's pack of %s (%.80s) cannot be looked for: %s\n", code,
		             c.fileName.c_str(), error.message().c_str());
	// With no file of its own, the pack may still be in the textures file; m_packUpToDate stays
	// false then.
	game.m_packIndex = QPMPack::Find(m_packIndex, c.fileName);
	game.m_packAvailable = game.m_packIndex >= 0;
	if (!game.m_packAvailable)
		trace(16, "Game %s is not available\n", code);
}

// Gives a copy of the textures file with the pack's offset, or the game's own file with offset 0.
std::vector<uint8_t> QPM::PackBytes(const QPMGame& game, size_t& offset) const
{
	std::vector<uint8_t> bytes;
	offset = 0;
	if (game.m_packIndex >= 0)
	{
		offset = m_packIndex[size_t(game.m_packIndex)].offset;
		return m_textures;
	}
	QPMFiles::ReadWhole(QPMUpdater::PackPath(game.Config().fileName), bytes);
	return bytes;
}

void QPM::LoadRes(QPMGame& game)
{
	// The loaded mark keeps Rebuild from reading the same packs again.
	if (!game.m_packAvailable || game.m_resourcesLoaded)
		return;
	size_t offset = 0;
	const std::vector<uint8_t> bytes = PackBytes(game, offset);
	const auto& p = game.Config().priority;
	// The flag is true when priority 1, 2 or 3 is set, the ones MakeLists builds the cover lists
	// from.
	const auto pack = QPMPack::Read(bytes, offset, p[1] != 0 || p[2] != 0 || p[3] != 0);
	if (!pack)
	{
		// A pack that does not read leaves the game out of every list.
		std::fprintf(stderr, "The pack of game %s cannot be read\n", game.Code().c_str());
		game.m_packAvailable = game.m_packUpToDate = false;
		return;
	}
	game.m_splash = pack->splash;
	game.m_icon = pack->icon;
	game.m_name = pack->name;
	game.m_secondText = pack->secondText;
	game.m_description = pack->description;
	game.m_resourcesLoaded = true;
	trace(16, "Game %s was succesfully loaded!\n", game.Code().c_str());

	const std::string& c = game.Config().demoCode;
	const std::string& l = m_identity.lang;
	std::vector<uint8_t> icon, title, description;
	// Takes the demo only when all three files are there. Otherwise it is marked missing, and
	// UpdateShown fetches it if the game has one.
	if (game.hasDemo() && ReadFound(c + "_icon.png", icon) &&
	    ReadFound(c + "_gametitle_" + l + ".txt", title) &&
	    ReadFound(c + "_gamedescription_" + l + ".txt", description))
	{
		game.m_demoIcon = icon;
		game.m_demoTitle = QPMDecodeText(title);
		game.m_demoDescription = QPMDecodeText(description);
		game.m_demoState = QPMGame::DemoPresent;
	}
	else
		game.m_demoState = QPMGame::DemoMissing;
}

void QPM::LoadMainShortTitle()
{
	m_mainGameShortTitle.clear();
	for (const std::string& name :
	     {m_identity.game + "_" + m_identity.lang + "_" + m_identity.country + ".QPM",
	      m_identity.game + "_" + m_identity.lang + ".QPM"})
		if (const int at = QPMPack::Find(m_packIndex, name); at >= 0)
		{
			if (const auto pack = QPMPack::Read(m_textures, m_packIndex[size_t(at)].offset, false))
				m_mainGameShortTitle = pack->name;
			// The first name found in the index decides; if its pack does not read, the title
			// stays empty.
			return;
		}
}

void QPM::MakeLists()
{
	m_wnList = QPMGameLists::ByPriority(m_sorted, 1, true);
	m_bsList = QPMGameLists::ByPriority(m_sorted, 2, false);
	m_fyList = QPMGameLists::ByPriority(m_sorted, 3, true);
	m_catalogList = QPMGameLists::ByPriority(m_sorted, 0, false);
	m_alphaList = QPMGameLists::ByPriority(m_sorted, 0, false);
	QPMGameLists::SortByName(m_alphaList);
	// Two of the cover views start in the middle: five games give index 2, and an empty list gives
	// 0. The strip positions below depend on these indexes.
	m_coverIndex[0] = int(m_wnList.size()) / 2;
	m_coverIndex[1] = 0;
	m_coverIndex[2] = int(m_fyList.size()) / 2;
	InitCoverStartPositions();
	if (m_screens)
		m_screens->SetGameLists(m_catalogList, m_alphaList);
}

void QPM::Build()
{
	ReadConfig();
	// The saved states must be read before savePricesStates writes them: in the other order the
	// file would be newer than the configuration, and price changes would go unseen.
	setPriceUpdatedValues();
	savePricesStates();
	// Comes before the loop and LoadMainShortTitle, which look names up in this index. The demo
	// files follow at once because LoadRes looks for them.
	ReadPackIndex();
	UnpackDemoFiles();
	for (QPMGame* g : m_records)
	{
		CheckForStatus(*g);
		LoadRes(*g);
	}
	LoadMainShortTitle();
	m_sorted = m_records;
	QPMGameLists::SortByName(m_sorted);
	MakeLists();
	setState(QPM_STATE_SHOWN);
	SetUserInteraction(true);
	if (m_screens)
	{
		m_screens->Show();
		m_screens->SetActivityIndicator(false);
	}
}

// Looks for the packs again after downloads but keeps the configuration and pack index. MakeLists
// puts the cover views back to their starting covers.
void QPM::Rebuild()
{
	for (QPMGame* g : m_records)
	{
		CheckForStatus(*g);
		LoadRes(*g);
	}
	MakeLists();
	savePricesStates();
	setState(QPM_STATE_SHOWN);
	// No cover has index -1, so UpdateScreenshots loads again for the new lists.
	m_loadedScreenshots = -1;
	if (m_screens)
		m_screens->SetActivityIndicator(false);
}

void QPM::ApplyDownloads()
{
	const QPMUpdater::Events events = m_updater->Poll();
	QPMGame* game = events.packSaved;
	if (!game)
		return;
	Reinit();
	const auto& p = game->Config().priority;
	const bool inCovers = p[1] != 0 || p[2] != 0 || p[3] != 0;
	// Rebuilds are grouped. One is due with more than four packs pending, for a game in the cover
	// views, or near the end of the updates: with 20 games, 13 updated and 2 pending, 13 + 2 + 5
	// reaches 20.
	if (m_pendingPacks > 4 || inCovers ||
	    QPMUpdater::s_gamesUpdatedInThisSession + m_pendingPacks + 5 >= m_gameCount)
	{
		m_pendingPacks = 0;
		if (m_screens)
			m_screens->SetActivityIndicator(true);
		// While a link is open the rebuild waits: it becomes the state that UpdateLink returns to.
		if (m_state == QPM_STATE_SHOWN || m_state == QPM_STATE_SCROLL)
			setState(QPM_STATE_REBUILD);
		else if (m_state == QPM_STATE_OPEN_LINK)
			m_previousState = QPM_STATE_REBUILD;
	}
	m_refreshStatus = -1;
}

void QPM::UpdateShown()
{
	if (m_refreshStatus == 1 || m_refreshStatus == 4)
	{
		if (m_pendingPacks > 0)
		{
			m_pendingPacks = 0;
			if (m_screens)
				m_screens->SetActivityIndicator(true);
			setState(QPM_STATE_REBUILD);
		}
		m_refreshStatus = -1;
		return;
	}
	// Starts at most one download per call. Missing packs come first, and demo files follow when
	// no demo download is running.
	if (m_updater->getState() == QPMUpdater::Ready && m_updater->iswifiAvailable())
	{
		for (QPMGame* g : m_records)
			if (!g->m_packAvailable && g->Config().plain && !g->Config().fileName.empty())
			{
				m_updater->UpdateGame(g);
				return;
			}
		if (!m_updater->IsDemoRunning())
			for (QPMGame* g : m_records)
				if (g->hasDemo() && g->m_demoState == QPMGame::DemoMissing)
				{
					// Marked before the download starts, so later frames do not ask for the same
					// demo again.
					g->m_demoState = QPMGame::DemoFetching;
					m_updater->DownloadDemoFiles(g);
					return;
				}
	}
	// A refresh takes two calls: 0 becomes 1 with packs pending or 4 without, and the next call
	// rebuilds if packs are pending and resets the status to -1.
	if (m_refreshStatus == 0)
		m_refreshStatus = m_pendingPacks > 0 ? 1 : 4;
	else if (m_refreshStatus == 3)
		m_refreshStatus = 4;
	UpdateScreenshots();
	// When Ease returns true the state goes back to SHOWN, where a tap on a cover counts again.
	if (m_strip.Ease(int(GetGameList().size()), GetGameIndex(), m_state == QPM_STATE_SCROLL))
		setState(QPM_STATE_SHOWN);
}

void QPM::UpdateScreenshots()
{
	// A change of view loads again even when the index is the same, because that index means
	// another game in another list.
	if (m_selectedView != m_builtCovers)
	{
		m_builtCovers = m_selectedView;
		InitCoverStartPositions();
	}
	else if (GetGameIndex() == m_loadedScreenshots)
		return;
	m_requestedScreenshots = GetGameIndex();
	if (m_screens)
		m_screens->GrayScreen();
	LoadScreenshots();
	if (m_screenshotsReady)
	{
		const auto& list = GetGameList();
		if (m_screens && size_t(m_requestedScreenshots) < list.size())
			m_screens->SetGame(list[size_t(m_requestedScreenshots)]);
		m_screenshotsReady = false;
	}
}

void QPM::openUrl(const std::string& url, bool showOnly, int messageIndex)
{
	// One link at a time: later calls are ignored until UpdateLink has finished with this one.
	if (!m_linkAllowed)
		return;
	m_linkAllowed = false;
	std::string link = url;
	if (m_linkCheck)
	{
		if (showOnly)
		{
			// The link-check mode shows where a button leads instead of going there.
			if (m_screens)
				m_screens->ShowAlert(WideFromUtf8(m_identity.version), WideFromUtf8(url),
				                     QPMcStr::GetNSString(19));
			m_linkAllowed = true;
			return;
		}
		// Begins with "&", so the address must already have a query.
		link += "&notrack=1";
	}
	// Saved before setState overwrites it.
	m_previousState = m_state;
	setState(QPM_STATE_OPEN_LINK);
	m_failureMessage = messageIndex;
	m_linkOpened = false;
	SetUserInteraction(false);
	m_grabber->getRedirectLink(link);
}

void QPM::OpenGameLink(const QPMGame& game, bool video, bool fullGame, const std::string& category,
                       bool showOnly)
{
	const QPMLinks::Kind kind = video ? QPMLinks::Video : QPMLinks::Buy;
	openUrl(QPMLinks::Build(kind, game, fullGame, category, m_env.servers.redirect, m_identity, m_env.device),
	        showOnly, video ? QPMLinks::kVideoFailureText : QPMLinks::kBuyFailureText);
}

// Polls the grabber once per frame. While it is still working this returns early, so links and
// touches stay off; success and failure both go back to the saved state and turn them on again.
void QPM::UpdateLink()
{
	if (m_screens && !m_linkCheck)
		m_screens->SetActivityIndicator(true);
	const int status = m_grabber->currentStatus();
	// Idle counts as a failure too: the grabber has stopped without a link.
	if (status == QPMLinkGrabber::Failed || status == QPMLinkGrabber::Idle)
	{
		setState(m_previousState);
		if (m_screens)
		{
			m_screens->ShowAlert(L"", QPMcStr::GetNSString(m_failureMessage), QPMcStr::GetNSString(19));
			m_screens->StopLoadingAnimation();
		}
	}
	else if (status == QPMLinkGrabber::Good)
	{
		if (!m_linkOpened && m_env.openLink)
			m_env.openLink(m_grabber->getFinalLink());
		m_linkOpened = true;
		// The game runs on beside the browser: the catalog goes back to where it was.
		setState(m_previousState);
	}
	else
		return;
	m_linkAllowed = true;
	if (m_screens)
		m_screens->SetActivityIndicator(false);
	SetUserInteraction(true);
}
