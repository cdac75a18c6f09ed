/*
 * Parses a line-based text manifest into a Bank whose cross references are all plain indices. Each
 * line is cut into tokens and handed to the handler for its keyword, which checks the words and
 * appends an entry to the bank. Pieces, subframes and steps may name something declared further
 * down, so they are stored with index 0 and queued; once the last line is read, the queue is
 * resolved and the frames are checked for cycles. Image references are the exception and resolve
 * at once. The first error ends the parse, so no handler has to undo what it already stored.
 */
#include "CelpackManifest.h"

#include <charconv>
#include <limits>
#include <map>
#include <optional>

namespace celpack
{
namespace
{

// One word or string of a line. The quoted mark keeps a string such as "size" from being taken for
// the option word size.
struct Token
{
	std::string text;
	bool quoted = false;
};

// Keeps its own line number because lookups run after the whole text is read, when m_line already
// stands at the end.
struct Ref
{
	std::string token;
	int line = 0;
};

// A piece, subframe or step whose target is named; resolved once all is read.
struct PendingRef
{
	Ref ref;
	int* slot = nullptr;
	// Picks the name table and the count that Lookup uses: frames for subframes and steps, modules
	// for plain pieces.
	bool toFrame = false;
};

// Appends UTF-8 input to UTF-16 text. The lead byte gives the number of following bytes, each of
// which adds six bits. On false, out may already hold the characters before the bad one.
bool AppendUtf8(std::string_view in, std::u16string& out)
{
	for (size_t i = 0; i < in.size();)
	{
		unsigned char c = static_cast<unsigned char>(in[i]);
		char32_t cp;
		int extra;
		if (c < 0x80)
		{
			cp = c;
			extra = 0;
		}
		else if ((c & 0xE0) == 0xC0)
		{
			cp = c & 0x1F;
			extra = 1;
		}
		else if ((c & 0xF0) == 0xE0)
		{
			cp = c & 0x0F;
			extra = 2;
		}
		else if ((c & 0xF8) == 0xF0)
		{
			cp = c & 0x07;
			extra = 3;
		}
		else
			return false;
		// i + extra is the position of the last byte of the character, so it has to lie inside the
		// input before the loop reads it.
		if (extra > 0 && i + extra >= in.size())
			return false;
		for (int k = 1; k <= extra; ++k)
		{
			unsigned char cc = static_cast<unsigned char>(in[i + k]);
			if ((cc & 0xC0) != 0x80)
				return false;
			cp = (cp << 6) | (cc & 0x3F);
		}
		i += extra + 1;
		if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
			return false;
		if (cp >= 0x10000)
		{
			// Characters above 0xFFFF become a surrogate pair. For 0x1F600 the rest is 0xF600,
			// giving 0xD83D and 0xDE00.
			cp -= 0x10000;
			out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
			out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
		}
		else
			out.push_back(static_cast<char16_t>(cp));
	}
	return true;
}

// Holds the state of one parse: the current line, the open frame or anim, the name tables and the
// references still to be resolved.
class Parser
{
public:
	Parser(const std::string& fileName, Bank& bank, std::string& error)
	    : m_fileName(fileName), m_bank(bank), m_error(error)
	{
	}

	bool Run(std::string_view text)
	{
		size_t pos = 0;
		while (pos <= text.size())
		{
			size_t end = text.find('\n', pos);
			if (end == std::string_view::npos)
				end = text.size();
			++m_line;
			std::string_view line = text.substr(pos, end - pos);
			// Accepts files with CR LF line ends; otherwise the CR would become part of the last
			// word.
			if (!line.empty() && line.back() == '\r')
				line.remove_suffix(1);
			std::vector<Token> tokens;
			if (!Tokenize(line, tokens))
				return false;
			if (!tokens.empty() && !Statement(tokens))
				return false;
			pos = end + 1;
		}
		return Resolve();
	}

private:
	// The Fail helpers return false so that a handler can report and leave in one statement.
	bool Fail(const std::string& message) { return FailAt(m_line, message); }
	bool FailAt(int line, const std::string& message)
	{
		m_error = m_fileName + ":" + std::to_string(line) + ": " + message;
		return false;
	}

