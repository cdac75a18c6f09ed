/*
 * Builds the address that reports the game, device, install date and game version to the redirect
 * server, and starts the transfer. The identity comes from a data file, and without it nothing is
 * sent.
 */
#include "QPM_Lite/QPMSendInfo.h"

#include "Online/UrlEscape.h"
#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMIdentity.h"

#include <ctime>
#include <vector>

QPMSendInfo::QPMSendInfo(QPMServers servers, QPMDevice device)
    : m_servers(std::move(servers)), m_device(std::move(device))
{
}

std::string QPMSendInfo::InstallDate()
{
	const std::string path = QPMFiles::GetFileName("dateI", true);
	std::vector<uint8_t> bytes;
	// A stored date is returned as it stands, so later calls keep the first one; a missing or
	// empty file gets the current local time.
	if (QPMFiles::ReadWhole(path, bytes, 64) && !bytes.empty())
		return std::string(bytes.begin(), bytes.end());
	const std::time_t now = std::time(nullptr);
	std::tm local{};
	localtime_r(&now, &local);
	char text[32];
	std::strftime(text, sizeof text, "%Y-%m-%d_%H:%M:%S", &local);
	QPMFiles::WriteAtomic(path, std::string(text));
	return text;
}

bool QPMSendInfo::QPMSendGameInfo(int languageIndex, const std::string& gameVersion)
{
	std::vector<uint8_t> bytes;
	const auto id = QPMFiles::ReadWhole(QPMFiles::Find("qpmdata"), bytes, 4096)
	                    ? QPMIdentity::Parse(bytes, languageIndex)
	                    : std::nullopt;
	if (!id)
		return false;
	const std::string date = InstallDate();
	std::string version;
	// Spaces are dropped rather than escaped, so "1.0 2" is sent as "1.02".
	for (char c : gameVersion)
		if (c != ' ')
			version += c;
	m_url = m_servers.redirect + "/redir/iphoneloading.php?game=" + UrlEscape(id->game) +
	        "&country=" + UrlEscape(m_device.country) + "&lg=" + UrlEscape(id->lang) +
	        "&ver=" + UrlEscape(id->version) + "&d=" + UrlEscape(m_device.model) +
	        "&f=" + UrlEscape(m_device.firmware) + "&udid=" + UrlEscape(m_device.udid) +
	        "&date_r=" + UrlEscape(date) + "&g_ver=" + UrlEscape(version);
	// With no redirect server the address is still built and the result is still true, but no
	// transfer starts.
	if (!m_servers.redirect.empty())
	{
		QPMHttpOptions options;
		options.catalogHeaders = false;
		m_transfer = std::make_unique<QPMHttpTransfer>(m_url, options);
	}
	return true;
}
