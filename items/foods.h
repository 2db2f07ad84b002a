// The foods that raise one of the heroine's stats for good: the catalogue's
// two sweets, eaten from the item page, and the dishes of the food shop. The
// item page, the food shop and the save's ceilings all read these rows.
#pragma once

#include "core/heroine.h"
#include "core/ids.h"
#include "lang/lang.h"

// A catalogue item that raises a stat when eaten (and is used up): its
// raise and the two lines of the meal (line 2 shows the raise).
struct FoodItem {
    int itemId;
    GrowingStat stat;
    DrawnRaise raise;
    const char* eaten;
    const char* raised;
};

inline constexpr FoodItem kFoodItems[] = {
    {.itemId = kGutsChocolate, .stat = GrowingStat::MaxHp, .raise = {.base = 4, .spread = 3},
     .eaten = N_("ころみんはガッツショコラを食べた"), .raised = N_("ころみんの最大ＨＰが%dあがった")},
    {.itemId = kSageCandy, .stat = GrowingStat::MaxMp, .raise = {.base = 4, .spread = 3},
     .eaten = N_("ころみんは賢者のわたあめを食べた"), .raised = N_("ころみんの最大ＭＰが%dあがった")},
};

// The food row of an item id, or nullptr for an item that is no such food.
constexpr const FoodItem* FoodItemOf(int itemId) {
    for (const FoodItem& food : kFoodItems)
        if (food.itemId == itemId) return &food;
    return nullptr;
}

// One row per dish of the food shop, its list position its key: the price
// and the menu line that shows it, the raise of one stat, and the two lines
// of the meal. The shop serves one dish, then sells out until a legendary
// item is used.
struct Dish {
    int price;
    const char* menuLine;
    GrowingStat stat;
    DrawnRaise raise;
    const char* eaten;
    const char* raised;
};

inline constexpr Dish kDishes[] = {
    {.price = 180, .menuLine = N_("Z : 命のソースカツ丼　　　１８０Ｇ"), .stat = GrowingStat::MaxHp,
     .raise = {.base = 4, .spread = 3}, .eaten = N_("ころみんは 命のソースカツ丼 を食べた"),
     .raised = N_("ころみんの最大ＨＰが")},
    {.price = 160, .menuLine = N_("X : 力のソースカツ丼　　　１６０Ｇ"), .stat = GrowingStat::Attack,
     .raise = {.base = 3, .spread = 3}, .eaten = N_("ころみんは 力のソースカツ丼 を食べた"),
     .raised = N_("ころみんの力が")},
    {.price = 140, .menuLine = N_("C : 守りのソースカツ丼　　１４０Ｇ"), .stat = GrowingStat::Defence,
     .raise = {.base = 3, .spread = 3}, .eaten = N_("ころみんは 守りのソースカツ丼 を食べた"),
     .raised = N_("ころみんの守りが")},
    {.price = 120, .menuLine = N_("V : 魔力のソースカツ丼　　１２０Ｇ"), .stat = GrowingStat::MaxMp,
     .raise = {.base = 4, .spread = 3}, .eaten = N_("ころみんは 魔力のソースカツ丼 を食べた"),
     .raised = N_("ころみんの最大ＭＰが")},
};
inline constexpr int kDishCount = sizeof kDishes / sizeof kDishes[0];
