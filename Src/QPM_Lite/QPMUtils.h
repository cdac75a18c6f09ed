#pragma once
// Small helpers shared by the catalog: easing curves of its animations,
// triangle hit tests, the review form's e-mail check and the pack digest test.
#include <string>

float lineal(float t, float d, float a, float b);
float parabolic(float t, float d, float a, float b);
float blendDif(float a, float b);

float Triangle_Area(float x1, float y1, float x2, float y2, float x3, float y3);
bool pointInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy);

// 1 for a valid address, 0 otherwise.
int spc_email_isvalid(const char* address);

// The file's MD5 as 32 upper-case hex digits equals the first 32 characters
// of expected (case-sensitive); false for a missing file or one larger than
// the scratch size.
bool MD5Matches(const std::string& path, const std::string& expected);
// The MD5 of bytes as 32 upper-case hex digits.
std::string MD5Hex(const void* data, size_t size);
