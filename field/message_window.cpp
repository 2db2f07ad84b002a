// The field's message window at the bottom left, which shows the six
// message lines.
#include "core/key_hints.h"
#include "core/pad_cursor.h"
#include "field/field.h"
#include "media/media.h"

namespace {

// The key a line answers when it is one of the question's answers ("Z : はい"), else 0.
int AnswerKeyOfLine(int line) {
    const PadWindow& w = gPad.window;
    if (w.shape.top != kMessageWindowShape.top) return 0;
    for (int i = 0; i < w.count; ++i)
        if (w.choices[i].row == line && !w.choices[i].text[0]) return w.choices[i].key;
    return 0;
}

}  // namespace

void DrawMessageWindow() {
    DrawRect(35, 275, 445, 475, kWhite, 1);
    DrawRect(40, 280, 440, 470, kBlack, 1);
    for (int k = 0; k < kMessageLineCount; ++k) {
        const char* line = KeyHint(g.messageLines[k], kKeySpace);
        if (const int key = AnswerKeyOfLine(k)) line = ListKeyHint(line, key);
        DrawText(50, 290 + 30 * k, line, kWhite, 0);
    }
}
