// What the screen says and the keys that ask the game to say more: where
// she is, her status, what is around her, the last line again.
#pragma once

// Once per game frame, after the scene ran: says what appeared on screen.
void SpeakScreen();
// While the settings window is open (the game paused): its page when it
// opens, the marked row and its value as they change.
void SpeakSettingsWindow();
// Forgets what was said for the screen, so that the next frame says the
// screen afresh (speech just turned on, a new game).
void ForgetSpokenScreen();
// The map she is on (on the world map, with the nearest named place).
void SayWhere(bool interrupt);
// Her name, level, HP, MP and gold.
void SayStatus(bool interrupt);
// Speech on or off; with a voice (the game) the media kit's voice opens
// too, and a voice that cannot open is named once on standard error.
void TurnSpeech(bool on, bool withVoice);
// The game itself (not a replay) lets speech open the media kit's voice.
void AllowSpeechVoice(bool on);
// The voice follows the game's language.
void SpeechLanguageChanged();
// What a page shows in large text beside the picture (the browser's text
// panel): an option's text as drawn, and a line of the page on screen ("" when
// no page is shown). Shift-JIS, in the current language.
struct PadWindow;
const char* ScreenOptionText(const PadWindow& w, int i);
const char* ScreenPageLine(const PadWindow& w, int k);
// Once per frame: the keys that speak (toggle, where, status, repeat, log).
void SpeechKeysFrame();
