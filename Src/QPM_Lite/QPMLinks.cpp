/*
 * Assembles the redirect server's query for one promoted game. The game, identity, device and
 * category values go through UrlEscape so that an & inside one cannot start a new parameter;
 * redirectServer is put in as given.
 */
#include "QPM_Lite/QPMLinks.h"

#include "Online/UrlEscape.h"
#include "QPM_Lite/QPMGame.h"

std::string QPMLinks::Build(Kind kind, const QPMGame& game, bool fullGame, const std::string& category,
                            const std::string& redirectServer, const QPMIdentity& identity,
                            const QPMDevice& device)
{
	const std::string& code = fullGame ? game.Code() : game.Config().demoCode;
	// Only a video link carries a t parameter; a buy link is the same address without it.
	std::string url = redirectServer + "/redir/?from=" + UrlEscape(identity.game) + "&op=IPHO&pp=1" +
	                  (kind == Video ? "&t=video" : "") + "&game=" + UrlEscape(code) +
	                  "&ver=" + UrlEscape(identity.version) + "&lg=" + UrlEscape(identity.lang) +
	                  "&country=" + UrlEscape(identity.country) + "&d=" + UrlEscape(device.model) +
	                  "&f=" + UrlEscape(device.firmware) + "&udid=" + UrlEscape(device.udid);
	if (!category.empty())
		url += "&spec_cat=" + UrlEscape(category);
	return url;
}
