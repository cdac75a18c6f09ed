/*
 * Holds one transfer at a time, either the poke or a link request, and m_poking tells Poll how to
 * judge its answer. Starting a request replaces the transfer before it, whose answer is then never
 * applied. Poll drops a finished transfer and moves the status on to Idle, Good or Failed.
 */
#include "QPM_Lite/QPMLinkGrabber.h"

#include "Online/LinkAnswer.h"
#include "QPM_Lite/QPMTrace.h"

QPMLinkGrabber::QPMLinkGrabber(std::string catalogServer, bool redirectServerSet)
    : m_catalogServer(std::move(catalogServer)), m_redirectServerSet(redirectServerSet)
{
	m_pokeOptions.totalTimeoutMs = 10000;
	m_pokeOptions.connectTimeoutMs = 10000;
	m_linkOptions.totalTimeoutMs = 13000;
	m_linkOptions.catalogHeaders = false;
}

void QPMLinkGrabber::pokeConnectivity()
{
	if (m_catalogServer.empty())
	{
		trace(4, "Unable to connect!\n");
		m_status = Failed;
		return;
	}
	trace(4, "Trying to poke!\n");
	m_status = Poke;
	m_poking = true;
	m_transfer = std::make_unique<QPMHttpTransfer>(m_catalogServer + "/empty.txt", m_pokeOptions);
}

void QPMLinkGrabber::getRedirectLink(const std::string& url)
{
	trace(4, "Attempting to get redirect link\n");
	m_poking = false;
	m_finalLink.clear();
	if (!m_redirectServerSet || !QPMHttpTransfer::IsFetchable(url))
	{
		trace(4, "Connectivity not found!\n");
		// Drops a poke or older request still running, so that Poll cannot later overwrite Failed
		// with its answer.
		m_transfer.reset();
		m_status = Failed;
		return;
	}
	m_status = Link;
	m_transfer = std::make_unique<QPMHttpTransfer>(url, m_linkOptions);
}

void QPMLinkGrabber::Poll()
{
	if (!m_transfer || !m_transfer->Done())
		return;
	// Copied, because Result() refers into the transfer that the next line destroys.
	const QPMHttpResult r = m_transfer->Result();
	m_transfer.reset();
	if (m_poking)
	{
		// Any answer, an error page too, shows the server is there.
		m_poking = false;
		// A 404 counts as answered; a connection that fails before any status line leaves 0 and
		// fails.
		const bool answered = r.complete || r.status != 0;
		trace(4, answered ? "Poke successful\n" : "Error while trying to connect\n");
		m_status = answered ? Idle : Failed;
		return;
	}
	// Only a whole 2xx answer of an openable address counts as the link.
	const std::string link = r.complete ? LinkOfAnswer(r.body) : std::string();
	if (!link.empty())
	{
		trace(4, "Good link:%s\n", link.c_str());
		m_finalLink = link;
		m_status = Good;
	}
	else
	{
		trace(4, "Bad link:%s\n", r.body.substr(0, kMaxLink).c_str());
		m_status = Failed;
	}
}

std::string QPMLinkGrabber::LinkOfAnswer(const std::string& body)
{
	std::string link = body;
	while (!link.empty() && (link.back() == '\n' || link.back() == '\r' || link.back() == ' '))
		link.pop_back();
	// The length is checked after trimming, so line ends do not count towards the 254 bytes.
	if (link.size() <= 4 || link.size() > kMaxLink || !IsOpenableWebAddress(link))
		return {};
	return link;
}
