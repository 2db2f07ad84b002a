// The font lookup of the desktop backends through fontconfig: IPA Gothic
// when it is installed, else the first scalable font of fontconfig's own
// ranking for a Japanese sans-serif request that covers Japanese.
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>

#include "media/font_lookup.h"
#include "media/os.h"

namespace {

// Both entry points obtain a fontconfig configuration, hand it to Search and destroy it
// afterwards. Search ranks the installed fonts, and Fill copies the chosen one into the caller's
// GameFont, so the result outlives the configuration.
constexpr char kPreferredFamily[] = "IPAGothic";

const FcChar8* U8(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

bool HasFamily(FcPattern* font, const char* family) {
    FcChar8* name = nullptr;
    // A font may carry several family names, so each is compared until the index runs out.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, U8(family)) == 0) return true;
    return false;
}

// Scalable (SDL_ttf draws at 16 px) and holding the Japanese glyphs.
bool Usable(FcPattern* font) {
    FcBool scalable = FcFalse;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) return false;
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch) return false;
    // Japanese listed with a different territory still passes; only a different language is
    // refused.
    return FcLangSetHasLang(langs, U8("ja")) != FcLangDifferentLang;
}

bool Fill(FcPattern* font, bool fallback, GameFont* out) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return false;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcChar8* family = nullptr;
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    // These strings belong to the pattern, so they are copied before Search destroys the font set.
    std::snprintf(out->path, sizeof out->path, "%s", reinterpret_cast<const char*>(file));
    std::snprintf(out->family, sizeof out->family, "%s", family ? reinterpret_cast<const char*>(family) : "");
    out->index = index;
    out->fallback = fallback;
    return true;
}

bool Search(FcConfig* config, GameFont* out) {
    *out = GameFont{};
    if (!config) return false;
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, U8(kPreferredFamily));
    FcLangSet* japanese = FcLangSetCreate();
    FcLangSetAdd(japanese, U8("ja"));
    FcPatternAddLangSet(want, FC_LANG, japanese);
    FcLangSetDestroy(japanese);
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    // FcFalse turns trimming off: trimming drops fonts that add no new characters, which could
    // lose the preferred font behind a higher-ranked one.
    FcFontSet* ranked = FcFontSort(config, want, FcFalse, nullptr, &result);
    bool found = false;
    if (ranked) {
        // Two passes let the preferred family win at any rank: usable at position 5, it beats
        // another usable font at position 0.
        for (int i = 0; i < ranked->nfont && !found; ++i)
            if (HasFamily(ranked->fonts[i], kPreferredFamily) && Usable(ranked->fonts[i]))
                found = Fill(ranked->fonts[i], false, out);
        for (int i = 0; i < ranked->nfont && !found; ++i)
            if (Usable(ranked->fonts[i])) found = Fill(ranked->fonts[i], true, out);
        FcFontSetDestroy(ranked);
    }
    FcPatternDestroy(want);
    return found;
}

}  // namespace

// IPA Gothic where its packages put it (Debian and Ubuntu, Fedora, Arch).
constexpr const char* kPackagedFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/ipa-gothic/ipag.ttf",
    "/usr/share/fonts/OTF/ipag.ttf",
};

bool FindGameFont(GameFont* out) {
    // Starting fontconfig reads its whole configuration, an eighth of the
    // game's start-up. Where IPA Gothic lies where its package puts it and
    // the environment names no fontconfig setup of its own, that file is
    // the one fontconfig would give.
    if (!std::getenv("FONTCONFIG_FILE") && !std::getenv("FONTCONFIG_PATH") && !std::getenv("FONTCONFIG_SYSROOT")) {
        for (const char* file : kPackagedFiles) {
            if (OsLookAt(file).kind != OsKind::kRegular) continue;
            *out = GameFont{};
            std::snprintf(out->path, sizeof out->path, "%s", file);
            std::snprintf(out->family, sizeof out->family, "%s", kPreferredFamily);
            return true;
        }
    }
    FcConfig* config = FcInitLoadConfigAndFonts();
    bool found = Search(config, out);
    if (config) FcConfigDestroy(config);
    return found;
}

bool FindGameFontWithConfig(const char* configFile, GameFont* out) {
    *out = GameFont{};
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    // The order matters: Search needs the font list built from the parsed file. If a step fails,
    // out stays empty as cleared above.
    bool found = FcConfigParseAndLoad(config, U8(configFile), FcTrue) && FcConfigBuildFonts(config) &&
                 Search(config, out);
    FcConfigDestroy(config);
    return found;
}
