// The game's texts on the terminal: UTF-8, whichever text codes the
// platform converts with (iconv on Linux, the CP932 tables on Windows).
#include "media/media.h"
#include "media/media_dev.h"

void TextForTerminal(const char* sjis, char* out, size_t outSize) { SjisToUtf8(sjis, out, outSize); }
