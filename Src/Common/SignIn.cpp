/*
 * Stands in for an account service: parameters come back unchanged, queries and content calls
 * answer true, and archive_save does nothing, so callers never wait or see a failure.
 */
#include "Common/SignIn.h"

namespace signin
{
SI_PARAM change_signin_params(SI_PARAM p)
{
	return p;
}

bool open_content_read(int, const char*, SAVE_SIGN*)
{
	return true;
}

bool open_content_write(int, const char*, SAVE_SIGN*, bool)
{
	return true;
}

bool close_content(const char*, SAVE_SIGN*)
{
	return true;
}

void archive_save(int, const int*, int) {}

bool achieve_write(int, const int*, int, SAVE_SIGN*)
{
	return true;
}

bool is_sign_io_completed(SAVE_SIGN*)
{
	return true;
}

bool is_sign_success(SAVE_SIGN*)
{
	return true;
}
} // namespace signin
