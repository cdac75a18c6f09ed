/*
 * Holds zero-terminated text in one buffer that elements points to, either inlineBuffer or a heap
 * block. takeBuffer picks between the two by element count; assignment calls it directly, the
 * append family and subString through reallocate. used counts the terminator, so an empty text has
 * used 1 and size() is used - 1. A pointer from c_str() may dangle once the string is assigned to,
 * appended to or reallocated.
 */
#pragma once

// Engine text of narrow or wide characters. Texts of up to 14 characters (15
// elements with the terminator) live in an inline buffer; longer ones in a heap
// block of exactly the size needed: appends never over-allocate.
#include "core/zovAllocator.h"
#include "core/zovTypes.h"

#include <cstring>
#include <type_traits>

namespace zov::core
{
// Between calls used is at least 1 and at most allocated, and elements[used - 1] is 0. A shrinking
// reallocate is the exception until its caller terminates the text.
template <typename T>
class string
{
	static_assert(std::is_same_v<T, char> || std::is_same_v<T, wchar_t>, "narrow or wide text only");

public:
	static constexpr u32 INLINE_CAPACITY = 16;
	// The largest request that still uses the inline buffer.
	static constexpr u32 INLINE_LIMIT = 15;

	string() { setEmptyInline(); }

	string(const string& other)
	{
		setEmptyInline();
		*this = other;
	}

	template <typename B, typename = std::enable_if_t<std::is_same_v<B, char> || std::is_same_v<B, wchar_t>>>
	string(const B* text)
	{
		setEmptyInline();
		*this = text;
	}

	// Copies exactly `length` narrow characters and terminates them.
	string(const char* text, u32 length)
	{
		setEmptyInline();
		if (!text)
			return;
		// Reserves length characters plus the terminator. Zeros inside the range are copied and
		// counted too, whereas assignment from a pointer stops at the first one.
		reallocate(length + 1);
		for (u32 i = 0; i < length; ++i)
			elements[i] = widen(text[i]);
		elements[length] = 0;
		used = length + 1;
	}

	explicit string(int number)
	{
		setEmptyInline();
		char scratch[16];
		u32 pos = 15;
		scratch[15] = 0;
		bool negative = number < 0;
		// Subtracting in unsigned arithmetic also handles the lowest int, which has no positive
		// counterpart. For -42, value is 42; the digits land in scratch[14] and scratch[13], the
		// sign in scratch[12], and the text starts there.
		unsigned int value =
		    negative ? 0u - static_cast<unsigned int>(number) : static_cast<unsigned int>(number);
		if (value == 0)
			scratch[--pos] = '0';
		while (value != 0 && pos > 0)
		{
			scratch[--pos] = static_cast<char>('0' + value % 10);
			value /= 10;
		}
		if (negative)
			scratch[--pos] = '-';
		*this = scratch + pos;
	}

	explicit string(unsigned int number)
	{
		setEmptyInline();
		append(number);
	}

	~string()
	{
		if (!notOwned)
			releaseHeap();
	}

	string& operator=(const string& other)
	{
		if (this == &other)
			return *this;
		releaseHeap();
		used = allocated = other.used;
		elements = takeBuffer(allocated);
		for (u32 i = 0; i < other.used; ++i)
			elements[i] = other.elements[i];
		return *this;
	}

	template <typename B>
	std::enable_if_t<std::is_same_v<B, char> || std::is_same_v<B, wchar_t>, string&> operator=(const B* text)
	{
		if (!text)
		{
			// A null text empties the string but keeps its buffer and capacity.
			if (!elements)
			{
				elements = inlineBuffer;
				allocated = 1;
			}
			used = 1;
			elements[0] = 0;
			return *this;
		}
		if (static_cast<const void*>(text) == static_cast<const void*>(elements))
			return *this;

		u32 count = 0;
		while (text[count])
			++count;
		++count;

		// The old block is freed only after the copy, since text may point into it: assigning
		// c_str() + 15 of a 20-character text copies 5 characters and a terminator inline, then
		// frees the block.
		T* old = elements;
		used = allocated = count;
		T* fresh = takeBuffer(count);
		// The source may overlap the inline buffer; copying forward from a later
		// position in it is safe.
		for (u32 i = 0; i < count; ++i)
			fresh[i] = convert(text[i]);
		elements = fresh;
		if (old != inlineBuffer && old != fresh)
			allocator.deallocate(old);
		return *this;
	}

	string operator+(const string& other) const
	{
		string result(*this);
		result.append(other);
		return result;
	}

	string operator+(const T* text) const
	{
		string result(*this);
		result.append(text);
		return result;
	}

