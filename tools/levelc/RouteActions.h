#pragma once
// The route layer's actions as data-src/levels/route_actions.txt lists them:
// the one list the route readers of the tests and the map scripts share. An
// action is its words and then its arguments, each an integer in its range
// or one word.
#include <optional>
#include <string>
#include <vector>

namespace levelc
{
struct RouteAction
{
	// The kind the list gives (RunTo, Wait, WaitForRide, ...).
	std::string kind;
	// The integer arguments in order, and the word arguments in order.
	std::vector<long> numbers;
	std::vector<std::string> words;
};

class RouteActions
{
public:
	// Reads the list; a line it cannot read is refused with FILE:LINE.
	static RouteActions Load(const std::string& path);
	// The list beside the level sources of this build.
	static const RouteActions& Sources();

	// The action the text writes, or nothing when no line of the list takes it.
	std::optional<RouteAction> Parse(const std::string& text) const;

private:
	struct Argument
	{
		bool word = false;
		long low = 0, high = 0;
		bool notZero = false;
	};
	struct Line
	{
		std::string kind, words;
		std::vector<Argument> args;
	};
	std::vector<Line> m_lines;
};
} // namespace levelc
