#pragma once
// The information menu's side of the link request: one request for the whole
// game, started by the menu's link item and driven once per frame by the menu.
// Its connection-error alerts wait here until the menu shows them in a dialog
// box; the answered address opens with the desktop's opener (http and https
// only, no shell).
#include <memory>
#include <string>

class CLinkRequest;
struct LinkRequestPlatform;

class InfoLink
{
public:
	// Starts the request (one at a time); false when it could not start.
	static bool Start();
	// Handles a finished exchange; call once per frame while the menu runs.
	static void Update();
	// The oldest alert not yet shown; false when none waits.
	static bool TakeAlert(std::wstring& message, std::wstring& button);
	// Cancels a running request and forgets the request and its alerts.
	static void Shutdown();
	// Tests reach the request to replace its settings or platform.
	static void SetRequest(std::unique_ptr<CLinkRequest> request);
	static CLinkRequest* GetRequest();
	// The game's platform for a request: alerts wait here, addresses open
	// with the desktop's opener, lines go to the debug log.
	static LinkRequestPlatform MakePlatform();
	// What the request's platform calls to show an alert.
	static void PostAlert(const std::wstring& message, const std::wstring& button);
};