	// Splits a line at blanks and stops at '#', which starts a comment anywhere outside quotes. A
	// quote also ends a bare word, so ab"cd" gives two tokens. Only a quoted token can be empty.
	bool Tokenize(std::string_view line, std::vector<Token>& out)
	{
		size_t i = 0;
		while (i < line.size())
		{
			char c = line[i];
			if (c == ' ' || c == '\t')
			{
				++i;
				continue;
			}
			if (c == '#')
				break;
			Token t;
			if (c == '"')
			{
				t.quoted = true;
				++i;
				bool closed = false;
				while (i < line.size())
				{
					char d = line[i++];
					if (d == '"')
					{
						closed = true;
						break;
					}
					if (d != '\\')
					{
						t.text.push_back(d);
						continue;
					}
					// A backslash as the last character leaves closed false, so the line is
					// reported as an unterminated string.
					if (i >= line.size())
						break;
					char e = line[i++];
					switch (e)
					{
					case '"':
					case '\\':
						t.text.push_back(e);
						break;
					case 'n':
						t.text.push_back('\n');
						break;
					case 't':
						t.text.push_back('\t');
						break;
					case 'u':
					{
						unsigned v = 0;
						// The length is tested before the pointers are formed. from_chars stops at
						// the first character that is no hex digit, so anything but four digits
						// leaves ptr short of the end.
						if (i + 4 > line.size() ||
						    std::from_chars(line.data() + i, line.data() + i + 4, v, 16).ptr !=
						        line.data() + i + 4)
							return Fail("\\u needs four hexadecimal digits");
						i += 4;
						if (v >= 0xD800 && v <= 0xDFFF)
							return Fail("\\u names a surrogate");
						// Store as UTF-8 so the whole token converts in one place.
						if (v < 0x80)
							t.text.push_back(static_cast<char>(v));
						else if (v < 0x800)
						{
							t.text.push_back(static_cast<char>(0xC0 | (v >> 6)));
							t.text.push_back(static_cast<char>(0x80 | (v & 0x3F)));
						}
						else
						{
							t.text.push_back(static_cast<char>(0xE0 | (v >> 12)));
							t.text.push_back(static_cast<char>(0x80 | ((v >> 6) & 0x3F)));
							t.text.push_back(static_cast<char>(0x80 | (v & 0x3F)));
						}
						break;
					}
					default:
						return Fail(std::string("unknown escape \\") + e);
					}
				}
				if (!closed)
					return Fail("unterminated string");
			}
			else
			{
				while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '"')
				{
					if (line[i] == '#')
						break;
					t.text.push_back(line[i++]);
				}
			}
			out.push_back(std::move(t));
		}
		return true;
	}

	// Reads into a long long first, so that 70000 or 3000000000 gets the range message and the
	// later cast to int loses nothing. The whole token must be consumed, which rejects "12px".
	bool Int(const Token& t, int& out, const char* what, int lo, int hi)
	{
		const char* b = t.text.data();
		const char* e = b + t.text.size();
		long long v = 0;
		auto r = std::from_chars(b, e, v);
		if (t.quoted || t.text.empty() || r.ec != std::errc() || r.ptr != e)
			return Fail(std::string(what) + " must be a whole number, not '" + t.text + "'");
		if (v < lo || v > hi)
			return Fail(std::string(what) + " " + t.text + " is outside " + std::to_string(lo) + " to " +
			            std::to_string(hi));
		out = static_cast<int>(v);
		return true;
	}

