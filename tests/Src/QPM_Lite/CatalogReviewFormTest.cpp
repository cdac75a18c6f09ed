/*
 * Drives the review form without its page: a test fills the fields, then checks the validation
 * result, the URL-encoded body or a real post to a local test server. postReview either raises an
 * alert at once or starts a transfer, which WaitPost polls until the form stops posting. The test
 * then takes the alert and hands its last number to alertDismissed, which decides whether the
 * review text is reset. The fixture behind CatalogReviewForm has to supply the catalog texts,
 * since alerts and starting texts are known by their index.
 */
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMReviewForm.h"
#include "QPM_Lite/QPMcStr.h"

#include "CatalogFixture.h"
#include "TestHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <thread>

using zov::test::TestHttpServer;

namespace
{
QPMIdentity Identity()
{
	return {"QMTH", "1.0.0", 6, "EN", "FR"};
}

QPMDevice Device()
{
	return {"FR", "Test Box", "6.1", "0123abcd"};
}

// Fills the form in validly, for all games.
void Fill(QPMReviewForm& form)
{
	// Choosing nullptr means all games and counts as a choice. A form on which no game was set
	// fails its check with text 45.
	form.m_nickname = L"Moth";
	form.m_email = L"moth@example.org";
	form.m_review = L"Fine game";
	form.setCurrentGame(nullptr);
}

// The form fields of a URL-encoded body, decoded.
std::map<std::string, std::string> Fields(const std::string& body)
{
	std::map<std::string, std::string> out;
	size_t at = 0;
	// A missing separator gives npos, which min turns into the body's size; at then becomes size +
	// 1 and ends the loop. Names are not decoded, and a repeated name keeps its last value.
	while (at <= body.size())
	{
		const size_t end = std::min(body.find('&', at), body.size());
		const std::string pair = body.substr(at, end - at);
		const size_t eq = pair.find('=');
		std::string value;
		for (size_t i = eq + 1; i < pair.size(); ++i)
			if (pair[i] == '%' && i + 2 < pair.size())
			{
				// The two hex digits make one byte, so a UTF-8 character is rebuilt from several
				// escapes. Skipping 2 here and 1 in the loop header passes the whole escape.
				value += char(std::stoi(pair.substr(i + 1, 2), nullptr, 16));
				i += 2;
			}
			else
				value += pair[i] == '+' ? ' ' : pair[i];
		out[pair.substr(0, eq)] = value;
		at = end + 1;
	}
	return out;
}

bool WaitPost(QPMReviewForm& form)
{
	// The limit of 500 rounds makes a form that stays posting fail the test instead of hanging it.
	for (int i = 0; i < 500 && form.IsPosting(); ++i)
	{
		QPMHttpTransfer::WaitIdle(20);
		form.Poll();
	}
	return !form.IsPosting();
}

using CatalogReviewForm = CatalogTextsTest;
} // namespace

TEST_F(CatalogReviewForm, ChecksRunInOrderWithTheirTexts)
{
	// These are the texts the inputs start with. Left unchanged, they count as not filled in.
	const std::wstring nick = QPMcStr::GetNSString(27), mail = QPMcStr::GetNSString(42),
	                   text = QPMcStr::GetNSString(29);
	struct Case
	{
		const char* name;
		std::wstring nickname, email, review;
		bool chosen;
		int failed;
	};
	// The last number is the index of the text that explains the failure, 0 when the form passes.
	// The case with all three inputs bad gives 31, so the e-mail is checked before the nickname as
	// well as before the review.
	const Case cases[] = {
	    {"valid", L"Moth", L"moth@example.org", L"Fine", true, 0},
	    {"spaces-only nickname", L"  \n ", L"moth@example.org", L"Fine", true, 32},
	    {"initial nickname", nick, L"moth@example.org", L"Fine", true, 32},
	    {"travel address", L"Moth", L"moth@example.TRAVEL", L"Fine", true, 31},
	    {"museum address", L"Moth", L"moth@art.museum", L"Fine", true, 31},
	    {"malformed address", L"Moth", L"moth.example.org", L"Fine", true, 31},
	    {"non-ASCII address", L"Moth", L"m\u00f6th@example.org", L"Fine", true, 31},
	    {"initial e-mail", L"Moth", mail, L"Fine", true, 31},
	    {"initial review", L"Moth", L"moth@example.org", text, true, 33},
	    {"blank review", L"Moth", L"moth@example.org", L" \n", true, 33},
	    {"the e-mail is checked before the review", L"", L"x", L"", true, 31},
	    {"no game chosen", L"Moth", L"moth@example.org", L"Fine", false, 45},
	};
	for (const Case& c : cases)
	{
		QPMReviewForm form(Identity(), Device(), "");
		form.m_nickname = c.nickname;
		form.m_email = c.email;
		form.m_review = c.review;
		if (c.chosen)
			form.setCurrentGame(nullptr);
		EXPECT_EQ(form.Check(), c.failed) << c.name;
		form.postReview();
		const auto alert = form.TakeAlert();
		ASSERT_TRUE(alert) << c.name;
		// Without a server a valid form cannot post: it fails at once.
		EXPECT_EQ(*alert, (QPMReviewForm::Alert{35, c.failed ? c.failed : 36, -1})) << c.name;
		EXPECT_FALSE(form.IsPosting()) << c.name;
	}
}

