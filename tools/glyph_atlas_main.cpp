// porpor-glyph-atlas OUT.png OUT.txt [TEXT_FILE...]: porpor-tool's
// glyph-atlas command on its own, with only the media kit under it, for
// builds that need the atlas but not the game (the browser build).
#include <vector>

#include "tools/commands.h"

int main(int argc, char** argv) {
    std::vector<char*> args{argv[0], const_cast<char*>("glyph-atlas")};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    return ToolGlyphAtlas(static_cast<int>(args.size()), args.data());
}
