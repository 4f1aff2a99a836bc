// Reading a file whole, atomic replacement, temporary files, the single-instance lock and plug-in
// loading.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomicfile.h"
#include "platform/dynamiclibrary.h"
#include "platform/instancelock.h"
#include "platform/tempfile.h"
#include "platform/wholefile.h"
#include "support/refusingdisk.h"
#include "support/tempdir.h"

namespace kadrex::platform {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// ReadWholeFile must give the same answer for all three result types (std::string, the default
// byte vector and FileText). With kAny a file is found whatever its letter case, and with kExact
// it is not. A folder or a missing name gives nullopt, while an empty file gives an empty value
// and not nullopt.
TEST(WholeFile, ReadsEveryByteOfTheFileItFinds) {
    TempDir dir;
    // Bytes of every value over more than one read step, CR LF and NUL included.
    std::string big(3 * 65536 + 7, '\0');
    // The file is 3 * 65536 + 7 = 196615 bytes. The i/251 term shifts the i*7 pattern, so the
    // bytes don't repeat every 256 positions. For example, i = 251 gives (1757 + 1) & 0xFF = 222.
    // At i = 0 the byte is 0, a NUL.
    for (size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    WriteFile(dir / "Country3.sav", big);
    WriteFile(dir / "empty.txt", "");
    // A folder whose name looks like a save file checks that a directory reads as nullopt even
    // when its name matches.
    fs::create_directories(dir / "Folder.sav");

    // Each case pairs an asked name and a match mode with the expected content. A nullopt content
    // means the read must fail.
    struct Case {
        const char* name;
        ENameCase nameCase;
        std::optional<std::string> content;
    };
    const Case cases[] = {
        {"Country3.sav", ENameCase::kExact, big},
        {"Country3.sav", ENameCase::kAny, big},
        {"COUNTRY3.SAV", ENameCase::kAny, big},
        {"COUNTRY3.SAV", ENameCase::kExact, std::nullopt},
        {"empty.txt", ENameCase::kExact, ""},
        {"missing.sav", ENameCase::kAny, std::nullopt},
        {"Folder.sav", ENameCase::kAny, std::nullopt},
        {"folder.sav", ENameCase::kAny, std::nullopt},
    };
    for (const Case& c : cases) {
        // The same name appears in more than one case, so the trace labels which name failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadWholeFile<std::string>(dir / c.name, c.nameCase), c.content);
        // The call without a template argument yields bytes. Turning them back into a string
        // checks that the same bytes came through.
        const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(dir / c.name, c.nameCase);
        ASSERT_EQ(bytes.has_value(), c.content.has_value());
        if (bytes) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.content);
        }
        const std::optional<FileText> text = ReadWholeFile<FileText>(dir / c.name, c.nameCase);
        ASSERT_EQ(text.has_value(), c.content.has_value());
        if (text) {
            EXPECT_EQ(std::string(text->begin(), text->end()), *c.content);
        }
    }
    // An empty path with the default name mode must be reported as not found.
    EXPECT_EQ(ReadWholeFile<std::string>(fs::path()), std::nullopt);
}

// The target keeps "old" through both Writes, and only Commit makes it "new content". The two
// Writes append in order.
TEST(AtomicFile, ReplacesOnlyOnCommit) {
    TempDir dir;
    const fs::path target = dir / "Country1.sav";
    WriteFile(target, "old");
    ::chmod(target.c_str(), 0640);

    {
        // Leaving this scope destroys the object without Commit, and the target must be unchanged
        // afterwards.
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

    // Masking with 0777 keeps only the permission bits. The 0640 mode was set before the first
    // Open, so a replacement that produced a file with a default mode would fail here.
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";

    // No temporary files are left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, FailsCleanlyWhereItCannotWrite) {
    TempDir dir;
    WriteFile(dir / "file", "a file, not a folder");
    // folder.sav has a child folder, so the folder is not empty.
    fs::create_directories(dir / "folder.sav" / "inside");
    // Where the temporary file cannot be made, Open fails; where the rename is refused (a
    // folder in the target's place), Commit fails. Nothing is left behind either way.
    const fs::path targets[] = {dir / "missing-folder/x.sav", dir / "file/x.sav",
                                dir / "folder.sav"};
    // The three targets are: a parent folder that doesn't exist, a parent that is a regular file,
    // and a target that is a non-empty folder.
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(WriteFileAtomically(target, "x"));
    }
    EXPECT_EQ(ReadFile(dir / "file"), "a file, not a folder");
    EXPECT_TRUE(fs::is_directory(dir / "folder.sav" / "inside"));
    // Only "file" and "folder.sav" may remain. A temporary left by a failed Open or Commit would
    // raise the count above 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);

    // An object that was never opened refuses both Write and Commit.
    CAtomicFile never;
    EXPECT_FALSE(never.Write("x"));
    EXPECT_FALSE(never.Commit());
}

