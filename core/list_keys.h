// The twelve list keys: Z X C V B A S D F G Q W pick positions 0 to 11 of
// every list the game shows (items, spells, shop and storage rows, answers).
// One row per position, with lookups both ways (position <-> key, letter).
#pragma once

#include "media/media.h"

constexpr int kListKeyCount = 12;

struct ListKey {
    int key;      // the kit's scan code
    char label;   // as the lists show it ("Z:ホミー")
    char letter;  // the answer letter an event reads in choiceKey
};

inline constexpr ListKey kListKeys[kListKeyCount] = {
    {kKeyZ, 'Z', 'z'}, {kKeyX, 'X', 'x'}, {kKeyC, 'C', 'c'}, {kKeyV, 'V', 'v'},
    {kKeyB, 'B', 'b'}, {kKeyA, 'A', 'a'}, {kKeyS, 'S', 's'}, {kKeyD, 'D', 'd'},
    {kKeyF, 'F', 'f'}, {kKeyG, 'G', 'g'}, {kKeyQ, 'Q', 'q'}, {kKeyW, 'W', 'w'},
};

// The scan code of a list position 0..11.
constexpr int ListKeyAt(int position) { return kListKeys[position].key; }
// The label ('Z') and the answer letter ('z') of a list position 0..11.
constexpr char ListLabelAt(int position) { return kListKeys[position].label; }
constexpr char ListLetterAt(int position) { return kListKeys[position].letter; }

// The list position of a scan code, or -1 when it is not a list key.
constexpr int ListPositionOfKey(int key) {
    for (int p = 0; p < kListKeyCount; ++p)
        if (kListKeys[p].key == key) return p;
    return -1;
}
// The list position of an answer letter ('z'), or -1.
constexpr int ListPositionOfLetter(char letter) {
    for (int p = 0; p < kListKeyCount; ++p)
        if (kListKeys[p].letter == letter) return p;
    return -1;
}
