/*
 * Finds the two sound tables in Lua text without running it. ReadSoundTable looks for their
 * declarations and then lends its tokenizer to ReadBanks or ReadNames, which go on from the
 * current position and consume the closing brace. The first fault stops the reading and fills
 * result.error. Entries are added along the way, so they may be a partial list unless ok is true.
 */
#include "SoundTable.h"

#include <cctype>
#include <cstddef>

namespace soundids
{
namespace
{
struct Token
{
	enum Kind
	{
		Name,
		String,
		Mark,
		End
	} kind = End;
	std::string text;
	int line = 0;
};

// Splits Lua text into names, quoted strings and single marks, dropping
// comments; a long bracket string or comment is skipped whole.
class LuaTokens
{
public:
	explicit LuaTokens(const std::string& text) : m_text(text) {}

	Token Next()
	{
		SkipSpaceAndComments();
		Token t;
		// Taken before the token is read, so one that spans several lines reports the line it
		// starts on.
		t.line = m_line;
		// The token still has its default kind, End, and further calls return the same.
		if (m_at >= m_text.size())
			return t;
		const char c = m_text[m_at];
		if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
		{
			const std::size_t from = m_at;
			while (m_at < m_text.size() &&
			       (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_'))
				++m_at;
			t.kind = Token::Name;
			t.text = m_text.substr(from, m_at - from);
			return t;
		}
		if (c == '"' || c == '\'')
		{
			t.kind = Token::String;
			++m_at;
			while (m_at < m_text.size() && m_text[m_at] != c && m_text[m_at] != '\n')
			{
				// The character after a backslash is copied unseen, so an escaped quote doesn't
				// end the string. The backslash stays in the text.
				if (m_text[m_at] == '\\' && m_at + 1 < m_text.size())
					t.text += m_text[m_at++];
				t.text += m_text[m_at++];
			}
			// The loop also stops at a line break or the end of the text; only the matching quote
			// closes the string.
			if (m_at < m_text.size() && m_text[m_at] == c)
				++m_at;
			else
				m_unclosed = true;
			return t;
		}
		// A plain index such as banks[bank] has level -1 and falls through to become a mark.
		if (c == '[' && LongBracketLevel() >= 0)
		{
			SkipLongBracket();
			t.kind = Token::String;
			return t;
		}
		// Whatever is left comes out one character at a time, digits included; the table readers
		// look only for marks of a single character.
		t.kind = Token::Mark;
		t.text = std::string(1, c);
		++m_at;
		return t;
	}

	bool Unclosed() const { return m_unclosed; }

private:
	void SkipSpaceAndComments()
	{
		while (m_at < m_text.size())
		{
			const char c = m_text[m_at];
			if (c == '\n')
			{
				++m_line;
				++m_at;
			}
			else if (std::isspace(static_cast<unsigned char>(c)))
				++m_at;
			else if (m_text.compare(m_at, 2, "--") == 0)
			{
				// A line comment stops short of its line break, so that the next pass counts it.
				// One opened by "--[[" runs to its closing bracket instead.
				m_at += 2;
				if (m_at < m_text.size() && m_text[m_at] == '[' && LongBracketLevel() >= 0)
					SkipLongBracket();
				else
					while (m_at < m_text.size() && m_text[m_at] != '\n')
						++m_at;
			}
			else
				return;
		}
	}

	// The level of a long bracket opening at m_at ("[[" is 0, "[=[" 1 ...), or -1.
	int LongBracketLevel() const
	{
		std::size_t i = m_at + 1;
		int level = 0;
		while (i < m_text.size() && m_text[i] == '=')
		{
			++level;
			++i;
		}
		return i < m_text.size() && m_text[i] == '[' ? level : -1;
	}

	// Call only where LongBracketLevel() is not negative, as the level is cast to an unsigned
	// length. "[==[" has level 2, is 4 characters long and ends only at "]==]", so a "]]" inside
	// it is skipped.
	void SkipLongBracket()
	{
		const int level = LongBracketLevel();
		const std::string close = "]" + std::string(static_cast<std::size_t>(level), '=') + "]";
		m_at += static_cast<std::size_t>(level) + 2;
		const std::size_t end = m_text.find(close, m_at);
		const std::size_t stop = end == std::string::npos ? m_text.size() : end + close.size();
		// Walks instead of jumping to the end, to count the line breaks passed over.
		for (; m_at < stop; ++m_at)
			if (m_text[m_at] == '\n')
				++m_line;
		if (end == std::string::npos)
			m_unclosed = true;
	}

	// Held by reference, so the text must outlive the tokenizer.
	const std::string& m_text;
	std::size_t m_at = 0;
	int m_line = 1;
	bool m_unclosed = false;
};

std::string TableError(int line, const std::string& what)
{
	return "line " + std::to_string(line) + ": " + what;
}

// Reads a table constructor of strings after its "{": "s", "s", ... }.
bool ReadNames(LuaTokens& tokens, const std::string& bank, SoundTableResult& result)
{
	for (;;)
	{
		// Testing for "}" here accepts an empty table as well as a separator after the last name.
		Token t = tokens.Next();
		if (t.kind == Token::Mark && t.text == "}")
			return true;
		if (t.kind != Token::String)
		{
			result.error = TableError(t.line, "expected a sound name in quotes or \"}\"");
			return false;
		}
		result.entries.push_back({t.text, bank, t.line});
		t = tokens.Next();
		if (t.kind == Token::Mark && t.text == "}")
			return true;
		if (t.kind != Token::Mark || (t.text != "," && t.text != ";"))
		{
			result.error = TableError(t.line, "expected \",\" or \"}\" after a sound name");
			return false;
		}
	}
}

// Reads the banks table after its "{": NAME = { names }, ... }.
bool ReadBanks(LuaTokens& tokens, SoundTableResult& result)
{
	for (;;)
	{
		Token t = tokens.Next();
		if (t.kind == Token::Mark && t.text == "}")
			return true;
		if (t.kind != Token::Name)
		{
			result.error = TableError(t.line, "expected a bank name or \"}\"");
			return false;
		}
		// Both tokens are taken before either is tested; the error gives the line of the bank's
		// name.
		const Token equals = tokens.Next();
		const Token open = tokens.Next();
		if (equals.text != "=" || open.text != "{")
		{
			result.error = TableError(t.line, "bank " + t.text + " is not \"NAME = { ... }\"");
			return false;
		}
		if (!ReadNames(tokens, t.text, result))
			return false;
		t = tokens.Next();
		if (t.kind == Token::Mark && t.text == "}")
			return true;
		if (t.kind != Token::Mark || (t.text != "," && t.text != ";"))
		{
			result.error = TableError(t.line, "expected \",\" or \"}\" after bank " + t.text);
			return false;
		}
	}
}
} // namespace

SoundTableResult ReadSoundTable(const std::string& text)
{
	SoundTableResult result;
	LuaTokens tokens(text);
	bool sawBanks = false;
	Token previous;
	for (Token t = tokens.Next(); t.kind != Token::End; t = tokens.Next())
	{
		// The name must directly follow "local", so a later use such as banks[bank] doesn't start
		// a table.
		const bool table = previous.kind == Token::Name && previous.text == "local" &&
		                   t.kind == Token::Name && (t.text == "banks" || t.text == "streamed");
		previous = t;
		if (!table)
			continue;
		const Token equals = tokens.Next();
		const Token open = tokens.Next();
		if (equals.text != "=" || open.text != "{")
		{
			result.error = TableError(t.line, "local " + t.text + " is not a table \"{ ... }\"");
			return result;
		}
		const bool ok = t.text == "banks" ? ReadBanks(tokens, result) : ReadNames(tokens, "", result);
		if (!ok)
			return result;
		// Only banks is required; a script without a streamed list is accepted.
		sawBanks = sawBanks || t.text == "banks";
		// The tokenizer now stands behind the table, so t is no longer the token before the next
		// one.
		previous = Token();
	}
	if (tokens.Unclosed())
	{
		result.error = TableError(1, "a string or long comment is not closed");
		return result;
	}
	if (!sawBanks)
	{
		result.error = TableError(1, "no table \"local banks = { ... }\"");
		return result;
	}
	result.ok = true;
	return result;
}
} // namespace soundids