TEST(AtomicFile, AWriteTheDiskRefusesDoomsTheFileAndKeepsTheOldOne) {
    TempDir dir;
    const fs::path target = dir / "Country1.sav";
    WriteFile(target, "old");
    bool wrote = false;
    bool rewrote = false;
    bool committed = false;
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(target));
        // The refusal from the support header lasts as long as `full`, so it covers only the calls
        // in this block. Under it, the 11-byte write of "new content" fails.
        test::FullDisk full(4);
        wrote = file.Write("new content");
        // Once doomed, the file takes nothing more, even what would fit.
        rewrote = file.WriteAt(0, std::as_bytes(std::span("n", 1)));
        // Commit must fail after a refused write, so a cut-short temporary never takes the
        // target's place.
        committed = file.Commit();
    }
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(rewrote);
    EXPECT_FALSE(committed);
    EXPECT_EQ(ReadFile(target), "old");
    // Only the target remains, so the doomed temporary was removed when the object was destroyed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// The path moves with the object. The file is gone once both the moved-from and the moved-to
// objects have left the scope.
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

    // Nothing ties the folder from MakeTempFolder to an object, so the test removes it itself.
    const fs::path folder = MakeTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    fs::remove(folder);
}

// Locks are keyed by name within the folder. A second holder is refused the same name but granted
// a different one, and Release frees the name for the next holder.
TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    CInstanceLock first;
    CInstanceLock second;
    EXPECT_TRUE(first.AcquireIn(dir.Path(), "ZMT EDITOR MUTEX"));
    EXPECT_FALSE(second.AcquireIn(dir.Path(), "ZMT EDITOR MUTEX"));
    EXPECT_TRUE(second.AcquireIn(dir.Path(), "another name"));
    first.Release();
    // The object that already holds "another name" can then take the first name too, once it has
    // been released.
    EXPECT_TRUE(second.AcquireIn(dir.Path(), "ZMT EDITOR MUTEX"));
}

// AcquireIn reports success when the lock folder cannot exist, so a bad folder does not block
// start-up.
TEST(InstanceLock, AMissingLockFolderDoesNotStopTheProgram) {
    CInstanceLock lock;
    EXPECT_TRUE(lock.AcquireIn("/nonexistent/kadrex/folder", "x"));
}

// A failed Open leaves a non-empty Error(), and Symbol gives nullptr both when no library is
// loaded and for a name the library lacks.
TEST(DynamicLibrary, LoadsASystemLibraryAndReportsFailures) {
    CDynamicLibrary library;
    EXPECT_FALSE(library.Open("/nonexistent/Renderer.so"));
    EXPECT_FALSE(library.Error().empty());
    EXPECT_EQ(library.Symbol("GetPlugin"), nullptr);

    // "libm.so.6" is a bare library name resolved through the system search path. The error text
    // is printed if it fails.
    ASSERT_TRUE(library.Open("libm.so.6")) << library.Error();
    EXPECT_NE(library.Symbol("cos"), nullptr);
    EXPECT_EQ(library.Symbol("GetPlugin"), nullptr);
}

}  // namespace
}  // namespace kadrex::platform
