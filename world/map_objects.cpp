// The 109 map objects (people, chests, doors, the witch, two sea spots):
// their start places and pictures, and the neighbour queries of the field.
#include "world/map_catalogue.h"
#include "world/world.h"

using enum ObjectPicture;

const ObjectPlace kObjectPlaces[kObjectCount] = {
    // map  x   y   picture           index: role
    {21, 24, 24, kWoman},        //   0 mother
    {21, 29, 23, kGirl},         //   1 sister
    {21, 25, 10, kOldMan},       //   2 village chief
    {21, 11, 9, kMerchant},      //   3 weapon and armour shop
    {21, 17, 9, kMerchant},      //   4 item shop
    {21, 15, 20, kMerchant},     //   5 inn
    {21, 9, 18, kWoman},         //   6
    {21, 13, 14, kMan},          //   7
    {21, 20, 17, kMan},          //   8
    {21, 17, 26, kGirl},         //   9
    {22, 15, 13, kKing},         //  10 king
    {22, 13, 19, kWoman},        //  11 ladies 11..14
    {22, 21, 18, kWoman},        //  12
    {22, 15, 21, kWoman},        //  13
    {22, 20, 23, kWoman},        //  14
    {22, 14, 16, kSoldier},      //  15
    {22, 17, 16, kSoldier},      //  16
    {22, 11, 29, kMerchant},     //  17 weapon shop
    {22, 11, 33, kMerchant},     //  18 armour shop
    {22, 10, 36, kMerchant},     //  19 item shop
    {22, 12, 35, kMerchant},     //  20 buy-back
    {22, 19, 30, kMerchant},     //  21 inn
    {22, 20, 33, kMerchant},     //  22 storage
    {22, 21, 36, kMerchant},     //  23 food shop
    {22, 16, 34, kMan},          //  24
    {22, 14, 27, kOldMan},       //  25
    {23, 19, 8, kSoldier},       //  26
    {23, 17, 11, kSoldier},      //  27
    {23, 16, 14, kMan},          //  28
    {23, 22, 15, kMan},          //  29 thief
    {24, 36, 10, kKing},         //  30 coin king
    {24, 22, 14, kMerchant},     //  31 weapon and armour shop
    {24, 9, 15, kMerchant},      //  32 item shop
    {24, 21, 10, kMerchant},     //  33 buy-back
    {24, 14, 10, kMerchant},     //  34 inn
    {24, 29, 17, kWoman},        //  35
    {24, 13, 19, kMan},          //  36
    {24, 19, 22, kGirl},         //  37
    {24, 30, 25, kSoldier},      //  38
    {25, 13, 19, kMerchant},     //  39 inn
    {25, 18, 13, kMerchant},     //  40 rare item shop
    {25, 14, 13, kMerchant},     //  41 buy-back
    {25, 20, 10, kGirl},         //  42
    {25, 29, 13, kWoman},        //  43
    {25, 34, 21, kMan},          //  44
    {25, 23, 23, kOldMan},       //  45 singing test
    {20, 19, 10, kWitch},        //  46 witch
    {10, 24, 16, kOldMan},       //  47 god
    {0, 41, 27, kWater},         //  48 the cape
    {0, 84, 16, kWater},         //  49 hidden spot
    {21, 28, 10, kClosedChest},  //  50 chests 50..99
    {21, 29, 10, kClosedChest},  //  51
    {21, 24, 28, kClosedChest},  //  52
    {21, 24, 29, kClosedChest},  //  53
    {21, 24, 30, kClosedChest},  //  54
    {22, 10, 23, kClosedChest},  //  55
    {22, 11, 23, kClosedChest},  //  56
    {22, 10, 24, kClosedChest},  //  57
    {22, 11, 24, kClosedChest},  //  58
    {23, 9, 9, kClosedChest},    //  59
    {23, 10, 9, kClosedChest},   //  60
    {1, 49, 38, kClosedChest},   //  61
    {1, 43, 29, kClosedChest},   //  62
    {1, 36, 37, kClosedChest},   //  63
    {1, 37, 37, kClosedChest},   //  64 thief's key
    {1, 38, 37, kClosedChest},   //  65
    {1, 11, 15, kClosedChest},   //  66
    {2, 14, 34, kClosedChest},   //  67
    {2, 32, 17, kClosedChest},   //  68
    {2, 39, 38, kClosedChest},   //  69
    {2, 9, 8, kClosedChest},     //  70
    {3, 10, 17, kClosedChest},   //  71
    {5, 10, 24, kClosedChest},   //  72
    {6, 23, 12, kClosedChest},   //  73
    {6, 16, 9, kClosedChest},    //  74
    {8, 23, 19, kClosedChest},   //  75
    {8, 26, 19, kClosedChest},   //  76
    {10, 9, 16, kClosedChest},   //  77
    {10, 12, 19, kClosedChest},  //  78
    {10, 26, 17, kClosedChest},  //  79
    {11, 8, 8, kClosedChest},    //  80
    {11, 10, 35, kClosedChest},  //  81
    {12, 8, 8, kClosedChest},    //  82
    {12, 13, 15, kClosedChest},  //  83
    {12, 38, 35, kClosedChest},  //  84
    {13, 9, 34, kClosedChest},   //  85
    {13, 17, 10, kClosedChest},  //  86
    {25, 39, 8, kClosedChest},   //  87 magic key
    {14, 15, 10, kClosedChest},  //  88
    {14, 16, 10, kClosedChest},  //  89
    {15, 21, 21, kClosedChest},  //  90
    {15, 18, 21, kClosedChest},  //  91
    {16, 11, 12, kClosedChest},  //  92 ゴイサ key
    {16, 16, 8, kClosedChest},   //  93
    {17, 11, 13, kClosedChest},  //  94
    {23, 9, 10, kClosedChest},   //  95
    {23, 10, 10, kClosedChest},  //  96
    {10, 9, 19, kClosedChest},   //  97
    {10, 12, 16, kClosedChest},  //  98
    {2, 38, 7, kClosedChest},    //  99
    {21, 22, 29, kDoor1},        // 100 doors 100..108
    {22, 10, 21, kDoor1},        // 101
    {23, 9, 12, kDoor2},         // 102
    {10, 10, 14, kDoor1},        // 103
    {14, 13, 10, kDoor2},        // 104
    {14, 25, 11, kDoor2},        // 105
    {15, 17, 19, kDoor2},        // 106
    {16, 16, 10, kSpecialDoor},  // 107
    {17, 24, 15, kSpecialDoor},  // 108
};

