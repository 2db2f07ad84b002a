// The field's message window at the bottom left, which shows the six
// message lines.
#include "core/key_hints.h"
#include "field/field.h"
#include "media/media.h"

void DrawMessageWindow() {
    DrawRect(35, 275, 445, 475, kWhite, 1);
    DrawRect(40, 280, 440, 470, kBlack, 1);
    for (int k = 0; k < kMessageLineCount; ++k) DrawText(50, 290 + 30 * k, KeyHint(g.messageLines[k], kKeySpace), kWhite, 0);
}
