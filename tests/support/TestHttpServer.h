#pragma once

// An HTTP server on 127.0.0.1 for the network tests: any number of
// connections at once, answers by path from fixture routes or a folder, and
// hostile modes (trickling, silent, cut short, endless, garbage). Every
// connection thread is bounded by the server's life: destruction stops and
// joins them all.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zov::test
{
class TestHttpServer
{
public:
	enum class Mode
	{
		Normal,
		Trickle,   // one byte of the answer every trickleMs
		Silent,    // reads the request, answers nothing
		ShortBody, // Content-Length promises more than is sent
		Endless,   // a 200 header, then body bytes until the peer leaves
		Garbage    // a status line that is not HTTP
	};
	struct Route
	{
		int status = 200;
		std::string body;
		std::string location; // sent as a Location header when set
		Mode mode = Mode::Normal;
	};

	TestHttpServer();
	~TestHttpServer();
	TestHttpServer(const TestHttpServer&) = delete;
	TestHttpServer& operator=(const TestHttpServer&) = delete;

	// Routes match the path without its query; unknown paths get 404, or a
	// file of the folder when one is set (a path ending in "/" its "index").
	void SetRoute(const std::string& path, Route route);
	void SetFolder(const std::string& folder);
	// The mode of every answer (Normal: each route's own).
	void SetMode(Mode mode);
	void SetTrickleMs(int ms) { m_trickleMs = ms; }

	int Port() const { return m_port; }
	std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
	// Every request head received, in order.
	std::vector<std::string> Requests() const;
	// The request lines ("GET /path?query HTTP/1.0") only.
	std::vector<std::string> RequestLines() const;

private:
	void AcceptLoop();
	void Serve(int client);
	bool SendAll(int client, const std::string& bytes);
	// Appends what the client sends until enough() holds; false when it closed.
	bool ReadUntil(int client, std::string& bytes, const std::function<bool()>& enough);
	Route Find(const std::string& path) const;

	int m_listen = -1;
	int m_port = 0;
	std::atomic<bool> m_stop{false};
	std::atomic<int> m_trickleMs{1000};
	std::thread m_acceptor;
	mutable std::mutex m_mutex;
	std::map<std::string, Route> m_routes;
	std::string m_folder;
	Mode m_mode = Mode::Normal;
	std::vector<std::string> m_requests;
	std::vector<std::thread> m_workers;
	std::vector<int> m_clients;
};
} // namespace zov::test
