// The 109 map objects (people, chests, doors, the witch, two sea spots):
// their start places and pictures, and the neighbour queries of the field.
#include "world/map_catalogue.h"
#include "world/tiles.h"
#include "world/world.h"

using Pic = ObjectPicture;

// A row's position is the object's number: FillMapObjects copies row i into g.objects[i], and
// other code picks objects by index, as the link rules do with kWitch. Inserting or reordering
// rows therefore renumbers every object after the change. Rows that stop at the picture take the
// default name and role. The cells match the columns and rows of the map text: door 107 at (16,
// 10) of map 16 fills the one ';' gap in the wall there, so the object blocks the way, not the
// tile.
const ObjectPlace kObjectPlaces[kObjectCount] = {
    // map  x   y   picture           name, role             index: role
    {21, 24, 24, Pic::kWoman, N_("お母さん")},        //   0 mother
    {21, 29, 23, Pic::kGirl, N_("妹")},         //   1 sister
    {21, 25, 10, Pic::kOldMan, N_("村長")},       //   2 village chief
    {21, 11, 9, Pic::kMerchant, N_("武器と防具の店"), ObjectRole::kShop},      //   3 weapon and armour shop
    {21, 17, 9, Pic::kMerchant, N_("道具屋"), ObjectRole::kShop},      //   4 item shop
    {21, 15, 20, Pic::kMerchant, N_("宿屋"), ObjectRole::kInn},     //   5 inn
    {21, 9, 18, Pic::kWoman},         //   6
    {21, 13, 14, Pic::kMan},          //   7
    {21, 20, 17, Pic::kMan},          //   8
    {21, 17, 26, Pic::kGirl},         //   9
    {22, 15, 13, Pic::kKing, N_("クイーフ国王")},         //  10 king
    {22, 13, 19, Pic::kWoman},        //  11 ladies 11..14
    {22, 21, 18, Pic::kWoman},        //  12
    {22, 15, 21, Pic::kWoman},        //  13
    {22, 20, 23, Pic::kWoman},        //  14
    {22, 14, 16, Pic::kSoldier},      //  15
    {22, 17, 16, Pic::kSoldier},      //  16
    {22, 11, 29, Pic::kMerchant, N_("武器屋"), ObjectRole::kShop},     //  17 weapon shop
    {22, 11, 33, Pic::kMerchant, N_("防具屋"), ObjectRole::kShop},     //  18 armour shop
    {22, 10, 36, Pic::kMerchant, N_("道具屋"), ObjectRole::kShop},     //  19 item shop
    {22, 12, 35, Pic::kMerchant, N_("買取屋"), ObjectRole::kShop},     //  20 buy-back
    {22, 19, 30, Pic::kMerchant, N_("宿屋"), ObjectRole::kInn},     //  21 inn
    {22, 20, 33, Pic::kMerchant, N_("預かり屋"), ObjectRole::kShop},     //  22 storage
    {22, 21, 36, Pic::kMerchant, N_("ソースカツ丼屋"), ObjectRole::kShop},     //  23 food shop
    {22, 16, 34, Pic::kMan},          //  24
    {22, 14, 27, Pic::kOldMan},       //  25
    {23, 19, 8, Pic::kSoldier},       //  26
    {23, 17, 11, Pic::kSoldier},      //  27
    {23, 16, 14, Pic::kMan},          //  28
    {23, 22, 15, Pic::kMan, N_("盗賊ゴンザ")},          //  29 thief
    {24, 36, 10, Pic::kKing, N_("コイン王")},         //  30 coin king
    {24, 22, 14, Pic::kMerchant, N_("武器と防具の店"), ObjectRole::kShop},     //  31 weapon and armour shop
    {24, 9, 15, Pic::kMerchant, N_("道具屋"), ObjectRole::kShop},      //  32 item shop
    {24, 21, 10, Pic::kMerchant, N_("買取屋"), ObjectRole::kShop},     //  33 buy-back
    {24, 14, 10, Pic::kMerchant, N_("宿屋"), ObjectRole::kInn},     //  34 inn
    {24, 29, 17, Pic::kWoman},        //  35
    {24, 13, 19, Pic::kMan},          //  36
    {24, 19, 22, Pic::kGirl},         //  37
    {24, 30, 25, Pic::kSoldier},      //  38
    {25, 13, 19, Pic::kMerchant, N_("宿屋"), ObjectRole::kInn},     //  39 inn
    {25, 18, 13, Pic::kMerchant, N_("珍しい道具屋"), ObjectRole::kShop},     //  40 rare item shop
    {25, 14, 13, Pic::kMerchant, N_("買取屋"), ObjectRole::kShop},     //  41 buy-back
    {25, 20, 10, Pic::kGirl},         //  42
    {25, 29, 13, Pic::kWoman},        //  43
    {25, 34, 21, Pic::kMan},          //  44
    {25, 23, 23, Pic::kOldMan},       //  45 singing test
    {20, 19, 10, Pic::kWitch, N_("魔女へケティ")},        //  46 witch
    {10, 24, 16, Pic::kOldMan, N_("神様")},       //  47 god
    {0, 41, 27, Pic::kWater, N_("ボウジントウ岬"), ObjectRole::kSpot},         //  48 the cape
    {0, 84, 16, Pic::kWater},         //  49 hidden spot
    {21, 28, 10, Pic::kClosedChest},  //  50 chests 50..99
    {21, 29, 10, Pic::kClosedChest},  //  51
    {21, 24, 28, Pic::kClosedChest},  //  52
    {21, 24, 29, Pic::kClosedChest},  //  53
    {21, 24, 30, Pic::kClosedChest},  //  54
    {22, 10, 23, Pic::kClosedChest},  //  55
    {22, 11, 23, Pic::kClosedChest},  //  56
    {22, 10, 24, Pic::kClosedChest},  //  57
    {22, 11, 24, Pic::kClosedChest},  //  58
    {23, 9, 9, Pic::kClosedChest},    //  59
    {23, 10, 9, Pic::kClosedChest},   //  60
    {1, 49, 38, Pic::kClosedChest},   //  61
    {1, 43, 29, Pic::kClosedChest},   //  62
    {1, 36, 37, Pic::kClosedChest},   //  63
    {1, 37, 37, Pic::kClosedChest},   //  64 thief's key
    {1, 38, 37, Pic::kClosedChest},   //  65
    {1, 11, 15, Pic::kClosedChest},   //  66
    {2, 14, 34, Pic::kClosedChest},   //  67
    {2, 32, 17, Pic::kClosedChest},   //  68
    {2, 39, 38, Pic::kClosedChest},   //  69
    {2, 9, 8, Pic::kClosedChest},     //  70
    {3, 10, 17, Pic::kClosedChest},   //  71
    {5, 10, 24, Pic::kClosedChest},   //  72
    {6, 23, 12, Pic::kClosedChest},   //  73
    {6, 16, 9, Pic::kClosedChest},    //  74
    {8, 23, 19, Pic::kClosedChest},   //  75
    {8, 26, 19, Pic::kClosedChest},   //  76
    {10, 9, 16, Pic::kClosedChest},   //  77
    {10, 12, 19, Pic::kClosedChest},  //  78
    {10, 26, 17, Pic::kClosedChest},  //  79
    {11, 8, 8, Pic::kClosedChest},    //  80
    {11, 10, 35, Pic::kClosedChest},  //  81
    {12, 8, 8, Pic::kClosedChest},    //  82
    {12, 13, 15, Pic::kClosedChest},  //  83
    {12, 38, 35, Pic::kClosedChest},  //  84
    {13, 9, 34, Pic::kClosedChest},   //  85
    {13, 17, 10, Pic::kClosedChest},  //  86
    {25, 39, 8, Pic::kClosedChest},   //  87 magic key
    {14, 15, 10, Pic::kClosedChest},  //  88
    {14, 16, 10, Pic::kClosedChest},  //  89
    {15, 21, 21, Pic::kClosedChest},  //  90
    {15, 18, 21, Pic::kClosedChest},  //  91
    {16, 11, 12, Pic::kClosedChest},  //  92 ゴイサ key
    {16, 16, 8, Pic::kClosedChest},   //  93
    {17, 11, 13, Pic::kClosedChest},  //  94
    {23, 9, 10, Pic::kClosedChest},   //  95
    {23, 10, 10, Pic::kClosedChest},  //  96
    {10, 9, 19, Pic::kClosedChest},   //  97
    {10, 12, 16, Pic::kClosedChest},  //  98
    {2, 38, 7, Pic::kClosedChest},    //  99
    {21, 22, 29, Pic::kDoor1},        // 100 doors 100..108
    {22, 10, 21, Pic::kDoor1},        // 101
    {23, 9, 12, Pic::kDoor2},         // 102
    {10, 10, 14, Pic::kDoor1},        // 103
    {14, 13, 10, Pic::kDoor2},        // 104
    {14, 25, 11, Pic::kDoor2},        // 105
    {15, 17, 19, Pic::kDoor2},        // 106
    {16, 16, 10, Pic::kSpecialDoor},  // 107
    {17, 24, 15, Pic::kSpecialDoor},  // 108
};

