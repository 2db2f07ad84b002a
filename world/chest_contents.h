// What each of the fifty treasure chests (map objects 50..99) holds. Opening
// one is an event (events/chests_doors.cpp); the save's ceilings count the
// foods and legendary items the chests hold.
#pragma once

#include "core/ids.h"
#include "lang/lang.h"

// A chest holds an item (itemId) or gold (gold with its own page).
struct ChestContents {
    int itemId;
    int gold;
    const char* goldPage;
};

// Chests 50..99 in order.
inline constexpr ChestContents kChestContents[] = {
    /* 50 */ {.itemId = 28},
    /* 51 */ {.gold = 100, .goldPage = N_("「１００ゴールドをゲットしたやよ！」")},
    /* 52 */ {.gold = 50, .goldPage = N_("「ママのへそくり５０ゴールドをゲットやよ・・」")},
    /* 53 */ {.itemId = 34},
    /* 54 */ {.itemId = 33},
    /* 55 */ {.itemId = 32},
    /* 56 */ {.itemId = 30},
    /* 57 */ {.itemId = 40},
    /* 58 */ {.itemId = 35},
    /* 59 */ {.itemId = 9},
    /* 60 */ {.itemId = 19},
    /* 61 */ {.itemId = 27},
    /* 62 */ {.itemId = 31},
    /* 63 */ {.gold = 120, .goldPage = N_("「１２０ゴールドをゲットしたやよ！」")},
    /* 64 */ {.itemId = 37},
    /* 65 */ {.itemId = 28},
    /* 66 */ {.itemId = 12},
    /* 67 */ {.itemId = 36},
    /* 68 */ {.itemId = 3},
    /* 69 */ {.itemId = 40},
    /* 70 */ {.itemId = 41},
    /* 71 */ {.itemId = 40},
    /* 72 */ {.itemId = 15},
    /* 73 */ {.itemId = 40},
    /* 74 */ {.itemId = 18},
    /* 75 */ {.itemId = 31},
    /* 76 */ {.itemId = 28},
    /* 77 */ {.gold = 250, .goldPage = N_("「２５０ゴールドをゲットしたやよ！」")},
    /* 78 */ {.itemId = 40},
    /* 79 */ {.itemId = 42},
    /* 80 */ {.itemId = 40},
    /* 81 */ {.itemId = 8},
    /* 82 */ {.gold = 480, .goldPage = N_("「４８０ゴールドをゲットしたやよ！」")},
    /* 83 */ {.itemId = 32},
    /* 84 */ {.itemId = 40},
    /* 85 */ {.itemId = 27},
    /* 86 */ {.itemId = 43},
    /* 87 */ {.itemId = 38},
    /* 88 */ {.gold = 1200, .goldPage = N_("「１２００ゴールドをゲットしたやよ！」")},
    /* 89 */ {.itemId = 29},
    /* 90 */ {.itemId = 32},
    /* 91 */ {.itemId = 31},
    /* 92 */ {.itemId = 39},
    /* 93 */ {.itemId = 20},
    /* 94 */ {.itemId = 10},
    /* 95 */ {.gold = 550, .goldPage = N_("「５５０ゴールドをゲットしたやよ！」")},
    /* 96 */ {.itemId = 40},
    /* 97 */ {.itemId = 29},
    /* 98 */ {.itemId = 30},
    /* 99 */ {.gold = 170, .goldPage = N_("「１７０ゴールドをゲットしたやよ！」")},
};
static_assert(sizeof kChestContents / sizeof kChestContents[0] == kLastChest - kFirstChest + 1,
              "one row per chest 50..99");