int ObjectPictureHandle(ObjectPicture picture) {
    const MediaHandles& m = g.media;
    switch (picture) {
        case kKing: return m.king;
        case kMerchant: return m.merchant;
        case kMan: return m.man;
        case kWoman: return m.woman;
        case kOldMan: return m.oldMan;
        case kGirl: return m.girl;
        case kSoldier: return m.soldier;
        case kWitch: return m.witch;
        case kWater: return m.tileImages[17];  // invisible on the sea
        case kClosedChest: return m.closedChest;
        case kDoor1: return m.door1;
        case kDoor2: return m.door2;
        case kSpecialDoor: return m.specialDoor;
    }
    return -1;
}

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
    switch (direction) {
        case 'u': --*y; return true;
        case 'd': ++*y; return true;
        case 'l': --*x; return true;
        case 'r': ++*x; return true;
        default: return false;
    }
}

bool StandsAt(const MapObject& o, int x, int y) { return o.map == g.currentMap && o.x == x && o.y == y; }

}  // namespace

int ObjectAt(char direction) {
    int x, y;
    if (!Neighbour(direction, &x, &y)) return 0;
    for (const MapObject& o : g.objects)
        if (StandsAt(o, x, y)) return 2;
    return 0;
}

bool ObjectStandsAt(int k, char direction) {
    int x, y;
    return Neighbour(direction, &x, &y) && StandsAt(g.objects[k], x, y);
}
