// The list-key table: every position has its own key and letter, and the
// lookups both ways agree with each other.
#include <gtest/gtest.h>

#include <set>

#include "core/list_keys.h"

namespace {

TEST(ListKeys, LookupsBothWaysAgreeAndNothingElseIsAListKey) {
    std::set<int> keys;
    std::set<char> letters;
    for (int p = 0; p < kListKeyCount; ++p) {
        keys.insert(ListKeyAt(p));
        letters.insert(ListLetterAt(p));
        EXPECT_EQ(ListPositionOfKey(ListKeyAt(p)), p);
        EXPECT_EQ(ListPositionOfLetter(ListLetterAt(p)), p);
        EXPECT_EQ(ListLabelAt(p) - 'A', ListLetterAt(p) - 'a') << p;
    }
    EXPECT_EQ(keys.size(), 12u);
    EXPECT_EQ(letters.size(), 12u);
    for (int key : {int{kKeySpace}, int{kKeyUp}, int{kKeyEsc}, int{kKeyLShift}, 0})
        EXPECT_EQ(ListPositionOfKey(key), -1) << key;
    for (char letter : {'0', 'Z', 'e', '\0'}) EXPECT_EQ(ListPositionOfLetter(letter), -1) << letter;
}

}  // namespace
