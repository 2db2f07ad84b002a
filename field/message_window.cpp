// The six message lines and the window at the bottom left that shows them.
// Operations write whole lines by number; nothing wraps or scrolls.
#include "field/field.h"
#include "media/media.h"

void ClearMessageLines() {
    for (auto& line : g.messageLines) line[0] = '\0';
}

void DrawMessageWindow() {
    DrawRect(35, 275, 445, 475, kWhite, 1);
    DrawRect(40, 280, 440, 470, kBlack, 1);
    for (int k = 0; k < kMessageLineCount; ++k) DrawText(50, 290 + 30 * k, g.messageLines[k], kWhite, 0);
}
