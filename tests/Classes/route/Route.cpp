#include "Route.h"

#include "MapObject.h"
#include "Properties.h"
#include "SourceFile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace route
{
void ParseAction(const std::string& text, RoutePoint& point)
{
	point.text = text;
	static const struct
	{
		const char* text;
		Action action;
	} kPlain[] = {{"run to", Action::RunTo},       {"jump", Action::Jump},
	              {"long jump", Action::LongJump}, {"whip", Action::Whip},
	              {"whip up", Action::WhipUp},     {"shoot", Action::Shoot},
	              {"shoot up", Action::ShootUp},   {"shoot ahead up", Action::ShootAheadUp},
	              {"hang", Action::Hang},          {"climb", Action::Climb}};
	for (const auto& plain : kPlain)
		if (text == plain.text)
		{
			point.action = plain.action;
			return;
		}
	if (text == "wait for target")
	{
		point.action = Action::WaitForTarget;
		return;
	}
	if (text.starts_with("wait for puppy "))
	{
		const std::optional<long> px = levelc::ParseInteger(text.substr(15));
		if (px && *px >= -2000 && *px <= 2000)
		{
			point.action = Action::WaitForPuppy;
			point.puppyAhead = static_cast<int>(*px);
			return;
		}
	}
	if (text.starts_with("wait for clear "))
	{
		const std::optional<long> px = levelc::ParseInteger(text.substr(15));
		if (px && *px != 0 && *px >= -2000 && *px <= 2000)
		{
			point.action = Action::WaitForClear;
			point.clearAhead = static_cast<int>(*px);
			return;
		}
	}
	if (text.starts_with("wait for ride "))
	{
		const std::string rest = text.substr(14);
		const std::size_t space = rest.find(' ');
		const std::optional<long> dx = levelc::ParseInteger(rest.substr(0, space));
		const std::optional<long> dy =
		    space == std::string::npos ? std::nullopt : levelc::ParseInteger(rest.substr(space + 1));
		if (dx && dy && std::abs(*dx) <= 2000 && std::abs(*dy) <= 2000)
		{
			point.action = Action::WaitForRide;
			point.rideDx = static_cast<int>(*dx);
			point.rideDy = static_cast<int>(*dy);
			return;
		}
	}
	if (text.starts_with("shoot for "))
	{
		const std::optional<long> ms = levelc::ParseInteger(text.substr(10));
		if (ms && *ms > 0 && *ms <= 60000)
		{
			point.action = Action::Shoot;
			point.waitMs = static_cast<int>(*ms);
			return;
		}
	}
	if (text.starts_with("wait "))
	{
		const std::optional<long> ms = levelc::ParseInteger(text.substr(5));
		if (ms && *ms > 0 && *ms <= 600000)
		{
			point.action = Action::Wait;
			point.waitMs = static_cast<int>(*ms);
			return;
		}
	}
	if (text.starts_with("press ") && text.size() > 6 && text.find(' ', 6) == std::string::npos)
	{
		point.action = Action::Press;
		point.key = text.substr(6);
		return;
	}
	throw RouteError("unknown route action \"" + text + "\"");
}

Route ReadRoute(const std::string& mapPath)
{
	try
	{
		const levelc::SourceFile map = levelc::SourceFile::Load(mapPath);
		Route route;
		int polylines = 0, ends = 0, bosses = 0;
		std::vector<Box> transfers;
		for (pugi::xml_node group : map.Document().child("map").children("objectgroup"))
		{
			const std::string layer = group.attribute("name").as_string();
			for (pugi::xml_node node : group.children("object"))
			{
				const levelc::MapObject object(map, node);
				if (layer == "triggers" && object.ClassName() == "LevelEnd")
				{
					++ends;
					const levelc::MapPoint at = object.Position();
					route.levelEnd = {float(at.x), float(at.y), float(at.x + object.Width()),
					                  float(at.y + object.Height())};
				}
				bosses += layer == "triggers" && object.ClassName() == "Boss";
				if (layer == "triggers" && object.ClassName() == "Transfer")
				{
					const levelc::MapPoint at = object.Position();
					transfers.push_back({float(at.x), float(at.y), float(at.x + object.Width()),
					                     float(at.y + object.Height())});
				}
				if (layer != "route")
					continue;
				if (object.GetShape() != levelc::MapObject::Shape::Polyline || ++polylines > 1)
					object.Refuse("the route is one polyline");
				const levelc::Properties props(map, node);
				for (std::size_t n = 0; n < object.Points().size(); ++n)
				{
					RoutePoint point;
					point.x = float(object.Points()[n].x);
					point.y = float(object.Points()[n].y);
					const std::string index = std::to_string(n);
					const std::optional<std::string> action = props.Text("action." + index);
					const std::optional<long> frame = props.Integer("frame." + index, 0, 1000000);
					if (!action || !frame)
						object.Refuse("point " + index + " lacks its action or frame");
					try
					{
						ParseAction(*action, point);
					}
					catch (const RouteError& e)
					{
						object.Refuse(e.what());
					}
					point.frame = static_cast<int>(*frame);
					route.points.push_back(point);
				}
				const std::optional<long> frames = props.Integer("frames", 1, 1000000);
				if (!frames)
					object.Refuse("the route lacks its frames");
				route.frames = static_cast<int>(*frames);
			}
		}
		if (polylines != 1 || route.points.size() < 2)
			throw RouteError(mapPath + ": no route of two points or more");
		// Without a level end, the transfer trigger the route ends in (a
		// pad's teleporter to another level) ends the level.
		const RoutePoint& last = route.points.back();
		const auto transfer = std::find_if(transfers.begin(), transfers.end(),
		                                   [&](const Box& b) { return b.Contains(last.x, last.y); });
		if (ends == 0 && transfer != transfers.end())
		{
			route.levelEnd = *transfer;
			route.endsAtTransfer = true;
		}
		// A boss's level may end only with the boss beaten.
		else if (ends > 1 || (ends == 0 && bosses == 0))
			throw RouteError(mapPath + ": not one LevelEnd trigger");
		return route;
	}
	catch (const levelc::Refusal& refusal)
	{
		throw RouteError(refusal.what());
	}
}
} // namespace route
