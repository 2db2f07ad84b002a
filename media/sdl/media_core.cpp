// The kit operations common to the SDL window and the headless backend:
// images, rectangles, cached text, sounds and the keyboard snapshot. Those
// backends only create the renderer and present what is drawn here.
#include "media/media.h"
#include "media/media_dev.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/sdl/drawn_areas.h"
#include "media/key_bindings.h"
#include "media/sdl/frame_list.h"
#include "media/sdl/media_internal.h"
#include "media/safe_file.h"
#include "media/started_sounds.h"
#include "media/text_audit.h"
#include "media/sdl/text_cache.h"
#include "media/sdl/text_face.h"

MediaCore gMedia;

namespace {

// ---- Images ----------------------------------------------------------------

constexpr int kMaxImages = 512;

struct ImageSlot {
    SDL_Texture* texture;
    int w, h;
    bool used;
    uint32_t serial;  // tells a picture from a later one in the same slot
    char* deferred;   // a PNG loaded while drawing was off: its path, decoded when first drawn
};
ImageSlot images[kMaxImages];
int liveImages = 0;
uint32_t imageSerial = 0;

// Handles start at 1 so that the start value 0 of a record never names a
// picture by accident.
ImageSlot* ImageFor(int handle) {
    if (handle < 1 || handle > kMaxImages) return nullptr;
    ImageSlot* s = &images[handle - 1];
    return s->used ? s : nullptr;
}

// ---- Sounds ----------------------------------------------------------------

constexpr int kMaxSounds = 64;
// Files above this size stream as music; smaller ones are decoded at load.
constexpr long kStreamThreshold = 200 * 1024;

struct SoundSlot {
    Mix_Chunk* chunk;
    Mix_Music* music;
    int channel;
    bool used;
    char name[kSoundNameBytes];  // the file's name without folder and extension ("hitP")
};
SoundSlot sounds[kMaxSounds];
int currentLoop = -1;  // handle of the looping sound, kept also without audio
// The desktop's save folder is lasting and written at once; tests script otherwise.
PersistState scriptedFilesState = PersistState::kStored;
bool scriptedTemporaryFiles = false;

SoundSlot* SoundFor(int handle) {
    if (handle < 1 || handle > kMaxSounds) return nullptr;
    SoundSlot* s = &sounds[handle - 1];
    return s->used ? s : nullptr;
}

}  // namespace

// ---- Paths -------------------------------------------------------------------

void SetDataDir(const char* dir) {
    const int n = std::snprintf(gMedia.dataDir, sizeof gMedia.dataDir, "%s", dir ? dir : "");
    if (n >= static_cast<int>(sizeof gMedia.dataDir)) {
        std::fprintf(stderr, "porpor: the data folder's path is too long (%d bytes)\n", n);
        gMedia.dataDir[0] = '\0';
    }
}

const char* GetDataDir() { return gMedia.dataDir; }

bool ResolvePath(const char* path, char* out, size_t outSize) {
    const bool relative = gMedia.dataDir[0] && path[0] != '/' && path[0] != '\\';
    const int n = relative ? std::snprintf(out, outSize, "%s/%s", gMedia.dataDir, path)
                           : std::snprintf(out, outSize, "%s", path);
    if (n < 0 || static_cast<size_t>(n) >= outSize) {
        ReportDataProblem(path, "the path is too long");
        return false;
    }
    // The game's tables write data paths with either slash.
    for (char* p = out; *p; ++p)
        if (*p == '\\') *p = '/';
    return true;
}

// ---- Set-up --------------------------------------------------------------------

void UseHeadlessBackend() { gMedia.headless = true; }
bool IsHeadless() { return gMedia.headless; }

int ChangeWindowMode(int windowed) {
    gMedia.windowed = windowed != 0;
    return 0;
}

void SetWindowTitle(const char* sjisText) {
    SjisToUtf8(sjisText, gMedia.title, sizeof gMedia.title);
    if (gMedia.window) SDL_SetWindowTitle(gMedia.window, gMedia.title);
}