	string& operator+=(const string& other)
	{
		append(other);
		return *this;
	}

	string& operator+=(const T* text)
	{
		append(text);
		return *this;
	}

	string& operator+=(T character)
	{
		T text[2] = {character, 0};
		append(text);
		return *this;
	}

	// Appends the decimal text of the number.
	string& operator+=(unsigned int number)
	{
		append(number);
		return *this;
	}

	T& operator[](u32 index) { return elements[index]; }
	const T& operator[](u32 index) const { return elements[index]; }

	bool operator==(const string& other) const
	{
		u32 i = 0;
		for (; elements[i] && other.elements[i]; ++i)
			if (elements[i] != other.elements[i])
				return false;
		// The loop stops where either text ends; used then tells a prefix from a full match: "ab"
		// and "abc" agree on two characters but have used 3 and 4.
		return used == other.used;
	}

	bool operator==(const T* text) const
	{
		if (!text)
			return false;
		u32 i = 0;
		for (; elements[i] && text[i]; ++i)
			if (elements[i] != text[i])
				return false;
		return !elements[i] && !text[i];
	}

	bool operator!=(const string& other) const { return !(*this == other); }
	bool operator!=(const T* text) const { return !(*this == text); }

	bool operator<(const string& other) const
	{
		for (u32 i = 0; elements[i] && other.elements[i]; ++i)
			if (elements[i] != other.elements[i])
				return elements[i] < other.elements[i];
		return used < other.used;
	}

	// Length without the terminator.
	u32 size() const { return used - 1; }
	bool empty() const { return used <= 1; }
	const T* c_str() const { return elements; }
	u32 capacity() const { return allocated; }
	bool usesInlineBuffer() const { return elements == inlineBuffer; }

	void append(const T* text)
	{
		if (!text)
			return;
		u32 length = 0;
		while (text[length])
			++length;

		// The text may lie inside our own buffer, which reallocation moves.
		const bool inside = text >= elements && text < elements + allocated;
		const std::size_t offset = inside ? static_cast<std::size_t>(text - elements) : 0;
		// used already counts the terminator, so used + length is the exact need: "abc" plus "de"
		// asks for 4 + 2 = 6 elements.
		if (allocated < used + length)
			reallocate(used + length);
		if (inside)
			text = elements + offset;

		// Starts on the old terminator. Only length characters are copied, because in a
		// self-append the source's terminator is the first element overwritten.
		std::memmove(elements + used - 1, text, length * sizeof(T));
		used += length;
		elements[used - 1] = 0;
	}

	// Appends exactly `length` characters of `text`, which need not be terminated.
	void append(const T* text, u32 length)
	{
		if (!text || !length)
			return;
		// The text may lie inside our own buffer, which reallocation moves.
		const bool inside = text >= elements && text < elements + allocated;
		const std::size_t offset = inside ? static_cast<std::size_t>(text - elements) : 0;
		if (allocated < used + length)
			reallocate(used + length);
		T* to = elements + used - 1;
		if (inside)
			std::memmove(to, elements + offset, length * sizeof(T));
		else
			for (u32 i = 0; i < length; ++i)
				to[i] = text[i];
		used += length;
		elements[used - 1] = 0;
	}

	void append(const string& other)
	{
		const u32 otherUsed = other.used;
		// One of the two terminators is dropped: "abc" and "xyz" need 4 - 1 + 4 = 7 elements.
		// other.elements is read only after reallocate, so a self-append sees the new block.
		if (allocated < used - 1 + otherUsed)
			reallocate(used - 1 + otherUsed);
		// Self-append overlaps at our terminator: move the characters, then terminate.
		std::memmove(elements + used - 1, other.elements, (otherUsed - 1) * sizeof(T));
		used = used - 1 + otherUsed;
		elements[used - 1] = 0;
	}

	void append(unsigned int number)
	{
		char scratch[16];
		u32 pos = 15;
		scratch[15] = 0;
		// Runs at least once, so 0 gives "0". Digits are filled in from the end because the lowest
		// comes out first.
		do
		{
			scratch[--pos] = static_cast<char>('0' + number % 10);
			number /= 10;
		} while (number != 0);
		T text[16];
		u32 i = 0;
		for (; scratch[pos + i]; ++i)
			text[i] = static_cast<T>(scratch[pos + i]);
		text[i] = 0;
		append(text);
	}

