#pragma once
// Launch tracking: sent once per run when the catalog is first entered. It
// keeps the date of the first use in "dateI", which the catalog needs to
// open, and fetches the tracking URL on the redirect server, dropping the answer.
#include "QPM_Lite/QPMDevice.h"
#include "QPM_Lite/QPMHttpTransfer.h"

#include <memory>
#include <string>

class QPMSendInfo
{
public:
	QPMSendInfo(QPMServers servers, QPMDevice device);

	// False when "qpmdata" cannot be read (then nothing is sent).
	bool QPMSendGameInfo(int languageIndex, const std::string& gameVersion);
	// The URL of the last call.
	const std::string& LastUrl() const { return m_url; }
	// The install date, written on the first call ever made on the machine.
	static std::string InstallDate();

private:
	QPMServers m_servers;
	QPMDevice m_device;
	std::string m_url;
	std::unique_ptr<QPMHttpTransfer> m_transfer;
};