	// Reads consecutive tokens into the given slots, after checking that the line has enough of
	// them. The default range is that of a signed 16-bit value, the width in which the writer
	// stores offsets.
	bool Ints(const std::vector<Token>& t, size_t from,
	          std::initializer_list<std::pair<int*, const char*>> outs, int lo = -32768, int hi = 32767)
	{
		if (t.size() < from + outs.size())
			return Fail("'" + t[0].text + "' needs " + std::to_string(outs.size()) + " numbers after it");
		size_t i = from;
		for (auto [slot, what] : outs)
			if (!Int(t[i++], *slot, what, lo, hi))
				return false;
		return true;
	}

	static bool AllDigits(const std::string& s)
	{
		if (s.empty())
			return false;
		for (char c : s)
			if (c < '0' || c > '9')
				return false;
		return true;
	}

	// Registers a new entry under the index it is about to get, so callers must pass the current
	// size of the list and append the entry afterwards. "-" is not registered, which lets many
	// entries go unnamed; they can be reached by index only. Names made of digits are refused
	// because a reference of digits means an index.
	bool Name(const Token& t, std::map<std::string, int>& names, int index, std::string& out)
	{
		if (t.quoted || t.text.empty())
			return Fail("expected a name, not a string");
		out = t.text;
		if (out == "-")
			return true;
		if (AllDigits(out))
			return Fail("name '" + out + "' is a number; numbers refer to indices");
		if (!names.emplace(out, index).second)
			return Fail("'" + out + "' is declared twice");
		return true;
	}

	bool Description(const Token& t, std::u16string& out)
	{
		if (!AppendUtf8(t.text, out))
			return Fail("description is not valid UTF-8");
		return true;
	}

	// The description of a module or frame, which takes at most one.
	bool OnlyDescription(const Token& t, const char* owner, bool& described, std::u16string& out)
	{
		if (described)
			return Fail(std::string(owner) + " has two descriptions");
		described = true;
		return Description(t, out);
	}

	// Adds the bit of a flag word and leaves flags alone if the word is unknown. The nested bit
	// 0x10 has no word; only Piece sets it.
	bool Flag(const std::string& word, int& flags)
	{
		if (word == "flipx")
			flags |= 0x01;
		else if (word == "flipy")
			flags |= 0x02;
		else if (word == "rot90")
			flags |= 0x04;
		else
			return false;
		return true;
	}

	bool Statement(const std::vector<Token>& t)
	{
		const std::string& k = t[0].text;
		// Tested before the keywords are compared, so a quoted "frame" does not open a frame.
		if (t[0].quoted)
			return Fail("a line must start with a keyword");
		if (k == "design")
			return Design(t);
		if (k == "image")
			return Image(t);
		if (k == "module")
			return Module(t);
		if (k == "frame")
			return Frame(t);
		if (k == "piece" || k == "subframe")
			return Piece(t, k == "subframe");
		if (k == "rect")
			return Rect(t);
		if (k == "anim")
			return Anim(t);
		if (k == "show")
			return Show(t);
		return Fail("unknown keyword '" + k + "'");
	}

	bool Design(const std::vector<Token>& t)
	{
		if (m_designLine)
			return Fail("design size given twice (first on line " + std::to_string(m_designLine) + ")");
		if (t.size() != 3)
			return Fail("'design' takes a width and a height");
		// The lower limit of 1 keeps a width of 0 free to mean that no design size was given.
		if (!Ints(t, 1, {{&m_bank.designWidth, "design width"}, {&m_bank.designHeight, "design height"}}, 1,
		          65535))
			return false;
		m_designLine = m_line;
		return true;
	}