TEST_F(CatalogReviewForm, TheBodyKeepsTypedTextsAsTyped)
{
	QPMReviewForm form(Identity(), Device(), "");
	Fill(form);
	form.m_nickname = L"a&b=c";
	// The ampersand must be escaped, or the typed text would set the rating; the expected rating
	// stays 0.
	form.m_review = L"My DEVICE r\u00e9view + UDIDPHONE&rating=10";
	form.m_mailButtonSelected = false;
	// Typed texts add no fields and keep the device's names as typed.
	const std::map<std::string, std::string> want = {
	    {"game", "QMTH"},
	    {"action", "post"},
	    {"useMail", "0"},
	    {"ver", "1.0.0"},
	    {"country", "FR"},
	    {"lg", "EN"},
	    {"d", "Test Box"},
	    {"f", "6.1"},
	    {"udid", "0123abcd"},
	    {"nickname", "a&b=c"},
	    {"email", "moth@example.org"},
	    {"title", "ALLG"},
	    {"text", "My DEVICE r\xc3\xa9view + UDIDPHONE&rating=10"},
	    {"rating", "0"}};
	EXPECT_EQ(Fields(form.Body()), want);
	// The map above loses the order of the fields, so the start of the raw body is compared too.
	EXPECT_EQ(form.Body().rfind("game=QMTH&action=post&useMail=0&ver=", 0), 0u);

	QPMGame game;
	QPMGameConfig config;
	config.code = "ABCD";
	game.SetConfig(config);
	game.m_name = L"Abcd Adventure";
	form.setCurrentGame(&game);
	// The title is ALLG for all games, the game's code once one is set, and the catalog's own code
	// when only a name is given.
	EXPECT_EQ(Fields(form.Body())["title"], "ABCD");
	EXPECT_EQ(form.Caption(), L"Abcd Adventure");
	form.setCurrentGamewithName(L"Quillmoth");
	EXPECT_EQ(Fields(form.Body())["title"], "QMTH") << "the catalog's own game";
	EXPECT_EQ(form.Caption(), L"Quillmoth");
}

TEST_F(CatalogReviewForm, PostsOnceAndReportsTheAnswer)
{
	TestHttpServer server;
	server.SetRoute("/redir/review.php", {200, "thanks", "", TestHttpServer::Mode::Normal});
	QPMReviewForm form(Identity(), Device(), server.Base());
	Fill(form);
	form.m_review = L"Gr\u00fc\u00dfe & DEVICE";
	form.postReview();
	ASSERT_TRUE(form.IsPosting());
	form.postReview(); // a second send while posting sends nothing
	ASSERT_TRUE(WaitPost(form));
	EXPECT_EQ(form.TakeAlert(), (QPMReviewForm::Alert{38, 37, 1}));
	// Comparing the whole list proves that the second postReview sent no request.
	ASSERT_EQ(server.RequestLines(), std::vector<std::string>{"POST /redir/review.php HTTP/1.0"});
	const std::string request = server.Requests()[0];
	// The body starts after the blank line, four characters past the start of the match.
	auto f = Fields(request.substr(request.find("\r\n\r\n") + 4));
	// The literal is split because the hex escape would otherwise take the following e as another
	// digit.
	EXPECT_EQ(f["text"], "Gr\xc3\xbc\xc3\x9f"
	                     "e & DEVICE");
	EXPECT_EQ(f["nickname"], "Moth");

	// 1 is the number carried by the success alert. It puts the review back to its starting text,
	// which would not pass the check again, and keeps the name and address.
	form.alertDismissed(1);
	EXPECT_EQ(form.m_review, QPMcStr::GetNSString(29));
	EXPECT_EQ(form.m_nickname, L"Moth");
	EXPECT_EQ(form.m_email, L"moth@example.org");

	// The server does answer here, but status 500 counts as a failure and gives the same alert as
	// having no server.
	server.SetRoute("/redir/review.php", {500, "oops", "", TestHttpServer::Mode::Normal});
	form.m_review = L"Again";
	form.postReview();
	ASSERT_TRUE(WaitPost(form));
	EXPECT_EQ(form.TakeAlert(), (QPMReviewForm::Alert{35, 36, -1}));
	form.alertDismissed(-1);
	EXPECT_EQ(form.m_review, L"Again") << "a failed post keeps the text";
}

TEST_F(CatalogReviewForm, LongNamesAreCutTwoCharactersAtATime)
{
	// At 10 a character, 100 is cut to 80 and then to 60, which fits in 70. The dots are added
	// afterwards and not measured, so the result is 90 wide. A text of exactly 70 stays whole, and
	// with no room only the dots remain.
	const auto width = [](const std::wstring& s) { return int(s.size()) * 10; };
	EXPECT_EQ(QPMReviewForm::Shorten(L"Abcdefghij", 70, width), L"Abcdef...");
	EXPECT_EQ(QPMReviewForm::Shorten(L"Abcdefg", 70, width), L"Abcdefg");
	EXPECT_EQ(QPMReviewForm::Shorten(L"Abc", 0, width), L"...");
}
