#pragma once
// Sign-in and save-content interface. This game has no account service, so
// every call succeeds at once; a real service would slot in here.
namespace signin
{
struct _SAVE_SIGN
{
	int reserved;
};
using SAVE_SIGN = _SAVE_SIGN;

enum SI_PARAM
{
	SI_PARAM_NONE = 0,
};

SI_PARAM change_signin_params(SI_PARAM p);
bool open_content_read(int user, const char* name, SAVE_SIGN* sign);
bool open_content_write(int user, const char* name, SAVE_SIGN* sign, bool create);
bool close_content(const char* name, SAVE_SIGN* sign);
void archive_save(int user, const int* values, int count);
bool achieve_write(int user, const int* values, int count, SAVE_SIGN* sign);
bool is_sign_io_completed(SAVE_SIGN* sign);
bool is_sign_success(SAVE_SIGN* sign);
} // namespace signin
