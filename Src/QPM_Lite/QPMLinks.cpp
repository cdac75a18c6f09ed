#include "QPM_Lite/QPMLinks.h"

#include "QPM_Lite/QPMGame.h"

std::string QPMLinks::Build(Kind kind, const QPMGame& game, bool fullGame, const std::string& category,
                            const std::string& redirectServer, const QPMIdentity& identity,
                            const QPMDevice& device)
{
	const std::string& code = fullGame ? game.Code() : game.Config().demoCode;
	std::string url = redirectServer + "/redir/?from=" + QPMEscape(identity.game) + "&op=IPHO&pp=1" +
	                  (kind == Video ? "&t=video" : "") + "&game=" + QPMEscape(code) +
	                  "&ver=" + QPMEscape(identity.version) + "&lg=" + QPMEscape(identity.lang) +
	                  "&country=" + QPMEscape(identity.country) + "&d=" + QPMEscape(device.model) +
	                  "&f=" + QPMEscape(device.firmware) + "&udid=" + QPMEscape(device.udid);
	if (!category.empty())
		url += "&spec_cat=" + QPMEscape(category);
	return url;
}
