/*
 * Formats wide text in one pass: plain characters are copied, and each % conversion is parsed into
 * a Conversion, then written with arguments taken from the va_list in order. All output goes
 * through one Output, which drops what does not fit but lets the parsing go on, so later arguments
 * are still taken. Number conversions share PutNumber, which gets the magnitude and the sign
 * separately. Each way out calls Finish, so a buffer with room ends in 0.
 */
#include "Utility/WidePrintf.h"

#include <cstdint>

namespace
{

// Appends characters while room is left; counts what was written.
class Output
{
public:
	Output(wchar_t* buffer, int capacity) : m_buffer(buffer), m_capacity(capacity) {}
	void Put(wchar_t c)
	{
		// The + 1 keeps a place for the closing 0: a capacity of 4 takes three characters. Dropped
		// characters are not counted, and with a null buffer the count stays 0.
		if (m_buffer && m_count + 1 < m_capacity)
			m_buffer[m_count++] = c;
	}
	void Repeat(wchar_t c, int n)
	{
		// A zero or negative n writes nothing, so callers can pass width minus length unchecked.
		for (int i = 0; i < n; ++i)
			Put(c);
	}
	void Finish()
	{
		if (m_buffer && m_capacity > 0)
			m_buffer[m_count] = 0;
	}
	int Count() const { return m_count; }

private:
	wchar_t* m_buffer;
	int m_capacity;
	int m_count = 0;
};

// One conversion's flags, width and precision.
struct Conversion
{
	bool left = false, plus = false, space = false, alt = false, zero = false;
	int width = 0;
	int precision = -1;
};

void PutNumber(Output& out, const Conversion& conv, uint64_t magnitude, bool negative, int base, bool upper,
               const char* prefix)
{
	// Digits are stored lowest first and written back to front. The longest case, 64 bits in base
	// 8, needs 22 places.
	wchar_t digits[32];
	int n = 0;
	const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
	// Runs at least once, so a magnitude of 0 still gives one digit.
	do
	{
		digits[n++] = static_cast<wchar_t>(set[magnitude % base]);
		magnitude /= base;
	} while (magnitude);
	const int precision = conv.precision > n ? conv.precision : n;
	const wchar_t sign = negative ? L'-' : conv.plus ? L'+' : conv.space ? L' ' : 0;
	int prefixLen = 0;
	while (prefix && prefix[prefixLen])
		++prefixLen;
	// Zero padding goes after the sign and prefix, space padding before them: 42 with %+06d has
	// total 3 and pad 3, and gives +00042.
	const int total = (sign ? 1 : 0) + prefixLen + precision;
	const int pad = conv.width > total ? conv.width - total : 0;
	if (!conv.left && !conv.zero)
		out.Repeat(L' ', pad);
	if (sign)
		out.Put(sign);
	for (int i = 0; i < prefixLen; ++i)
		out.Put(static_cast<wchar_t>(prefix[i]));
	if (!conv.left && conv.zero)
		out.Repeat(L'0', pad);
	out.Repeat(L'0', precision - n);
	while (n)
		out.Put(digits[--n]);
	if (conv.left)
		out.Repeat(L' ', pad);
}

} // namespace

int MQ_vsprintf(wchar_t* buffer, int capacity, const wchar_t* format, va_list args)
{
	Output out(buffer, capacity);
	if (!format)
	{
		out.Finish();
		return 0;
	}
	for (const wchar_t* f = format; *f; ++f)
	{
		if (*f != L'%')
		{
			out.Put(*f);
			continue;
		}
		Conversion conv;
		++f;
		// A leading 0 is taken here as a flag, so %05d means zero padding and width 5.
		for (;; ++f)
		{
			if (*f == L'-')
				conv.left = true;
			else if (*f == L'+')
				conv.plus = true;
			else if (*f == L' ')
				conv.space = true;
			else if (*f == L'#')
				conv.alt = true;
			else if (*f == L'0')
				conv.zero = true;
			else
				break;
		}
		if (*f == L'*')
		{
			int w = va_arg(args, int);
			// A negative width argument asks for left alignment: -6 with the value 42 gives 42 and
			// four spaces.
			if (w < 0)
			{
				conv.left = true;
				w = -w;
			}
			conv.width = w;
			++f;
		}
		else
			while (*f >= L'0' && *f <= L'9')
				conv.width = conv.width * 10 + (*f++ - L'0');
		if (*f == L'.')
		{
			++f;
			conv.precision = 0;
			if (*f == L'*')
			{
				const int p = va_arg(args, int);
				conv.precision = p < 0 ? 0 : p;
				++f;
			}
			else
				while (*f >= L'0' && *f <= L'9')
					conv.precision = conv.precision * 10 + (*f++ - L'0');
		}
		while (*f == L'h' || *f == L'l' || *f == L'L')
			++f;
		if (conv.left)
			conv.zero = false;
		switch (*f)
		{
		// The format ended inside a conversion. It must return here, because the loop's ++f would
		// step past the closing 0.
		case 0:
			out.Put(L'%');
			out.Finish();
			return out.Count();
		case L'c':
		{
			const wchar_t c = static_cast<wchar_t>(va_arg(args, int));
			if (!conv.left)
				out.Repeat(L' ', conv.width - 1);
			out.Put(c);
			if (conv.left)
				out.Repeat(L' ', conv.width - 1);
			break;
		}
		case L's':
		{
			const wchar_t* s = va_arg(args, const wchar_t*);
			if (!s)
				s = L"(null)";
			int len = 0;
			while (s[len] && (conv.precision < 0 || len < conv.precision))
				++len;
			if (!conv.left)
				out.Repeat(L' ', conv.width - len);
			for (int i = 0; i < len; ++i)
				out.Put(s[i]);
			if (conv.left)
				out.Repeat(L' ', conv.width - len);
			break;
		}
		case L'd':
		case L'i':
		{
			const int32_t v = va_arg(args, int32_t);
			// Widened before negating, since -2147483648 has no positive counterpart in 32 bits.
			const uint64_t m =
			    v < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
			PutNumber(out, conv, m, v < 0, 10, false, nullptr);
			break;
		}
		case L'u':
			PutNumber(out, conv, va_arg(args, uint32_t), false, 10, false, nullptr);
			break;
		case L'o':
		{
			const uint32_t v = va_arg(args, uint32_t);
			PutNumber(out, conv, v, false, 8, false, conv.alt && v ? "0" : nullptr);
			break;
		}
		case L'x':
		case L'X':
		{
			const uint32_t v = va_arg(args, uint32_t);
			const bool upper = *f == L'X';
			PutNumber(out, conv, v, false, 16, upper, conv.alt && v ? (upper ? "0X" : "0x") : nullptr);
			break;
		}
		case L'p':
		{
			Conversion p = conv;
			// Without a width, a pointer is filled up to 8 digits: 0x1234 gives 00001234.
			if (p.width == 0)
			{
				p.width = 8;
				p.zero = true;
			}
			PutNumber(out, p, reinterpret_cast<uintptr_t>(va_arg(args, void*)), false, 16, false, nullptr);
			break;
		}
		case L'n':
		{
			int* n = va_arg(args, int*);
			if (n)
				*n = out.Count();
			break;
		}
		case L'%':
			out.Put(L'%');
			break;
		default:
			out.Put(L'%');
			out.Put(*f);
			break;
		}
	}
	out.Finish();
	return out.Count();
}

int MQ_sprintf(wchar_t* buffer, int capacity, const wchar_t* format, ...)
{
	va_list args;
	va_start(args, format);
	const int n = MQ_vsprintf(buffer, capacity, format, args);
	va_end(args);
	return n;
}
