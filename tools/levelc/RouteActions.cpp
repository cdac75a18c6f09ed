/*
 * Loads a list of action patterns and matches text against it. Load turns each line into fixed
 * words and argument limits; Parse tries the lines in file order and returns the first that fits
 * completely. Both use the same splitting helper, and Sources shares one list loaded on first use.
 */
#include "RouteActions.h"

#include "Properties.h"
#include "SourceFile.h"

#include <fstream>
#include <sstream>

namespace levelc
{
namespace
{
std::string RouteActionTrim(const std::string& s)
{
	const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
	return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Fields split at `by`, trimmed; split at spaces, the empty ones dropped.
std::vector<std::string> RouteActionSplit(const std::string& s, char by)
{
	std::vector<std::string> parts;
	std::istringstream in(s);
	for (std::string part; std::getline(in, part, by);)
		if (by != ' ' || !part.empty())
			parts.push_back(by == ' ' ? part : RouteActionTrim(part));
	return parts;
}
} // namespace

RouteActions RouteActions::Load(const std::string& path)
{
	std::ifstream in(path);
	if (!in)
		throw Refusal(path, 0, "cannot be read");
	RouteActions actions;
	int number = 0;
	for (std::string text; std::getline(in, text);)
	{
		++number;
		const std::string trimmed = RouteActionTrim(text);
		if (trimmed.empty() || trimmed[0] == '#')
			continue;
		// Splits the untrimmed line, because getline yields no field after a final '|': a blank
		// behind that bar makes the empty fourth field count.
		const std::vector<std::string> fields = RouteActionSplit(text, '|');
		// The fourth field is required but not kept.
		if (fields.size() != 4 || fields[0].empty() || fields[1].empty())
			throw Refusal(path, number, "not KIND | WORDS | ARGUMENTS | FRAMES");
		Line line{fields[0], fields[1], {}};
		for (const std::string& spec : RouteActionSplit(fields[2], ' '))
		{
			const std::size_t eq = spec.find('=');
			if (eq == std::string::npos)
				throw Refusal(path, number, "an argument is NAME=LOW..HIGH or NAME=word");
			// Only the part after '=' is stored; the argument's name is dropped.
			std::string range = spec.substr(eq + 1);
			Argument arg;
			if (range == "word")
				arg.word = true;
			else
			{
				// "-3..3!0" sets notZero, and the cut leaves "-3..3" for the limits.
				arg.notZero = range.ends_with("!0");
				if (arg.notZero)
					range.resize(range.size() - 2);
				const std::size_t dots = range.find("..");
				const std::optional<long> low =
				    dots == std::string::npos ? std::nullopt : ParseInteger(range.substr(0, dots));
				const std::optional<long> high =
				    dots == std::string::npos ? std::nullopt : ParseInteger(range.substr(dots + 2));
				if (!low || !high || *low > *high)
					throw Refusal(path, number, "an argument is NAME=LOW..HIGH or NAME=word");
				arg.low = *low;
				arg.high = *high;
			}
			line.args.push_back(arg);
		}
		actions.m_lines.push_back(line);
	}
	return actions;
}

const RouteActions& RouteActions::Sources()
{
	// If Load throws, the static stays uninitialised and the next call tries again.
	static const RouteActions actions = Load(QM_ROUTE_ACTIONS);
	return actions;
}

std::optional<RouteAction> RouteActions::Parse(const std::string& text) const
{
	for (const Line& line : m_lines)
	{
		// The added space makes the words end at a word boundary, so "Run" does not take "RunTo
		// 5".
		if (text != line.words && !text.starts_with(line.words + " "))
			continue;
		const std::vector<std::string> given =
		    RouteActionSplit(text.size() > line.words.size() ? text.substr(line.words.size() + 1) : "", ' ');
		// Rejoining with single spaces must give the text back, which turns down doubled or
		// trailing spaces.
		std::string rebuilt = line.words;
		for (const std::string& g : given)
			rebuilt += " " + g;
		// A mismatch moves on to the next line, since several lines may share the same words with
		// other arguments.
		if (given.size() != line.args.size() || rebuilt != text)
			continue;
		RouteAction action{line.kind, {}, {}};
		bool fits = true;
		for (std::size_t i = 0; i < given.size() && fits; ++i)
		{
			const Argument& arg = line.args[i];
			if (arg.word)
			{
				action.words.push_back(given[i]);
				continue;
			}
			const std::optional<long> v = ParseInteger(given[i]);
			// A number out of range ends this line only; what was gathered for it is dropped with
			// the action.
			fits = v && *v >= arg.low && *v <= arg.high && !(arg.notZero && *v == 0);
			if (fits)
				action.numbers.push_back(*v);
		}
		if (fits)
			return action;
	}
	return std::nullopt;
}
} // namespace levelc
