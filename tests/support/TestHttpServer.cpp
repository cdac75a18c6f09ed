/*
 * Answers HTTP requests on the loopback address for tests. One thread accepts connections and
 * starts a worker for each, which reads one request, logs it, picks the answer and the way to send
 * it, then closes the socket. A mutex guards the routes, folder, mode, request log and client
 * list, so a test can use them while requests run. Waits for input are short polls that recheck
 * m_stop, which lets the destructor join the threads.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace zov::test
{
TestHttpServer::TestHttpServer()
{
	m_listen = socket(AF_INET, SOCK_STREAM, 0);
	int one = 1;
	setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
	// The port stays 0, so the system picks a free one and getsockname reads it back. As listen
	// comes before the constructor returns, a client can connect even before the accept thread
	// first runs.
	sockaddr_in addr{};
	addr.sin_family = AF_INET;
	addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
	listen(m_listen, 16);
	socklen_t len = sizeof addr;
	getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
	m_port = ntohs(addr.sin_port);
	m_acceptor = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer()
{
	m_stop = true;
	shutdown(m_listen, SHUT_RDWR);
	// Only the accept thread adds workers, so once it is joined the loop over m_workers needs no
	// lock.
	m_acceptor.join();
	close(m_listen);
	{
		// Shutting the sockets down wakes workers blocked in recv or send. The lock is let go
		// before the joins because Serve takes it for its last step; holding it would deadlock.
		std::lock_guard lock(m_mutex);
		for (int c : m_clients)
			shutdown(c, SHUT_RDWR);
	}
	for (std::thread& t : m_workers)
		t.join();
}

void TestHttpServer::SetRoute(const std::string& path, Route route)
{
	std::lock_guard lock(m_mutex);
	m_routes[path] = std::move(route);
}

void TestHttpServer::SetFolder(const std::string& folder)
{
	std::lock_guard lock(m_mutex);
	m_folder = folder;
}

void TestHttpServer::SetMode(Mode mode)
{
	std::lock_guard lock(m_mutex);
	m_mode = mode;
}

std::vector<std::string> TestHttpServer::Requests() const
{
	std::lock_guard lock(m_mutex);
	return m_requests;
}

std::vector<std::string> TestHttpServer::RequestLines() const
{
	std::vector<std::string> lines;
	for (const std::string& r : Requests())
		lines.push_back(r.substr(0, r.find("\r\n")));
	return lines;
}

void TestHttpServer::AcceptLoop()
{
	while (!m_stop)
	{
		pollfd p{m_listen, POLLIN, 0};
		if (poll(&p, 1, 50) <= 0)
			continue;
		const int c = accept(m_listen, nullptr, nullptr);
		if (c < 0)
			continue;
		std::lock_guard lock(m_mutex);
		m_clients.push_back(c);
		m_workers.emplace_back([this, c] { Serve(c); });
	}
}

TestHttpServer::Route TestHttpServer::Find(const std::string& path) const
{
	std::lock_guard lock(m_mutex);
	if (auto it = m_routes.find(path); it != m_routes.end())
		return it->second;
	Route route;
	if (!m_folder.empty() && path.find("..") == std::string::npos)
	{
		// A folder's answer is its file "index".
		std::ifstream in(m_folder + path + (path.ends_with('/') ? "index" : ""), std::ios::binary);
		if (in)
		{
			std::ostringstream body;
			body << in.rdbuf();
			route.body = body.str();
			return route;
		}
	}
	route.status = 404;
	route.body = "<html>not found</html>";
	return route;
}

// send may take only part of the bytes, so the loop goes on from there. MSG_NOSIGNAL turns a peer
// that has left into an error return instead of a signal that would end the test process.
bool TestHttpServer::SendAll(int client, const std::string& bytes)
{
	size_t sent = 0;
	while (sent < bytes.size() && !m_stop)
	{
		const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
		if (n <= 0)
			return false;
		sent += size_t(n);
	}
	return sent == bytes.size();
}

// enough() is asked before each read, so bytes already held can satisfy it. The result is also
// true when m_stop ended the wait.
bool TestHttpServer::ReadUntil(int client, std::string& bytes, const std::function<bool()>& enough)
{
	char buf[2048];
	while (!enough() && !m_stop)
	{
		pollfd p{client, POLLIN, 0};
		if (poll(&p, 1, 50) <= 0)
			continue;
		const ssize_t n = recv(client, buf, sizeof buf, 0);
		if (n <= 0)
			return false;
		bytes.append(buf, size_t(n));
	}
	return true;
}

void TestHttpServer::Serve(int client)
{
	std::string head;
	ReadUntil(client, head,
	          [&] { return head.find("\r\n\r\n") != std::string::npos || head.size() >= 65536; });
	// A request with a body (a form post) is kept whole.
	const size_t headEnd = head.find("\r\n\r\n");
	const size_t lengthAt = head.find("\r\nContent-Length: ");
	if (headEnd != std::string::npos && lengthAt != std::string::npos && lengthAt < headEnd)
	{
		// 18 is the length of the searched text with its line break. With the blank line found at
		// 100 and a length of 20, reading goes on to 124 bytes; the length is capped at 1 MiB.
		const size_t want =
		    std::min<size_t>(std::strtoul(head.c_str() + lengthAt + 18, nullptr, 10), 1 << 20);
		ReadUntil(client, head, [&] { return head.size() >= headEnd + 4 + want; });
	}
	std::string path;
	{
		std::istringstream line(head);
		std::string method;
		line >> method >> path;
		// A proxy-style request names the whole URL: keep its path.
		if (path.rfind("http://", 0) == 0)
			path = path.substr(std::min(path.size(), path.find('/', 7)));
		path = path.substr(0, path.find('?'));
	}
	Mode mode;
	{
		// Logged before the answer is sent, so a client that has its answer finds its request in
		// Requests().
		std::lock_guard lock(m_mutex);
		m_requests.push_back(head);
		mode = m_mode;
	}
	const Route route = Find(path);
	if (mode == Mode::Normal)
		mode = route.mode;

	std::string answer = "HTTP/1.0 " + std::to_string(route.status) + " X\r\n";
	if (!route.location.empty())
		answer += "Location: " + route.location + "\r\n";
	switch (mode)
	{
	case Mode::Silent:
	{
		std::string ignored;
		ReadUntil(client, ignored, [] { return false; });
		break;
	}
	case Mode::Garbage:
		SendAll(client, "NOT HTTP AT ALL\r\n\r\n" + route.body);
		break;
	case Mode::ShortBody:
		SendAll(client, answer + "Content-Length: " + std::to_string(route.body.size() + 100) + "\r\n\r\n" +
		                    route.body);
		break;
	case Mode::Endless:
		if (SendAll(client, answer + "\r\n"))
			while (!m_stop && SendAll(client, std::string(4096, 'x')))
			{
			}
		break;
	case Mode::Trickle:
		answer += "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n" + route.body;
		// The header trickles too. The pause is cut into 10 ms naps so that destruction need not
		// wait out a long gap.
		for (char c : answer)
		{
			for (int waited = 0; waited < m_trickleMs && !m_stop; waited += 10)
				std::this_thread::sleep_for(std::chrono::milliseconds(10));
			if (m_stop || !SendAll(client, std::string(1, c)))
				break;
		}
		break;
	case Mode::Normal:
		SendAll(client,
		        answer + "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n" + route.body);
		break;
	}
	// Closing and unlisting under one lock keeps the destructor from shutting down a descriptor
	// number that the system has already given to something else.
	std::lock_guard lock(m_mutex);
	close(client);
	std::erase(m_clients, client);
}
} // namespace zov::test
