// Whole-file writes through symbolic links: the file the link points to is
// replaced and the link stays a link, also with the previous file kept.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/data/AtomicFile.h"

namespace lingka::test {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFileTest, AWriteThroughALinkReplacesTheFileItPointsTo) {
    TempFolder folder;
    const fs::path elsewhere = folder.path() / "cloud" / "qmvs.json";
    fs::create_directories(elsewhere.parent_path());
    writeFile(elsewhere, "old");
    const fs::path link = folder.path() / "qmvs.json";
    fs::create_symlink(fs::relative(elsewhere, folder.path()), link);

    writeFileAtomically(link, "new", folder.path() / "qmvs.json.bak");

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(elsewhere), "new");
    EXPECT_EQ(readFile(link), "new");
    EXPECT_EQ(readFile(folder.path() / "qmvs.json.bak"), "old");
    EXPECT_FALSE(fs::exists(folder.path() / "qmvs.json.tmp"));
    EXPECT_FALSE(fs::exists(elsewhere.parent_path() / "qmvs.json.tmp"));
}

TEST(AtomicFileTest, AChainOfLinksAndADanglingLinkAreFollowed) {
    TempFolder folder;
    const fs::path file = folder.path() / "real.json";
    fs::create_symlink(file, folder.path() / "b");
    fs::create_symlink(folder.path() / "b", folder.path() / "a");

    writeFileAtomically(folder.path() / "a", "first");  // the link dangles until now
    writeFileAtomically(folder.path() / "a", "second");

    EXPECT_TRUE(fs::is_symlink(folder.path() / "a"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "b"));
    EXPECT_EQ(readFile(file), "second");
}

}  // namespace
}  // namespace lingka::test
