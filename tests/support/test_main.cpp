// Test entry: the headless media kit, started once per test process.
#include <gtest/gtest.h>

#include "media/media.h"
#include "media/media_dev.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    UseHeadlessBackend();
    SetDataDir(PORPOR_DATA_DIR);
    if (InitMediaLibrary() != 0) return 1;
    int rc = RUN_ALL_TESTS();
    EndMediaLibrary();
    return rc;
}
