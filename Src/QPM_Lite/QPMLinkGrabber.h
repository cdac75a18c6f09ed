#pragma once
// Checks once that the promotion server answers (the poke) and turns a
// redirect URL into the final link to open. Its transfers are polled on the
// main thread.
#include "QPM_Lite/QPMHttpTransfer.h"

#include <memory>
#include <string>

class QPMLinkGrabber
{
public:
	enum Status
	{
		Failed = -1,
		Idle = 0,
		Link = 1,
		Good = 2,
		Poke = 3
	};
	static constexpr size_t kMaxLink = 254;

	QPMLinkGrabber(std::string catalogServer, bool redirectServerSet);

	void pokeConnectivity();
	void getRedirectLink(const std::string& url);
	// Applies a finished request; call once a frame.
	void Poll();
	int currentStatus() const { return m_status; }
	// The link while the status is Good.
	const std::string& getFinalLink() const { return m_finalLink; }
	// The link a whole answer's body gives (line ends trimmed), or empty
	// when it is not an openable http(s) address of 5 to 254 bytes.
	static std::string LinkOfAnswer(const std::string& body);

	QPMHttpOptions m_pokeOptions;
	QPMHttpOptions m_linkOptions;

private:
	std::string m_catalogServer;
	bool m_redirectServerSet;
	int m_status = Idle;
	bool m_poking = false;
	std::string m_finalLink;
	std::unique_ptr<QPMHttpTransfer> m_transfer;
};
