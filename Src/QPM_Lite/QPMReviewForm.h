#pragma once
// The review form's contents and its post: the game the review is about, the
// player's nickname, e-mail and text, the checks they must pass, and the form
// body sent to the redirect server, with the outcome given as an alert.
#include "QPM_Lite/QPMDevice.h"
#include "QPM_Lite/QPMHttpTransfer.h"
#include "QPM_Lite/QPMIdentity.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPMGame;

class QPMReviewForm
{
public:
	// String-pack indices of the alerts; tag -1 for errors, 1 for the success.
	struct Alert
	{
		int title = 0, message = 0, tag = 0;
		bool operator==(const Alert&) const = default;
	};
	static constexpr long kTimeoutMs = 10000;

	QPMReviewForm(QPMIdentity identity, QPMDevice device, std::string redirectServer);
	~QPMReviewForm();

	// A game from the list, or null for all games ("ALLG").
	void setCurrentGame(const QPMGame* game);
	// The catalog's own game under its short name.
	void setCurrentGamewithName(const std::wstring& name);
	const std::string& GameCode() const { return m_gameCode; }
	const std::wstring& Caption() const { return m_caption; }

	// The first failed check's message (text index), or 0.
	int Check() const;
	// The URL-encoded form body: each value escaped, the device's values only
	// in their own fields.
	std::string Body() const;
	// Starts the post unless one runs; a failed check or a post that cannot
	// start gives its alert at once.
	void postReview();
	// Applies a finished post; call once a frame.
	void Poll();
	bool IsPosting() const { return m_transfer != nullptr; }
	// The alert to show, taken once.
	std::optional<Alert> TakeAlert();
	// The success alert was dismissed: the review text starts over.
	void alertDismissed(int tag);

	// Cuts a name two characters at a time until it fits maxWidth in the
	// measure, then ends it in "...".
	static std::wstring Shorten(const std::wstring& name, int maxWidth,
	                            const std::function<int(const std::wstring&)>& width);
	// True for an empty text or one of spaces and line feeds only.
	static bool noCharactersInString(const std::wstring& text);

	std::wstring m_nickname, m_email, m_review;
	bool m_mailButtonSelected = true;

private:
	void Fail(int message);

	QPMIdentity m_identity;
	QPMDevice m_device;
	std::string m_server;
	std::string m_gameCode = "ALLG";
	std::wstring m_caption;
	std::unique_ptr<QPMHttpTransfer> m_transfer;
	std::optional<Alert> m_alert;
};
