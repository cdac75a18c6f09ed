#pragma once
// The buy and video links of a promoted game on the redirect server; the
// controller opens them through openUrl with the failure texts 11 and 12.
#include "QPM_Lite/QPMDevice.h"
#include "QPM_Lite/QPMIdentity.h"

#include <string>

class QPMGame;

class QPMLinks
{
public:
	enum Kind
	{
		Buy,
		Video
	};
	static constexpr int kBuyFailureText = 11;
	static constexpr int kVideoFailureText = 12;

	// fullGame picks the game's code, else its demo's; a non-empty category is added as spec_cat.
	static std::string Build(Kind kind, const QPMGame& game, bool fullGame, const std::string& category,
	                         const std::string& redirectServer, const QPMIdentity& identity,
	                         const QPMDevice& device);
};
