#pragma once

#include "common/AppState.h"
#include "support/TestPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

// A program folder of the test's own, holding stand-ins for the shipped player and loader
// ("SWF-PLAYER", "JS-PLAYER", "PHP-LOADER"), and an empty output folder (outDir, with its
// trailing separator). The files the program ships do not matter to the test.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitFolders(program.path() + "/");
        ASSERT_TRUE(writeFile(Folders().SwfFolder + "rovanel.swf", "SWF-PLAYER"));
        ASSERT_TRUE(writeFile(Folders().SwfFolder + "rovanel.js", "JS-PLAYER"));
        ASSERT_TRUE(writeFile(Folders().PhpFolder + "loader.php", "PHP-LOADER"));
        outDir = out.path() + "/";
    }

    QTemporaryDir program;
    QTemporaryDir out;
    QString outDir;
};

} // namespace testsupport
