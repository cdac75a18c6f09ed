#include "Route.h"

#include "MapObject.h"
#include "Properties.h"
#include "SourceFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace route
{
namespace
{
// One line of the route actions' list: the reader's action, its words and
// its arguments.
struct RouteGrammarArg
{
	std::string name;
	bool word = false;
	long low = 0, high = 0;
	bool notZero = false;
};

struct RouteGrammarLine
{
	Action action = Action::RunTo;
	std::string words;
	std::vector<RouteGrammarArg> args;
};

std::string RouteGrammarTrim(const std::string& s)
{
	const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
	return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> RouteGrammarSplit(const std::string& s, char by)
{
	std::vector<std::string> parts;
	std::istringstream in(s);
	for (std::string part; std::getline(in, part, by);)
		if (by != ' ' || !part.empty())
			parts.push_back(by == ' ' ? part : RouteGrammarTrim(part));
	return parts;
}

// The list the map scripts read too (data-src/levels/route_actions.txt).
const std::vector<RouteGrammarLine>& RouteGrammar()
{
	static const std::vector<RouteGrammarLine> grammar = []
	{
		static const std::map<std::string, Action> kinds = {{"RunTo", Action::RunTo},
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
		const std::string path = QM_DATA_SRC_DIR "/levels/route_actions.txt";
		std::ifstream in(path);
		if (!in)
			throw RouteError(path + ": cannot be read");
		std::vector<RouteGrammarLine> lines;
		int number = 0;
		for (std::string text; std::getline(in, text);)
		{
			++number;
			const std::string where = path + ":" + std::to_string(number) + ": ";
			if (RouteGrammarTrim(text).empty() || RouteGrammarTrim(text)[0] == '#')
				continue;
			const std::vector<std::string> fields = RouteGrammarSplit(text, '|');
			if (fields.size() != 4 || !kinds.count(fields[0]) || fields[1].empty())
				throw RouteError(where + "not KIND | WORDS | ARGUMENTS | FRAMES");
			RouteGrammarLine line{kinds.at(fields[0]), fields[1], {}};
			for (const std::string& spec : RouteGrammarSplit(fields[2], ' '))
			{
				RouteGrammarArg arg;
				const std::size_t eq = spec.find('='), dots = spec.find("..");
				if (eq == std::string::npos)
					throw RouteError(where + "an argument is NAME=LOW..HIGH or NAME=word");
				arg.name = spec.substr(0, eq);
				std::string range = spec.substr(eq + 1);
				if (range == "word")
					arg.word = true;
				else
				{
					arg.notZero = range.ends_with("!0");
					if (arg.notZero)
						range.resize(range.size() - 2);
					const std::optional<long> low =
					    dots == std::string::npos ? std::nullopt
					                              : levelc::ParseInteger(spec.substr(eq + 1, dots - eq - 1));
					const std::optional<long> high = dots == std::string::npos
					                                     ? std::nullopt
					                                     : levelc::ParseInteger(range.substr(dots - eq + 1));
					if (!low || !high || *low > *high)
						throw RouteError(where + "an argument is NAME=LOW..HIGH or NAME=word");
					arg.low = *low;
					arg.high = *high;
				}
				line.args.push_back(arg);
			}
			lines.push_back(line);
		}
		return lines;
	}();
	return grammar;
}

// Fills the point's fields from the line's arguments, or answers false.
bool RouteGrammarMatch(const RouteGrammarLine& line, const std::string& text, RoutePoint& point)
{
	if (text != line.words && !text.starts_with(line.words + " "))
		return false;
	const std::vector<std::string> given =
	    RouteGrammarSplit(text.size() > line.words.size() ? text.substr(line.words.size() + 1) : "", ' ');
	std::string rebuilt = line.words;
	for (const std::string& g : given)
		rebuilt += " " + g;
	if (given.size() != line.args.size() || rebuilt != text)
		return false;
	std::vector<long> values;
	for (std::size_t i = 0; i < given.size(); ++i)
	{
		const RouteGrammarArg& arg = line.args[i];
		if (arg.word)
			continue;
		const std::optional<long> v = levelc::ParseInteger(given[i]);
		if (!v || *v < arg.low || *v > arg.high || (arg.notZero && *v == 0))
			return false;
		values.push_back(*v);
	}
	point.action = line.action;
	switch (line.action)
	{
	case Action::Shoot:
	case Action::Wait:
		point.waitMs = values.empty() ? 0 : static_cast<int>(values[0]);
		break;
	case Action::Press:
		point.key = given[0];
		break;
	case Action::WaitForPuppy:
		point.puppyAhead = static_cast<int>(values.at(0));
		break;
	case Action::WaitForClear:
		point.clearAhead = static_cast<int>(values.at(0));
		break;
	case Action::WaitForRide:
		point.rideDx = static_cast<int>(values.at(0));
		point.rideDy = static_cast<int>(values.at(1));
		break;
	default:
		break;
	}
	return true;
}
} // namespace

void ParseAction(const std::string& text, RoutePoint& point)
{
	point.text = text;
	for (const RouteGrammarLine& line : RouteGrammar())
		if (RouteGrammarMatch(line, text, point))
			return;
	throw RouteError("unknown route action \"" + text + "\" (route_actions.txt lists them)");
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