// Returns the handle that g.media holds at the moment of the call. FillMapObjects stores the
// result in the object, so a handle that changes later does not reach objects already filled.
int ObjectPictureHandle(ObjectPicture picture) {
    const MediaHandles& m = g.media;
    switch (picture) {
        case Pic::kKing: return m.king;
        case Pic::kMerchant: return m.merchant;
        case Pic::kMan: return m.man;
        case Pic::kWoman: return m.woman;
        case Pic::kOldMan: return m.oldMan;
        case Pic::kGirl: return m.girl;
        case Pic::kSoldier: return m.soldier;
        case Pic::kWitch: return m.witch;
        case Pic::kWater: return m.tileImages[kTileWater];  // invisible on the sea
        case Pic::kClosedChest: return m.closedChest;
        case Pic::kDoor1: return m.door1;
        case Pic::kDoor2: return m.door2;
        case Pic::kSpecialDoor: return m.specialDoor;
    }
    // Reached only by a value that none of the cases lists. With no default case, compilers that
    // check enum switches can warn when a new picture is left out.
    return -1;
}

// Puts each object back to its start row, undoing any later change of map, cell or image: a witch
// moved to another map returns to map 20, cell (19, 10). The eventState of each object is left as
// it was. The picture handles must already be loaded, because they are copied here.
void FillMapObjects() {
    for (int i = 0; i < kObjectCount; ++i) {
        const ObjectPlace& p = kObjectPlaces[i];
        g.objects[i].map = p.map;
        g.objects[i].x = p.x;
        g.objects[i].y = p.y;
        g.objects[i].image = ObjectPictureHandle(p.picture);
    }
}