int InitMediaLibrary() {
    if (gMedia.initialised) return 0;
    gMedia.noDisplay = false;
    bool ok = gMedia.headless ? HeadlessBackendInit() : SdlBackendInit();
    if (!ok) return -1;
    int flags = IMG_INIT_PNG;
    IMG_Init(flags);
    OpenTextFace();
    gMedia.initialised = true;
    ForgetLastFrame();
    gMedia.frames = 0;
    gMedia.shownFrames = 0;
    gMedia.closed = false;
    gMedia.playerClosed = false;
    gMedia.suspendCall = 0;
    std::memset(gMedia.liveKeys, 0, sizeof gMedia.liveKeys);
    LiveKeysChanged();
    gMedia.padButtons = 0;
    gMedia.pointer = PointerInput{};
    return 0;
}

void CoreReleaseAll() {
    FlushList();
    DeleteAllImages(0);
    DeleteAllSounds(0);
    ClearTextCache();
    CloseTextFace();
    IMG_Quit();
}

void EndMediaLibrary() {
    // The voice's thread ends with the kit, the last words dropped.
    CloseSpeechOutput();
    if (!gMedia.initialised) return;
    CoreReleaseAll();
    if (gMedia.headless)
        HeadlessBackendEnd();
    else
        SdlBackendEnd();
    gMedia.initialised = false;
}

namespace {

// The game's key snapshot: liveKeys through the bindings, as last translated.
uint8_t gameKeys[256];
bool gameKeysFresh = false;
uint32_t gameKeysSerial = 0;

const uint8_t* GameKeys() {
    if (!gameKeysFresh || gameKeysSerial != BindingsSerial()) {
        TranslateKeys(gMedia.liveKeys, gameKeys);
        gameKeysFresh = true;
        gameKeysSerial = BindingsSerial();
    }
    return gameKeys;
}

}  // namespace

void LiveKeysChanged() { gameKeysFresh = false; }

int ProcessMessage() {
    if (!gMedia.headless) return SdlBackendProcessMessage();
    return gMedia.closed ? -1 : 0;
}

// The game sees the keys of its actions, as the player bound them.
int IsKeyDown(int scanCode) {
    if (scanCode < 0 || scanCode > 255) return 0;
    return GameKeys()[scanCode] ? 1 : 0;
}

void ReadKeyboard(uint8_t* buffer) { std::memcpy(buffer, GameKeys(), 256); }
void ReadPhysicalKeys(uint8_t* buffer) { std::memcpy(buffer, gMedia.liveKeys, 256); }

void SetScriptedKeys(const uint8_t* keys256) {
    // Scripts hand over the same keys frame after frame: the translation
    // of the last ones still holds.
    if (std::memcmp(gMedia.liveKeys, keys256, 256) != 0) {
        std::memcpy(gMedia.liveKeys, keys256, 256);
        LiveKeysChanged();
    }
    uint64_t held = 0;
    for (int i = 0; i < 256; i += 8) {
        uint64_t word;
        std::memcpy(&word, keys256 + i, 8);
        held |= word;
    }
    if (held) gMedia.lastDevice = static_cast<uint8_t>(InputDevice::kKeyboard);
}

uint32_t ReadPadButtons() { return TranslatePadButtons(gMedia.padButtons); }
uint32_t ReadPhysicalPadButtons() { return gMedia.padButtons; }

void SetScriptedPad(uint32_t buttons) {
    gMedia.padButtons = buttons;
    if (buttons) gMedia.lastDevice = static_cast<uint8_t>(InputDevice::kPad);
}

InputDevice LastInputDevice() { return static_cast<InputDevice>(gMedia.lastDevice); }

PointerInput ReadPointer() { return gMedia.pointer; }

void SetScriptedPointer(const PointerInput& pointer) {
    gMedia.pointer = pointer;
    if (pointer.moved || pointer.click || pointer.rightClick || pointer.wheel)
        gMedia.lastDevice = static_cast<uint8_t>(InputDevice::kPointer);
}

