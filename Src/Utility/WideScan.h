#pragma once

// Formatted scanning of wide text: the text (at most length characters) and
// the format are narrowed to 8-bit strings and scanned with vsscanf.
int simple_wscanf(const wchar_t* text, int length, const wchar_t* format, ...);