	bool Image(const std::vector<Token>& t)
	{
		if (t.size() != 2)
			return Fail("'image' takes one file name");
		const std::string& name = t[1].text;
		if (name.empty() || name.size() > 255)
			return Fail("image name must have 1 to 255 characters");
		// The writer ends each image name with ';' in the text section, so a ';' inside a name
		// would split it in two.
		for (unsigned char c : name)
			if (c == ';' || c < 0x20 || c >= 0x80)
				return Fail("image name '" + name + "' may hold only printable ASCII without ';'");
		if (!m_imageNames.emplace(name, static_cast<int>(m_bank.images.size())).second)
			return Fail("image '" + name + "' is declared twice");
		ImageEntry e;
		e.name = name;
		e.line = m_line;
		m_bank.images.push_back(e);
		return true;
	}

	bool Module(const std::vector<Token>& t)
	{
		ModuleEntry m;
		if (t.size() < 7)
			return Fail("'module' takes a name, an image and x y width height");
		if (!Name(t[1], m_moduleNames, static_cast<int>(m_bank.modules.size()), m.name))
			return false;
		if (!ImageRef(t[2], m.image))
			return false;
		// The limits also keep x + w and y + h well inside int when the writer compares them with
		// the image size.
		if (!Ints(t, 3, {{&m.x, "x"}, {&m.y, "y"}}, 0, 1 << 20) ||
		    !Ints(t, 5, {{&m.w, "width"}, {&m.h, "height"}}, 1, 32767))
			return false;
		// The pixel size is the default design size; a size option further along the line
		// overwrites it.
		m.sizeX = m.w;
		m.sizeY = m.h;
		size_t i = 7;
		bool described = false;
		while (i < t.size())
		{
			if (t[i].quoted)
			{
				if (!OnlyDescription(t[i], "module", described, m.description))
					return false;
				++i;
			}
			else if (t[i].text == "size")
			{
				if (!Ints(t, i + 1, {{&m.sizeX, "design width"}, {&m.sizeY, "design height"}}, 1, 32767))
					return false;
				i += 3;
			}
			else
				return Fail("unexpected '" + t[i].text + "' after module");
		}
		m.line = m_line;
		m_bank.modules.push_back(std::move(m));
		return true;
	}

	// Takes an index or a name, but only of an image declared above. A bare number is an index, so
	// an image whose name is all digits has to be referred to in quotes.
	bool ImageRef(const Token& t, int& out)
	{
		if (!t.quoted && AllDigits(t.text))
		{
			// The length test comes first because std::stoi throws on a number too big for int;
			// six digits always fit.
			if (t.text.size() > 6 || std::stoi(t.text) >= static_cast<int>(m_bank.images.size()))
				return Fail("image index " + t.text + " is out of range (" +
				            std::to_string(m_bank.images.size()) + " images declared so far)");
			out = std::stoi(t.text);
			return true;
		}
		auto it = m_imageNames.find(t.text);
		if (it == m_imageNames.end())
			return Fail("unknown image '" + t.text + "' (declare it with 'image' first)");
		out = it->second;
		return true;
	}

	bool Frame(const std::vector<Token>& t)
	{
		FrameEntry f;
		if (t.size() < 2)
			return Fail("'frame' takes a name");
		if (!Name(t[1], m_frameNames, static_cast<int>(m_bank.frames.size()), f.name))
			return false;
		size_t i = 2;
		bool described = false;
		while (i < t.size())
		{
			if (t[i].quoted)
			{
				if (!OnlyDescription(t[i], "frame", described, f.description))
					return false;
				++i;
			}
			else if (t[i].text == "bounds")
			{
				if (!RectAt(t, i + 1, f.bounds))
					return false;
				f.hasBounds = true;
				i += 5;
			}
			else
				return Fail("unexpected '" + t[i].text + "' after frame");
		}
		f.line = m_line;
		m_bank.frames.push_back(std::move(f));
		m_section = Section::Frame;
		return true;
	}

