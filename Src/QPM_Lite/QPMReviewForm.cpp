/*
 * Holds what the player enters, checks it and posts it in the background. postReview either starts
 * a transfer or leaves an error alert at once; Poll later turns the finished transfer into an
 * alert, which TakeAlert hands over once. The caller then reports the dismissal with the alert's
 * tag, which decides whether the review text is kept. The hint texts double as the initial values,
 * so a field still equal to its hint counts as not filled in.
 */
#include "QPM_Lite/QPMReviewForm.h"

#include "Online/UrlEscape.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMText.h"
#include "QPM_Lite/QPMUtils.h"
#include "QPM_Lite/QPMcStr.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace
{
constexpr int kTitleError = 35, kTitleSent = 38;
constexpr int kInitialNickname = 27, kInitialReview = 29, kInitialEmail = 42, kChooseGame = 45,
              kAllGames = 39;
constexpr int kBadEmail = 31, kNoNickname = 32, kNoReview = 33, kPostFailed = 36, kSent = 37;

bool EndsWith(const std::string& s, const std::string& end)
{
	// The size test comes first, as the subtraction would wrap for a shorter string.
	return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
} // namespace

QPMReviewForm::QPMReviewForm(QPMIdentity identity, QPMDevice device, std::string redirectServer)
    : m_nickname(QPMcStr::GetNSString(kInitialNickname)), m_email(QPMcStr::GetNSString(kInitialEmail)),
      m_review(QPMcStr::GetNSString(kInitialReview)), m_identity(std::move(identity)),
      m_device(std::move(device)), m_server(std::move(redirectServer)),
      m_caption(QPMcStr::GetNSString(kChooseGame))
{
}

QPMReviewForm::~QPMReviewForm() = default;

void QPMReviewForm::setCurrentGame(const QPMGame* game)
{
	// Changing the caption is also what lets Check pass its choose-game test.
	m_caption = game ? game->m_name : QPMcStr::GetNSString(kAllGames);
	m_gameCode = game ? game->Code() : "ALLG";
}

void QPMReviewForm::setCurrentGamewithName(const std::wstring& name)
{
	m_caption = name;
	m_gameCode = m_identity.game;
}

bool QPMReviewForm::noCharactersInString(const std::wstring& text)
{
	// An empty text passes as well, and so does the single space the review page puts in an empty
	// review.
	return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c == L' ' || c == L'\n'; });
}

int QPMReviewForm::Check() const
{
	const std::string email = QPMEncodeText(m_email);
	// Only addresses without high-bit bytes reach the validator.
	const bool ascii = std::all_of(email.begin(), email.end(), [](char c) { return (c & 0x80) == 0; });
	if (!ascii || !spc_email_isvalid(email.c_str()))
		return kBadEmail;
	if (m_review == QPMcStr::GetNSString(kInitialReview) || noCharactersInString(m_review))
		return kNoReview;
	std::string lower = email;
	// Lowered on a copy, so that \".MUSEUM\" is caught too while the posted address keeps its
	// case.
	std::transform(lower.begin(), lower.end(), lower.begin(),
	               [](unsigned char c) { return char(std::tolower(c)); });
	if (m_email == QPMcStr::GetNSString(kInitialEmail) || noCharactersInString(m_email) ||
	    EndsWith(lower, ".museum") || EndsWith(lower, ".travel"))
		return kBadEmail;
	if (m_nickname == QPMcStr::GetNSString(kInitialNickname) || noCharactersInString(m_nickname))
		return kNoNickname;
	// The caption is the only sign that no game was chosen: the game code already starts as
	// \"ALLG\".
	if (m_caption == QPMcStr::GetNSString(kChooseGame))
		return kChooseGame;
	return 0;
}

std::string QPMReviewForm::Body() const
{
	// Escaping keeps an & or = typed by the player from starting another field.
	const auto field = [](const char* name, const std::string& value)
	{ return std::string("&") + name + "=" + UrlEscape(value); };
	return "game=" + UrlEscape(m_identity.game) + "&action=post" +
	       field("useMail", m_mailButtonSelected ? "1" : "0") + field("ver", m_identity.version) +
	       field("country", m_identity.country) + field("lg", m_identity.lang) + field("d", m_device.model) +
	       field("f", m_device.firmware) + field("udid", m_device.udid) +
	       field("nickname", QPMEncodeText(m_nickname)) + field("email", QPMEncodeText(m_email)) +
	       field("title", m_gameCode) + field("text", QPMEncodeText(m_review)) + field("rating", "0");
}

void QPMReviewForm::postReview()
{
	// One post at a time: a second press while one runs changes nothing, not even the alert.
	if (m_transfer)
		return;
	if (const int failed = Check())
		return Fail(failed);
	const std::string url = m_server + "/redir/review.php";
	if (m_server.empty() || !QPMHttpTransfer::IsFetchable(url))
		return Fail(kPostFailed);
	QPMHttpOptions options;
	options.connectTimeoutMs = options.totalTimeoutMs = kTimeoutMs;
	options.post = true;
	options.postBody = Body();
	m_transfer = std::make_unique<QPMHttpTransfer>(url, options);
}

void QPMReviewForm::Poll()
{
	if (!m_transfer || !m_transfer->Done())
		return;
	const QPMHttpResult& r = m_transfer->Result();
	if (r.complete)
	{
		std::printf("REC:%s\n", r.body.c_str());
		m_alert = Alert{kTitleSent, kSent, 1};
	}
	else
		m_alert = Alert{kTitleError, kPostFailed, -1};
	// Freed last, since r refers to the transfer's result; this also ends IsPosting.
	m_transfer.reset();
}

void QPMReviewForm::Fail(int message)
{
	m_alert = Alert{kTitleError, message, -1};
}

std::optional<QPMReviewForm::Alert> QPMReviewForm::TakeAlert()
{
	// Leaves the member empty, so the same alert is not shown again on the next frame.
	return std::exchange(m_alert, std::nullopt);
}

void QPMReviewForm::alertDismissed(int tag)
{
	// After an error the text stays, so the player can correct it and send again.
	if (tag != -1)
		m_review = QPMcStr::GetNSString(kInitialReview);
}

std::wstring QPMReviewForm::Shorten(const std::wstring& name, int maxWidth,
                                    const std::function<int(const std::wstring&)>& width)
{
	std::wstring s = name;
	bool cut = false;
	while (!s.empty() && width(s) > maxWidth)
	{
		// With 8 pixels a character and a limit of 100, 16 characters shrink from 128 to 112 to
		// 96, leaving 12 and the dots. The min covers a single character left over.
		s.erase(s.size() - std::min<size_t>(2, s.size()));
		cut = true;
	}
	return cut ? s + L"..." : s;
}
