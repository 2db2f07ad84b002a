// Test entry: the headless media kit, started once per test process.
#include <gtest/gtest.h>
#include <malloc.h>

#include "media/media.h"
#include "media/media_dev.h"

int main(int argc, char** argv) {
    // Every test starts a new game, and a new game loads every picture
    // again. Kept, the freed pictures' memory serves the next load; handed
    // back to the system, each load pays for fresh pages all over again.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    ::testing::InitGoogleTest(&argc, argv);
    UseHeadlessBackend();
    SetDataDir(PORPOR_DATA_DIR);
    if (InitMediaLibrary() != 0) return 1;
    int rc = RUN_ALL_TESTS();
    EndMediaLibrary();
    return rc;
}