	// Half the int range leaves room for the writer to negate a side and add a piece's offset
	// without overflow.
	bool RectAt(const std::vector<Token>& t, size_t from, RectEntry& r)
	{
		return Ints(t, from, {{&r.left, "left"}, {&r.top, "top"}, {&r.right, "right"}, {&r.bottom, "bottom"}},
		            std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
	}

	bool Piece(const std::vector<Token>& t, bool nested)
	{
		// An image, module or design line does not change the section, so pieces may go on after
		// one and still join the last frame.
		if (m_section != Section::Frame)
			return Fail("'" + t[0].text + "' belongs under a 'frame'");
		if (t.size() < 4)
			return Fail("'" + t[0].text + "' takes a " + (nested ? "frame" : "module") + " and x y");
		PieceEntry p;
		if (!Ints(t, 2, {{&p.x, "x"}, {&p.y, "y"}}))
			return false;
		for (size_t i = 4; i < t.size(); ++i)
			if (t[i].quoted || !Flag(t[i].text, p.flags))
				return Fail("unknown flag '" + t[i].text + "' (flipx, flipy or rot90)");
		// Marks the index as a frame index; the cycle check here and the bounds in the writer both
		// test this bit.
		if (nested)
			p.flags |= 0x10;
		FrameEntry& f = m_bank.frames.back();
		f.pieces.push_back(p);
		m_pending.push_back({{t[1].text, m_line}, nullptr, nested});
		// Must be pushed together with the m_pending entry, since Resolve pairs the two lists by
		// position.
		m_pendingSlots.push_back({Section::Frame, m_bank.frames.size() - 1, f.pieces.size() - 1});
		return true;
	}

	bool Rect(const std::vector<Token>& t)
	{
		if (m_section != Section::Frame)
			return Fail("'rect' belongs under a 'frame'");
		if (t.size() != 5)
			return Fail("'rect' takes left top right bottom");
		RectEntry r;
		if (!RectAt(t, 1, r))
			return false;
		m_bank.frames.back().rects.push_back(r);
		return true;
	}

	bool Anim(const std::vector<Token>& t)
	{
		AnimEntry a;
		a.line = m_line;
		if (t.size() < 2 || t.size() > 3)
			return Fail("'anim' takes a name and an optional description");
		if (!Name(t[1], m_animNames, static_cast<int>(m_bank.anims.size()), a.name))
			return false;
		if (t.size() == 3)
		{
			if (!t[2].quoted)
				return Fail("unexpected '" + t[2].text + "' after anim");
			if (!Description(t[2], a.description))
				return false;
		}
		m_bank.anims.push_back(std::move(a));
		m_section = Section::Anim;
		return true;
	}

	bool Show(const std::vector<Token>& t)
	{
		if (m_section != Section::Anim)
			return Fail("'show' belongs under an 'anim'");
		if (t.size() < 3)
			return Fail("'show' takes a frame and a time in ticks");
		StepEntry s;
		if (!Ints(t, 2, {{&s.ticks, "time"}}, 0, 65535))
			return false;
		for (size_t i = 3; i < t.size(); ++i)
		{
			if (!t[i].quoted && t[i].text == "offset")
			{
				if (!Ints(t, i + 1, {{&s.dx, "dx"}, {&s.dy, "dy"}}))
					return false;
				// Skips dx and dy; the loop's own step then moves past them. In "show walk 5
				// offset 2 -3 flipx" i goes from 3 to 5 and then to 6, the flag.
				i += 2;
			}
			else if (t[i].quoted || !Flag(t[i].text, s.flags))
				return Fail("unknown word '" + t[i].text + "' (offset, flipx, flipy or rot90)");
		}
		AnimEntry& a = m_bank.anims.back();
		a.steps.push_back(s);
		// Steps show whole frames, never single modules, hence the fixed true.
		m_pending.push_back({{t[1].text, m_line}, nullptr, true});
		m_pendingSlots.push_back({Section::Anim, m_bank.anims.size() - 1, a.steps.size() - 1});
		return true;
	}

	// Turns a queued reference into an index, against the final counts and tables. An unnamed
	// entry's "-" is in no table, so a reference to "-" fails as unknown.
	bool Lookup(const Ref& ref, bool toFrame, int& out)
	{
		const auto& names = toFrame ? m_frameNames : m_moduleNames;
		size_t count = toFrame ? m_bank.frames.size() : m_bank.modules.size();
		const char* kind = toFrame ? "frame" : "module";
		if (AllDigits(ref.token))
		{
			if (ref.token.size() > 6 || static_cast<size_t>(std::stoi(ref.token)) >= count)
				return FailAt(ref.line, std::string(kind) + " index " + ref.token + " is out of range (" +
				                            std::to_string(count) + " " + kind + "s)");
			out = std::stoi(ref.token);
			return true;
		}
		auto it = names.find(ref.token);
		if (it == names.end())
			return FailAt(ref.line, "unknown " + std::string(kind) + " '" + ref.token + "'");
		out = it->second;
		return true;
	}

	bool Resolve()
	{
		if (m_bank.modules.empty())
			return FailAt(m_line, "a bank needs at least one module");
		for (size_t k = 0; k < m_pending.size(); ++k)
		{
			const PendingSlot& s = m_pendingSlots[k];
			// The address is taken only now, when the lists have stopped growing; one kept from
			// parsing could dangle after a push_back.
			int* slot = s.section == Section::Frame ? &m_bank.frames[s.owner].pieces[s.item].index
			                                        : &m_bank.anims[s.owner].steps[s.item].frame;
			if (!Lookup(m_pending[k].ref, m_pending[k].toFrame, *slot))
				return false;
		}
		// Has to come last, because it follows the indices that the loop has just filled in.
		return NoFrameHoldsItself();
	}

	// A frame that nests itself, directly or through others, would paint forever.
	bool NoFrameHoldsItself()
	{
		std::vector<int> state(m_bank.frames.size(), 0); // 0 new, 1 on the path, 2 done
		for (size_t f = 0; f < m_bank.frames.size(); ++f)
			if (!Visit(static_cast<int>(f), state))
				return false;
		return true;
	}

	// Depth-first walk over nested frames. Meeting a frame that is still on the path means a
	// cycle: if A nests B and B nests A, the second visit to A finds state 1. State 2 saves
	// walking a shared frame again.
	bool Visit(int f, std::vector<int>& state)
	{
		if (state[f] == 2)
			return true;
		if (state[f] == 1)
			return FailAt(m_bank.frames[f].line, "frame '" + m_bank.frames[f].name + "' contains itself");
		state[f] = 1;
		for (const PieceEntry& p : m_bank.frames[f].pieces)
			if ((p.flags & 0x10) && !Visit(p.index, state))
				return false;
		state[f] = 2;
		return true;
	}

	// Tells which kind of entry was opened last, and so whether a piece, rect or show line is
	// allowed; the line then belongs to the last entry of that list.
	enum class Section
	{
		None,
		Frame,
		Anim
	};
	// Finds the index to fill in by position: owner is the frame or anim, item the piece or step
	// in it.
	struct PendingSlot
	{
		Section section;
		size_t owner;
		size_t item;
	};

	const std::string& m_fileName;
	Bank& m_bank;
	std::string& m_error;
	int m_line = 0;
	// Line numbers start at 1, so 0 means that no design line has been seen.
	int m_designLine = 0;
	Section m_section = Section::None;
	std::map<std::string, int> m_imageNames, m_moduleNames, m_frameNames, m_animNames;
	std::vector<PendingRef> m_pending;
	std::vector<PendingSlot> m_pendingSlots;
};

} // namespace

bool CelpackManifest::Parse(std::string_view text, const std::string& fileName, Bank& out, std::string& error)
{
	// The old content is dropped first. After a failure out holds whatever was read up to the
	// error, so use it only when the result is true.
	out = Bank{};
	error.clear();
	Parser p(fileName, out, error);
	return p.Run(text);
}

} // namespace celpack