void SetWindowScale(int scale) {
    gMedia.windowScale = scale < 0 || scale > 4 ? 0 : scale;
    if (gMedia.initialised && !gMedia.headless) SdlBackendApplyWindow();
}

void SetFullscreen(bool on) {
    gMedia.fullscreen = on;
    if (gMedia.initialised && !gMedia.headless) SdlBackendApplyWindow();
}

bool IsFullscreen() { return gMedia.fullscreen; }

void GetWindowSize(int* w, int* h) {
    *w = kScreenW;
    *h = kScreenH;
    if (gMedia.initialised && !gMedia.headless) SdlBackendWindowSize(w, h);
}

bool MediaHadNoDisplay() { return gMedia.noDisplay; }

uint32_t GetTickMs(int) {
    // Headless time is the frames shown: fast-forwarded frames take none.
    if (gMedia.headless) return static_cast<uint32_t>(gMedia.shownFrames * 1000 / 60);
    return SdlBackendTicks();
}

uint64_t PresentedFrames() { return gMedia.frames; }
void SetDrawingEnabled(bool enabled) {
    gMedia.userDrawing = enabled;
    gMedia.drawing = gMedia.userDrawing && gMedia.shown;
    ForgetLastFrame();
}

// The picture kept between frames stays the last one shown: a frame not
// shown lists and draws nothing.
void SetFrameShown(bool shown) {
    gMedia.shown = shown;
    gMedia.drawing = gMedia.userDrawing && gMedia.shown;
}

void SetFastSounds(bool on) { gMedia.fastSounds = on; }

void SetFramePacing(bool paced) { gMedia.paced = paced; }
void KeepScriptedKeys(bool on) { gMedia.keepScriptedKeys = on; }

const char* RendererName() {
    SDL_RendererInfo info{};
    if (!gMedia.renderer || SDL_GetRendererInfo(gMedia.renderer, &info) != 0) return "";
    return info.name;
}

// ---- Drawing -------------------------------------------------------------------

void SetDrawTarget(int) {}

bool PicturesDrawn() { return gMedia.drawing && gMedia.renderer; }
bool TextsRead() { return PicturesDrawn() || TextAuditOn(); }

void ClearScreen() {
    if (!gMedia.renderer || !gMedia.drawing) return;
    ListClear();
}

void FlipScreen() {
    if (!gMedia.shown) {
        ++gMedia.frames;
        return;
    }
    ++gMedia.shownFrames;
    ListPresent();
    if (gMedia.headless)
        HeadlessBackendPresent();
    else
        SdlBackendPresent();
    ++gMedia.frames;
    AgeTextCache();
    NoteUnknown();
}

