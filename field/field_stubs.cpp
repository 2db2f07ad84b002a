// Placeholders for field operations not written yet.
#include "field/field.h"

void FieldInput() {}
void DrawStatusWindow() {}
void DrawFieldWindows() {}
void DrawPlayTime() {}
void DrawMessageWindow() {}
void ClearMessageLines() {
    for (auto& line : g.messageLines) line[0] = '\0';
}
void CastHeal() {}
void CastBigHeal() {}
void CastRepel() {}
void CastWarp() {}
void CastEscape() {}
