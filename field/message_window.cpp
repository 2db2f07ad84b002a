// The field's message window at the bottom left, which shows the six
// message lines.
#include "core/window_model.h"
#include "field/field.h"
#include "media/media.h"

void DrawMessageWindow() {
    DrawRect(35, 275, 445, 475, kWhite, 1);
    DrawRect(40, 280, 440, 470, kBlack, 1);
    // A question's answers are its options: the window of the frame names their keys.
    for (int k = 0; k < kMessageLineCount; ++k) DrawText(50, 290 + 30 * k, MessageLineAsDrawn(gPad.window, k), kWhite, 0);
}
