#pragma once

// Scans of the XML reader's text for the characters that end a run of text
// or a value. The text ends in a zero character and its block is followed by
// `Padding` more characters, so the 8-bit scan may test sixteen characters at
// once: it stops at the zero at the latest and never reads past the block.
// Names stay with plain loops: they are short and so regular that predicted
// branches beat the longer dependency chain of a vector test.
#include <bit>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zov::io::xmlscan
{
// Characters allocated after the text's final zero.
constexpr unsigned Padding = 16;

// The first of `a`, `b` or the zero at or after `p`.
template <typename char_type>
char_type* findEither(char_type* p, char_type a, char_type b)
{
#if defined(__SSE2__)
	if constexpr (std::is_same_v<char_type, char>)
	{
		const __m128i wantA = _mm_set1_epi8(a);
		const __m128i wantB = _mm_set1_epi8(b);
		const __m128i zero = _mm_setzero_si128();
		for (;; p += 16)
		{
			const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
			const __m128i hits =
			    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, wantA), _mm_cmpeq_epi8(chunk, wantB)),
			                 _mm_cmpeq_epi8(chunk, zero));
			if (const int mask = _mm_movemask_epi8(hits))
				return p + std::countr_zero(static_cast<unsigned>(mask));
		}
	}
#endif
	while (*p != a && *p != b && *p)
		++p;
	return p;
}
} // namespace zov::io::xmlscan
