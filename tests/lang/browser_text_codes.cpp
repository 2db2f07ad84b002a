// The browser's own Shift-JIS -> UTF-8 conversion (media/web/web_text_codes.cpp,
// with its CP932 table), compiled into the tests beside the desktop's under
// names of its own, so that they hold the very code the browser runs.
#include "media/media_dev.h"

#define SjisToUtf8 BrowserSjisToUtf8
#define Utf8ToSjis BrowserUtf8ToSjis
#include "media/web/web_text_codes.cpp"
