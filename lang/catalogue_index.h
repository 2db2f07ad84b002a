// The hash index over a catalogue, built at compile time from the entries'
// Shift-JIS bytes exactly as the compiler encoded them, so a lookup hashes
// the text once and probes a few slots.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "lang/lang.h"

constexpr uint32_t HashCatalogueKey(const char* s) {
    uint32_t h = 2166136261u;
    for (; *s; ++s) h = (h ^ static_cast<uint8_t>(*s)) * 16777619u;
    return h;
}

constexpr bool SameCatalogueKey(const char* a, const char* b) {
    for (; *a && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// Slots hold entry index + 1 (0 = empty); at least twice as many slots as
// entries keeps the probes short.
template <int N>
struct CatalogueIndex {
    static constexpr int kSlots = [] {
        int s = 1;
        while (s < 2 * N + 2) s *= 2;
        return s;
    }();
    std::array<uint16_t, kSlots> slot{};
};

template <int N>
constexpr CatalogueIndex<N> BuildCatalogueIndex(const CatalogueEntry (&entries)[N]) {
    static_assert(N < 65535, "catalogue index holds 16-bit entry numbers");
    CatalogueIndex<N> index{};
    for (int i = 0; i < N; ++i) {
        uint32_t at = HashCatalogueKey(entries[i].source) & (CatalogueIndex<N>::kSlots - 1);
        while (index.slot[at] != 0) at = (at + 1) & (CatalogueIndex<N>::kSlots - 1);
        index.slot[at] = static_cast<uint16_t>(i + 1);
    }
    return index;
}

template <int N>
const CatalogueEntry* LookupCatalogueEntry(const CatalogueEntry (&entries)[N], const CatalogueIndex<N>& index,
                                           const char* key) {
    uint32_t at = HashCatalogueKey(key) & (CatalogueIndex<N>::kSlots - 1);
    while (index.slot[at] != 0) {
        const CatalogueEntry& e = entries[index.slot[at] - 1];
        if (std::strcmp(e.source, key) == 0) return &e;
        at = (at + 1) & (CatalogueIndex<N>::kSlots - 1);
    }
    return nullptr;
}

// The entry's text (a counted text's first form, as gettext gives it).
template <int N>
const char* LookupCatalogue(const CatalogueEntry (&entries)[N], const CatalogueIndex<N>& index, const char* key) {
    const CatalogueEntry* e = LookupCatalogueEntry(entries, index, key);
    return e ? e->translation : nullptr;
}