namespace {

// Decodes a picture file into a texture, its size into *w and *h; null (the
// problem named) when it cannot be used.
SDL_Texture* DecodePicture(const char* full, int* w, int* h) {
    SDL_RWops* rw = OpenDataFile(full, nullptr);
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        ReportDataProblem(full, IMG_GetError());
        return nullptr;
    }
    const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return nullptr;
    // Magenta (or the alpha channel) becomes alpha 0. A picture with no
    // transparent pixel is copied without blending: most tiles are opaque,
    // and a plain copy costs a fraction of a blend.
    bool opaque = true;
    for (int y = 0; y < s->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (hasAlpha ? (row[x] >> 24) != 0xFF : (row[x] & 0xFFFFFFu) == 0xFF00FFu) {
                if (!hasAlpha) row[x] = 0;
                opaque = false;
            } else if (!hasAlpha) {
                row[x] |= 0xFF000000u;
            }
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(gMedia.renderer, s);
    *w = s->w;
    *h = s->h;
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

// The size a PNG file's header gives; false when the file is no PNG (or
// cannot be opened, which the full decode then reports).
bool PngSize(const char* full, int* w, int* h) {
    SDL_RWops* rw = OpenDataFile(full, nullptr);
    if (!rw) return false;
    uint8_t head[24];
    const bool read = SDL_RWread(rw, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(rw);
    static constexpr uint8_t kSignature[12] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    if (!read || std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    auto big = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    *w = big(16);
    *h = big(20);
    return *w > 0 && *h > 0 && *w <= 16384 && *h <= 16384;
}

// A deferred picture decoded now, for its first drawing.
void Realise(ImageSlot* s) {
    int w = s->w, h = s->h;
    s->texture = DecodePicture(s->deferred, &w, &h);
    std::free(s->deferred);
    s->deferred = nullptr;
}

int StoreImage(const ImageSlot& slot) {
    for (int i = 0; i < kMaxImages; ++i) {
        if (!images[i].used) {
            images[i] = slot;
            images[i].used = true;
            images[i].serial = ++imageSerial;
            ++liveImages;
            return i + 1;
        }
    }
    return -1;
}

}  // namespace

int LoadImage(const char* path) {
    if (!gMedia.renderer) return -1;
    char full[PATH_MAX];
    if (!ResolvePath(path, full, sizeof full)) return -1;
    // With drawing off (fast simulation, the automated player) a picture is
    // only named: a battle's monster is decoded when a frame first draws it,
    // which such a run mostly never does.
    int w = 0, h = 0;
    if (!gMedia.userDrawing && PngSize(full, &w, &h)) {
        char* copy = strdup(full);
        if (copy) {
            const int handle = StoreImage(ImageSlot{nullptr, w, h, true, 0, copy});
            if (handle < 0) std::free(copy);
            return handle;
        }
    }
    SDL_Texture* t = DecodePicture(full, &w, &h);
    if (!t) return -1;
    const int handle = StoreImage(ImageSlot{t, w, h, true, 0, nullptr});
    if (handle < 0) SDL_DestroyTexture(t);
    return handle;
}

void DrawImage(int x, int y, int handle, int) {
    if (!gMedia.drawing) return;
    ImageSlot* s = ImageFor(handle);
    if (!s) return;
    if (s->deferred) Realise(s);
    if (!s->texture) return;
    ListImage(x, y, s->w, s->h, handle, s->serial, s->texture);
}

void GetImageSize(int handle, int* w, int* h) {
    ImageSlot* s = ImageFor(handle);
    *w = s ? s->w : 0;
    *h = s ? s->h : 0;
}

void DeleteImage(int handle, int) {
    ImageSlot* s = ImageFor(handle);
    if (!s) return;
    FlushList();
    if (s->texture) SDL_DestroyTexture(s->texture);
    std::free(s->deferred);
    *s = ImageSlot{};
    --liveImages;
}

void DeleteAllImages(int) {
    for (int i = 0; i < kMaxImages; ++i) DeleteImage(i + 1, 0);
}

int LiveImageCount() { return liveImages; }

void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (!gMedia.drawing || !gMedia.renderer) return;
    ListRect(SDL_Rect{x1, y1, x2 - x1, y2 - y1}, colour, filled != 0);
}

int TextWidth(const char* sjisText) { return TextFaceWidth(sjisText); }

void DrawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour) {
    AuditDrawnText(sjisText);
    if (!gMedia.drawing || !gMedia.renderer || !sjisText || !sjisText[0]) return;
    ListText(x, y, sjisText, colour, edgeColour);
}

void DrawTextFormat(int x, int y, uint32_t colour, const char* format, ...) {
    if (!gMedia.drawing && !TextAuditOn()) return;
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    DrawText(x, y, buf, colour, 0);
}

void SetFontSize(int) {}

// ---- Sounds ----------------------------------------------------------------------

int LoadSound(const char* path, int) {
    char full[PATH_MAX];
    if (!ResolvePath(path, full, sizeof full)) return -1;
    long size = 0;
    SDL_RWops* rw = OpenDataFile(full, &size);
    if (!rw) return -1;
    for (int i = 0; i < kMaxSounds; ++i) {
        SoundSlot& s = sounds[i];
        if (s.used) continue;
        s = SoundSlot{};
        s.used = true;
        s.channel = -1;
        SoundNameOf(path, s.name);
        if (gMedia.audioOpen) {
            // The music streams from the open file, which it then owns.
            if (size > kStreamThreshold)
                s.music = Mix_LoadMUS_RW(rw, 1);
            else
                s.chunk = Mix_LoadWAV_RW(rw, 1);
            if (!s.music && !s.chunk) ReportDataProblem(full, Mix_GetError());
        } else {
            SDL_RWclose(rw);
        }
        return i + 1;
    }
    SDL_RWclose(rw);
    return -1;
}

void PlaySound(int handle, int mode, int) {
    SoundSlot* s = SoundFor(handle);
    if (!s) return;
    if (mode == 3) {
        currentLoop = handle;
        if (!gMedia.audioOpen) return;
        if (s->music) {
            Mix_VolumeMusic(MixVolume(gMedia.musicVolume));
            Mix_PlayMusic(s->music, -1);
        } else if (s->chunk) {
            Mix_HaltMusic();
            s->channel = Mix_PlayChannel(-1, s->chunk, -1);
            if (s->channel >= 0) Mix_Volume(s->channel, MixVolume(gMedia.musicVolume));
        }
        return;
    }
    NoteStartedSound(s->name);
    if (!gMedia.audioOpen) return;
    // Fast, the same blow lands again before the last one has rung out.
    if (gMedia.fastSounds && IsSoundPlaying(handle)) return;
    if (s->chunk) {
        s->channel = Mix_PlayChannel(-1, s->chunk, 0);
        if (s->channel >= 0) Mix_Volume(s->channel, MixVolume(gMedia.soundVolume));
    } else if (s->music && currentLoop < 0) {
        // A long effect streams through the music channel.
        Mix_VolumeMusic(MixVolume(gMedia.soundVolume));
        Mix_PlayMusic(s->music, 0);
    }
}

int MixVolume(int percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    return percent * MIX_MAX_VOLUME / 100;
}

// A looping sound is music whatever its size; everything else is an effect.
void SetMusicVolume(int percent) {
    gMedia.musicVolume = percent;
    if (!gMedia.audioOpen) return;
    Mix_VolumeMusic(MixVolume(percent));
    SoundSlot* loop = SoundFor(currentLoop);
    if (loop && loop->chunk && loop->channel >= 0 && Mix_GetChunk(loop->channel) == loop->chunk)
        Mix_Volume(loop->channel, MixVolume(percent));
}

void SetSoundVolume(int percent) {
    gMedia.soundVolume = percent;
    if (!gMedia.audioOpen) return;
    for (int i = 0; i < kMaxSounds; ++i) {
        SoundSlot& s = sounds[i];
        if (!s.used || i + 1 == currentLoop || !s.chunk || s.channel < 0) continue;
        if (Mix_GetChunk(s.channel) == s.chunk) Mix_Volume(s.channel, MixVolume(percent));
    }
}

void StopSound(int handle) {
    SoundSlot* s = SoundFor(handle);
    if (!s) return;
    if (currentLoop == handle) {
        currentLoop = -1;
        if (gMedia.audioOpen && s->music) Mix_HaltMusic();
    }
    if (gMedia.audioOpen && s->chunk && s->channel >= 0 && Mix_GetChunk(s->channel) == s->chunk)
        Mix_HaltChannel(s->channel);
    s->channel = -1;
}

int IsSoundPlaying(int handle) {
    SoundSlot* s = SoundFor(handle);
    if (!s) return 0;
    if (currentLoop == handle) return 1;
    if (gMedia.audioOpen && s->chunk && s->channel >= 0)
        return Mix_Playing(s->channel) && Mix_GetChunk(s->channel) == s->chunk ? 1 : 0;
    return 0;
}

int PlayingLoop() { return currentLoop; }

uint32_t LoopPositionMs() {
    const SoundSlot* s = SoundFor(currentLoop);
    if (!gMedia.audioOpen || !s || !s->music) return 0;
    const double at = Mix_GetMusicPosition(s->music);
    return at > 0 ? static_cast<uint32_t>(at * 1000.0) : 0;
}

void PlayLoopFrom(int handle, uint32_t ms) {
    PlaySound(handle, 3, 1);
    const SoundSlot* s = SoundFor(handle);
    if (gMedia.audioOpen && s && s->music && ms > 0) Mix_SetMusicPosition(ms / 1000.0);
}

SuspendCall TakeSuspendCall() {
    const SuspendCall call = static_cast<SuspendCall>(gMedia.suspendCall);
    gMedia.suspendCall = 0;
    return call;
}

void PersistUserFile(const char*) {}
void ForgetUserFile(const char*) {}
// The write's own fsync made the file durable before PersistUserFile.
PersistState UserFilesState() { return scriptedFilesState; }
bool UserFilesAreTemporary() { return scriptedTemporaryFiles; }
void SetScriptedUserFiles(PersistState state, bool temporary) {
    scriptedFilesState = state;
    scriptedTemporaryFiles = temporary;
}

void DeleteAllSounds(int) {
    if (gMedia.audioOpen) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    for (SoundSlot& s : sounds) {
        if (s.chunk) Mix_FreeChunk(s.chunk);
        if (s.music) Mix_FreeMusic(s.music);
        s = SoundSlot{};
    }
    currentLoop = -1;
}

// ---- Screenshots ------------------------------------------------------------------

namespace {

// An SDL stream that collects what is written into a growing byte buffer.
size_t SDLCALL CollectBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::string*>(rw->hidden.unknown.data1);
    bytes->append(static_cast<const char*>(data), size * count);
    return count;
}
Sint64 SDLCALL CollectedSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 SDLCALL CollectedSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is asked of a stream that is written straight through.
    return whence == RW_SEEK_SET ? offset : CollectedSize(rw) + (whence == RW_SEEK_CUR ? offset : 0);
}
size_t SDLCALL ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
int SDLCALL CloseCollector(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool SaveScreenshotPng(const char* path, char* whyOut, size_t whySize) {
    std::string reason = "no picture to save";
    // The reason, when asked for, is copied out on every way back.
    struct CopyOut {
        const std::string& text;
        char* out;
        size_t size;
        ~CopyOut() {
            if (out && size) std::snprintf(out, size, "%s", text.c_str());
        }
    } copyOut{reason, whyOut, whySize};
    if (!gMedia.renderer) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    // The picture is made in memory, then written as the game writes any
    // file: a temporary file, synced and renamed, so a full disk leaves no
    // empty or half picture behind and says so.
    std::string png;
    SDL_RWops* out = SDL_AllocRW();
    bool ok = out != nullptr;
    if (ok) {
        out->type = SDL_RWOPS_UNKNOWN;
        out->hidden.unknown.data1 = &png;
        out->size = CollectedSize;
        out->seek = CollectedSeek;
        out->read = ReadNothing;
        out->write = CollectBytes;
        out->close = CloseCollector;
    }
    const bool read =
        ok && SDL_RenderReadPixels(gMedia.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (out && !read) SDL_FreeRW(out);
    ok = read && IMG_SavePNG_RW(shot, out, 1) == 0 && !png.empty();  // the save frees the stream
    if (!ok && out) reason = SDL_GetError();
    SDL_FreeSurface(shot);
    if (!ok) return false;
    const ReplaceFile how{.path = path,
                          .tempPrefix = "porpor-shot-",
                          .tempSuffix = ".tmp",
                          .lockWaitMs = 0,
                          .writeWhenBusy = true,
                          .waitFrame = nullptr,
                          .faultStep = ReplaceStep::None,
                          .gameFolder = false,
                          .keep = nullptr};
    reason.clear();
    return WriteOutFile(how, png.data(), png.size(), &reason) == WriteOutResult::kWritten;
}

bool ReadScreen(uint32_t* pixels) {
    return gMedia.renderer &&
           SDL_RenderReadPixels(gMedia.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, kScreenW * 4) == 0;
}

void SetPictureReuse(bool on) { SetFrameReuse(on); }

uint32_t ScreenPixel(int x, int y) {
    if (!gMedia.renderer || x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
    uint32_t px = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(gMedia.renderer, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px;
}