namespace {

// The heroine's neighbour cell in a direction; false for an unknown letter.
bool Neighbour(char direction, int* x, int* y) {
    *x = g.heroineX;
    *y = g.heroineY;
    // Both outputs already hold the heroine's own cell, so each case moves one axis by one; y
    // grows to the south. After an unknown letter they still hold her own cell, so callers must
    // heed the false result.
    switch (direction) {
        case 'u': --*y; return true;
        case 'd': ++*y; return true;
        case 'l': --*x; return true;
        case 'r': ++*x; return true;
        default: return false;
    }
}

// All maps share one object array, so the cell alone is not enough: chests 80 and 82 both start at
// (8, 8), on maps 11 and 12.
bool StandsAt(const MapObject& o, int x, int y) { return o.map == g.currentMap && o.x == x && o.y == y; }

// Picture, role and eventState play no part here. An object stops occupying a cell only when its
// map or its coordinates change.
bool ObjectOnCell(int x, int y) {
    for (const MapObject& o : g.objects)
        if (StandsAt(o, x, y)) return true;
    return false;
}

// Must hold before the buffer is indexed. The index is y * kMapBufferSide + x, so x = -1 in row 5
// would quietly read the last cell of row 4.
bool InBuffer(int x, int y) { return x >= 0 && x < kMapBufferSide && y >= 0 && y < kMapBufferSide; }

}  // namespace

StepBlock StepInto(int x, int y) {
    // The bounds test comes first so that the index is valid. The tile is judged before the
    // objects, so an object on an unwalkable tile, such as a spot on water, is reported as kTile
    // and not as kObject.
    if (!InBuffer(x, y) || !TileOf(g.mapBuffer[y * kMapBufferSide + x]).walkable) return StepBlock::kTile;
    return ObjectOnCell(x, y) ? StepBlock::kObject : StepBlock::kNone;
}

// Looks only at the tile's link flag, not at the rules or at objects in the way. The black filler
// of map 16 gives true, yet no rule covers it, so FollowMapLink finds no match and does nothing.
bool CellIsLink(int x, int y) { return InBuffer(x, y) && TileOf(g.mapBuffer[y * kMapBufferSide + x]).link; }

// The neighbour cell is only compared with object positions and never indexes the buffer, so it
// needs no bounds test. With the start places, a heroine at (24, 25) on map 21 facing 'u' looks at
// (24, 24), finds object 0 and gets 2.
int ObjectAt(char direction) {
    int x, y;
    if (!Neighbour(direction, &x, &y)) return 0;
    return ObjectOnCell(x, y) ? 2 : 0;
}

// k indexes g.objects directly, so it must be a valid object number. The && stops at an unknown
// direction, which would otherwise test the heroine's own cell.
bool ObjectStandsAt(int k, char direction) {
    int x, y;
    return Neighbour(direction, &x, &y) && StandsAt(g.objects[k], x, y);
}
