/*
 * Picks between a game's own values and its demo's by the paid flag and turns them into what a
 * page shows. Nothing is copied from the game at construction, so each call reflects its present
 * state.
 */
#include "QPM_Lite/QPMGameFace.h"

#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMText.h"
#include "QPM_Lite/QPMcStr.h"

#include <algorithm>
#include <span>

namespace
{
// Indexes into the QPMcStr texts.
constexpr int kNoPrice = 14, kReviews = 47, kOneReview = 48;
} // namespace

// The face holds a reference, so the game must outlive it.
QPMGameFace::QPMGameFace(const QPMGame& game, bool paid) : m_game(game), m_paid(paid) {}

const std::wstring& QPMGameFace::Name() const
{
	return m_paid ? m_game.m_name : m_game.m_demoTitle;
}

const std::vector<uint8_t>& QPMGameFace::Icon() const
{
	return m_paid ? m_game.m_icon : m_game.m_demoIcon;
}

std::wstring QPMGameFace::Price() const
{
	const std::string& price = m_paid ? m_game.Config().price : m_game.Config().demoPrice;
	if (price.empty())
		return QPMcStr::GetNSString(kNoPrice);
	// The configured price is bytes, decoded here into the wide text the pages draw.
	return QPMDecodeText(std::span(reinterpret_cast<const uint8_t*>(price.data()), price.size()));
}

int QPMGameFace::Rating() const
{
	return std::clamp(m_paid ? m_game.Config().rating : m_game.Config().demoRating, 0, 10);
}

int QPMGameFace::ReviewCount() const
{
	return std::max(0, m_paid ? m_game.Config().reviewCount : m_game.Config().demoReviewCount);
}

std::array<QPMGameFace::Star, 5> QPMGameFace::StarsOf(int rating)
{
	rating = std::clamp(rating, 0, 10);
	std::array<Star, 5> stars{};
	// Star k is full from 2k half-stars and half at 2k - 1. A rating of 7 gives three full stars,
	// a half one (7 + 1 = 8) and an empty one.
	for (int k = 1; k <= 5; ++k)
		stars[size_t(k - 1)] = rating >= 2 * k ? Full : rating + 1 >= 2 * k ? Half : Empty;
	return stars;
}

std::array<QPMGameFace::Star, 5> QPMGameFace::Stars() const
{
	return StarsOf(Rating());
}

std::wstring QPMGameFace::ReviewLine() const
{
	const int n = ReviewCount();
	return std::to_wstring(n) + L" " + QPMcStr::GetNSString(n == 1 ? kOneReview : kReviews);
}

bool QPMGameFace::ShowsRating() const
{
	return !m_game.Config().noRating;
}
