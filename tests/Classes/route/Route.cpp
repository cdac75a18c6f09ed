/*
 * Turns the `route` layer of a map source into a Route that can be played. ReadRoute walks the
 * map's objects once, collecting triggers and the polyline's points, and hands each point's action
 * text to ParseAction. Only after the walk does it decide where the level ends, since that depends
 * on the last point and on triggers from any layer order. Refusals from the levelc readers leave
 * both functions as RouteError.
 */
#include "Route.h"

#include "MapObject.h"
#include "Properties.h"
#include "RouteActions.h"
#include "SourceFile.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace route
{
void ParseAction(const std::string& text, RoutePoint& point)
{
	// The keys must match the kind names the parser returns. A new Action needs an entry here, and
	// a case in the switch below if it carries a number or word.
	static const std::map<std::string, Action> kKinds = {{"RunTo", Action::RunTo},
	                                                     {"Jump", Action::Jump},
	                                                     {"LongJump", Action::LongJump},
	                                                     {"Whip", Action::Whip},
	                                                     {"WhipUp", Action::WhipUp},
	                                                     {"Shoot", Action::Shoot},
	                                                     {"ShootUp", Action::ShootUp},
	                                                     {"ShootAheadUp", Action::ShootAheadUp},
	                                                     {"Wait", Action::Wait},
	                                                     {"Hang", Action::Hang},
	                                                     {"Climb", Action::Climb},
	                                                     {"Press", Action::Press},
	                                                     {"WaitForTarget", Action::WaitForTarget},
	                                                     {"WaitForPuppy", Action::WaitForPuppy},
	                                                     {"WaitForRide", Action::WaitForRide},
	                                                     {"WaitForClear", Action::WaitForClear}};
	// Stored before parsing, so the point keeps its wording even when the action is refused.
	point.text = text;
	std::optional<levelc::RouteAction> parsed;
	try
	{
		parsed = levelc::RouteActions::Sources().Parse(text);
	}
	catch (const levelc::Refusal& refusal)
	{
		throw RouteError(refusal.what());
	}
	// A text the parser doesn't know and a kind missing from the table both end up as end(), so
	// one check refuses both.
	const auto kind = parsed ? kKinds.find(parsed->kind) : kKinds.end();
	if (kind == kKinds.end())
		throw RouteError("unknown route action \"" + text + "\" (route_actions.txt lists them)");
	point.action = kind->second;
	const std::vector<long>& n = parsed->numbers;
	switch (point.action)
	{
	case Action::Shoot:
	case Action::Wait:
		// "wait 500" gives 500; with no number it stays 0, which for Shoot means a tap.
		point.waitMs = n.empty() ? 0 : static_cast<int>(n[0]);
		break;
	case Action::Press:
		point.key = parsed->words.at(0);
		break;
	case Action::WaitForPuppy:
		point.puppyAhead = static_cast<int>(n.at(0));
		break;
	case Action::WaitForClear:
		point.clearAhead = static_cast<int>(n.at(0));
		break;
	case Action::WaitForRide:
		point.rideDx = static_cast<int>(n.at(0));
		point.rideDy = static_cast<int>(n.at(1));
		break;
	default:
		break;
	}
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
					// A later LevelEnd overwrites the box of an earlier one; the count lets the
					// check after the loop refuse such a map.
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
				// The count rises only for polylines, because || stops at any other shape. A
				// second polyline makes it 2 and is refused.
				if (object.GetShape() != levelc::MapObject::Shape::Polyline || ++polylines > 1)
					object.Refuse("the route is one polyline");
				const levelc::Properties props(map, node);
				for (std::size_t n = 0; n < object.Points().size(); ++n)
				{
					RoutePoint point;
					point.x = float(object.Points()[n].x);
					point.y = float(object.Points()[n].y);
					// Properties are matched to points by index from 0: the first point needs
					// "action.0" and "frame.0".
					const std::string index = std::to_string(n);
					const std::optional<std::string> action = props.Text("action." + index);
					const std::optional<long> frame = props.Integer("frame." + index, 0, 1000000);
					// Refuse has to throw: both optionals are dereferenced below.
					if (!action || !frame)
						object.Refuse("point " + index + " lacks its action or frame");
					try
					{
						ParseAction(*action, point);
					}
					catch (const RouteError& e)
					{
						// Passed on through the map object, so that it is the object that refuses
						// the bad action.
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
		// Also guarantees that back() below has a point to return.
		if (polylines != 1 || route.points.size() < 2)
			throw RouteError(mapPath + ": no route of two points or more");
		// Without a level end, the transfer trigger the route ends in (a
		// pad's teleporter to another level) ends the level.
		const RoutePoint& last = route.points.back();
		// Box edges count as inside, and the first matching transfer in document order wins.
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
		// With a boss but neither a LevelEnd nor a matching transfer, levelEnd is still the
		// default box of zeros and endsAtTransfer is false.
		return route;
	}
	catch (const levelc::Refusal& refusal)
	{
		throw RouteError(refusal.what());
	}
}
} // namespace route
