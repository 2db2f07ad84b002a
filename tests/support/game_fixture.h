// The fixture every game test starts from: the whole state reset, the
// pictures and sounds loaded afresh, a new game set up, a fixed seed.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>

#include "core/random.h"
#include "core/state.h"
#include "lang/lang.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "save/save.h"
#include "shell/shell.h"

// A fresh process state: what start-up leaves before the first frame.
inline void FreshGame(uint32_t seed = 1) {
    SetLanguage(Language::kJapanese);  // a test in English leaves no trace
    ResetGame(seed);
}

// Holds exactly these keys (DirectInput codes) from the next frame on.
inline void HoldKeys(std::initializer_list<int> keys) {
    uint8_t k[256] = {};
    for (int key : keys) k[key] = 1;
    SetScriptedKeys(k);
}

// Runs n frames of the real loop.
inline void RunFrames(int n) {
    for (int i = 0; i < n; ++i) RunFrame();
}

// Compares a Shift-JIS game text with a literal (also compiled to Shift-JIS).
inline std::string Line(int k) { return std::string(g.messageLines[k]); }

// Every test saves into a folder of its own, so no test sees another's save.
class GameTest : public ::testing::Test {
protected:
    std::string saveRoot;
    void SetUp() override {
        // In memory where the system offers it: a test saves hundreds of
        // times, and the same save code waits for no disk there.
        char shm[] = "/dev/shm/porpor-test-XXXXXX";
        char tmp[] = "/tmp/porpor-test-XXXXXX";
        const char* made = mkdtemp(shm);
        if (!made) made = mkdtemp(tmp);
        saveRoot = made ? made : ::testing::TempDir();
        SetSaveDir((saveRoot + "/YAYO").c_str());
        FreshGame();
        HoldKeys({});
    }
    void TearDown() override {
        HoldKeys({});
        if (saveRoot.find("/porpor-test-") != std::string::npos) {
            std::error_code ignored;
            std::filesystem::remove_all(saveRoot, ignored);
        }
    }
};
