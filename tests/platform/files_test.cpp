// Atomic replacement, temporary files, the single-instance lock and plug-in loading.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomicfile.h"
#include "platform/dynamiclibrary.h"
#include "platform/instancelock.h"
#include "platform/tempfile.h"
#include "support/tempdir.h"

namespace kadrex::platform {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(AtomicFile, ReplacesOnlyOnCommit) {
    TempDir dir;
    const fs::path target = dir / "Country1.sav";
    WriteFile(target, "old");
    ::chmod(target.c_str(), 0640);

    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(target));
        EXPECT_TRUE(file.Write("half"));
        // Dropped without Commit: an interrupted save.
    }
    EXPECT_EQ(ReadFile(target), "old");

    CAtomicFile file;
    ASSERT_TRUE(file.Open(target));
    EXPECT_TRUE(file.Write("new "));
    EXPECT_TRUE(file.Write("content"));
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile(target), "new content");

    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";

    // No temporary files are left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, FailsCleanlyWhereItCannotWrite) {
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir / "missing-folder/x.sav", "x"));
    if (::geteuid() != 0) {  // root writes everywhere
        fs::create_directories(dir / "locked");
        fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(WriteFileAtomically(dir / "locked/x.sav", "x"));
    }
    CAtomicFile never;
    EXPECT_FALSE(never.Write("x"));
    EXPECT_FALSE(never.Commit());
}

TEST(TempFile, IsRemovedWithItsObject) {
    fs::path path;
    {
        CTempFile temp;
        ASSERT_TRUE(temp.Create());
        path = temp.Path();
        EXPECT_TRUE(fs::exists(path));
        CTempFile moved = std::move(temp);
        EXPECT_EQ(moved.Path(), path);
    }
    EXPECT_FALSE(fs::exists(path));

    const fs::path folder = MakeTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    fs::remove(folder);
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    CInstanceLock first;
    CInstanceLock second;
    EXPECT_TRUE(first.AcquireIn(dir.Path(), "ZMT EDITOR MUTEX"));
    EXPECT_FALSE(second.AcquireIn(dir.Path(), "ZMT EDITOR MUTEX"));
    EXPECT_TRUE(second.AcquireIn(dir.Path(), "another name"));
    first.Release();
    EXPECT_TRUE(second.AcquireIn(dir.Path(), "ZMT EDITOR MUTEX"));
}

TEST(InstanceLock, AMissingLockFolderDoesNotStopTheProgram) {
    CInstanceLock lock;
    EXPECT_TRUE(lock.AcquireIn("/nonexistent/kadrex/folder", "x"));
}

TEST(DynamicLibrary, LoadsASystemLibraryAndReportsFailures) {
    CDynamicLibrary library;
    EXPECT_FALSE(library.Open("/nonexistent/Renderer.so"));
    EXPECT_FALSE(library.Error().empty());
    EXPECT_EQ(library.Symbol("GetPlugin"), nullptr);

    ASSERT_TRUE(library.Open("libm.so.6")) << library.Error();
    EXPECT_NE(library.Symbol("cos"), nullptr);
    EXPECT_EQ(library.Symbol("GetPlugin"), nullptr);
}

}  // namespace
}  // namespace kadrex::platform
