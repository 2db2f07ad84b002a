// The backends' side of the untranslated-text guard (media_dev.h has the
// readers): every text operation hands its text here before drawing.
#pragma once

void AuditDrawnText(const char* sjis);
// Whether texts are audited now (a text must then be formatted even when
// nothing is drawn).
bool TextAuditOn();