	// Sets the buffer to exactly `count` elements; the caller terminates when shrinking.
	void reallocate(u32 count)
	{
		// count must be at least 1, as 0 would leave used at 0 and make size() wrap. Between two
		// inline sizes fresh equals old and only the counts change; above INLINE_LIMIT a new block
		// is taken even for an unchanged count.
		T* old = elements;
		T* fresh = takeBuffer(count);
		allocated = count;
		const u32 keep = used < count ? used : count;
		if (fresh != old)
			std::memmove(fresh, old, keep * sizeof(T));
		if (allocated < used)
			used = allocated;
		elements = fresh;
		if (old != inlineBuffer && old != fresh)
			allocator.deallocate(old);
	}

	string subString(u32 begin, s32 length) const
	{
		if (length <= 0 || begin >= size())
			return string();
		// size() - begin cannot wrap, as begin is below size() here. "hello" from 3 with length 10
		// is cut to 2 and gives "lo".
		if (static_cast<u32>(length) > size() - begin)
			length = static_cast<s32>(size() - begin);
		string result;
		result.reallocate(static_cast<u32>(length) + 1);
		for (s32 i = 0; i < length; ++i)
			result.elements[i] = elements[begin + i];
		result.elements[length] = 0;
		result.used = static_cast<u32>(length) + 1;
		return result;
	}

	// First position at which the whole text matches, or -1.
	s32 find(const T* text) const
	{
		if (!text || !*text)
			return -1;
		u32 length = 0;
		while (text[length])
			++length;
		if (length > size())
			return -1;
		for (u32 start = 0; start + length <= size(); ++start)
		{
			u32 i = 0;
			while (i < length && elements[start + i] == text[i])
				++i;
			if (i == length)
				return static_cast<s32>(start);
		}
		return -1;
	}

	s32 findFirst(T character) const
	{
		for (u32 i = 0; i < size(); ++i)
			if (elements[i] == character)
				return static_cast<s32>(i);
		return -1;
	}

	s32 findLast(T character) const
	{
		// The index is signed so that the loop can end below 0; an empty text starts at -1 and is
		// not searched.
		for (s32 i = static_cast<s32>(size()) - 1; i >= 0; --i)
			if (elements[i] == character)
				return i;
		return -1;
	}

	void replace(T character, T replacement)
	{
		for (u32 i = 0; i < used; ++i)
			if (elements[i] == character)
				elements[i] = replacement;
	}

	// Lower-cases the letters A to Z only.
	void make_lower()
	{
		for (u32 i = 0; i < size(); ++i)
			if (elements[i] >= 'A' && elements[i] <= 'Z')
				elements[i] = static_cast<T>(elements[i] + ('a' - 'A'));
	}

	void make_upper()
	{
		for (u32 i = 0; i < size(); ++i)
			if (elements[i] >= 'a' && elements[i] <= 'z')
				elements[i] = static_cast<T>(elements[i] - ('a' - 'A'));
	}

	bool equals_ignore_case(const string& other) const
	{
		if (size() != other.size())
			return false;
		for (u32 i = 0; i < size(); ++i)
			if (lowerLetter(elements[i]) != lowerLetter(other.elements[i]))
				return false;
		return true;
	}

private:
	static T lowerLetter(T c) { return (c >= 'A' && c <= 'Z') ? static_cast<T>(c + ('a' - 'A')) : c; }

	// Narrow to wide sign-extends (0x80..0xFF become negative); wide to narrow keeps the low byte.
	static T widen(char c) { return static_cast<T>(static_cast<signed char>(c)); }
	static T convert(char c) { return widen(c); }
	static T convert(wchar_t c)
	{
		// Characters above 0xFF lose their high bits: 0x20AC becomes 0xAC.
		if constexpr (std::is_same_v<T, char>)
			return static_cast<char>(static_cast<unsigned int>(c) & 0xFF);
		else
			return c;
	}

	void setEmptyInline()
	{
		elements = inlineBuffer;
		allocated = 1;
		used = 1;
		inlineBuffer[0] = 0;
		notOwned = false;
	}

	// The count includes the terminator: 14 characters need 15 elements and stay inline, 15 need
	// 16 and go to the heap.
	T* takeBuffer(u32 count) { return count <= INLINE_LIMIT ? inlineBuffer : allocator.allocate(count); }

	// Leaves used and allocated as they were, so a caller that goes on using the string must set
	// them.
	void releaseHeap()
	{
		if (elements && elements != inlineBuffer)
			allocator.deallocate(elements);
		elements = inlineBuffer;
	}

	// Points into this very object while the text is inline, so a string must be copied through
	// its own members, never byte by byte.
	T* elements = nullptr;
	u32 allocated = 0;
	u32 used = 0;
	zovAllocator<T> allocator;
	T inlineBuffer[INLINE_CAPACITY] = {};
	bool notOwned = false;
};

using stringc = string<char>;
using stringw = string<wchar_t>;
} // namespace zov::core
