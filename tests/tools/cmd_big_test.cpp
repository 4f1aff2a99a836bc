// kadrex-tool's "big" and "image" commands, run as the user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/tga.h"
#include "platform/tempfile.h"
#include "support/runprogram.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Each test gets the built tool and a fresh scratch folder that every run works in; the test is
// skipped when the tool is not built.
class KadrexToolBig : public ::testing::Test {
protected:
    void SetUp() override {
        tool_ = test::BuiltProgram("kadrex-tool");
        if (!fs::exists(tool_)) {
            GTEST_SKIP() << "kadrex-tool is not built";
        }
        folder_ = platform::MakeTempFolder("kadrextool");
        // An empty path fails the test here, and TearDown then has nothing to remove.
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
    }

    // Runs the tool in the scratch folder; returns its exit status, its output in out_ and err_.
    int Run(const std::string& arguments) {
        const test::SProgramRun run = test::RunProgram(tool_, arguments, folder_);
        out_ = run.out;
        err_ = run.err;
        return run.exitCode;
    }
    void WriteBytes(const std::string& name, const Bytes& bytes) {
        fs::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadBytes(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        // A missing file reads as no bytes.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    fs::path tool_;
    fs::path folder_;
    std::string out_;
    std::string err_;
};

TEST_F(KadrexToolBig, CreatesListsAndExtractsArchives) {
    // 600 bytes cycling through 0 to 6 pack well, so a packed archive stores fewer than 600.
    Bytes badge(600);
    for (size_t i = 0; i < badge.size(); ++i) {
        badge[i] = static_cast<uint8_t>(i % 7);
    }
    WriteBytes("Badges/c/Badge256/x.tga", badge);
    WriteBytes("notes.txt", Bytes{'o', 'k'});

    for (const std::string options : {"", "--pack", "--pack --pack-whole --big-endian-size"}) {
        SCOPED_TRACE(options);
        ASSERT_EQ(Run("big create " + options + " a.big Badges/c/Badge256/x.tga notes.txt"), 0);
        ASSERT_EQ(Run("big list a.big"), 0);
        std::istringstream lines(out_);
        std::string name;
        size_t stored = 0, unpacked = 0;
        // Only the first listed entry is read: its name, stored size and unpacked size.
        lines >> name >> stored >> unpacked;
        EXPECT_EQ(name, "Badges\\c\\Badge256\\x.tga");
        const bool packed = options.find("--pack") != std::string::npos;
        // The unpacked size is listed as 0 for an entry stored without packing.
        EXPECT_EQ(unpacked, packed ? 600u : 0u);
        EXPECT_EQ(stored < 600, packed);

        // The name is given in other letter cases and still matches, and extraction returns the
        // original bytes even from a packed entry.
        ASSERT_EQ(Run("big extract a.big 'BADGES\\C\\badge256\\X.TGA' out.tga"), 0);
        EXPECT_EQ(ReadBytes("out.tga"), badge);
        ASSERT_EQ(Run("big extract --raw a.big 'Badges\\c\\Badge256\\x.tga' raw.tga"), 0);
        // --raw copies the entry as stored, so its size equals the listed stored size.
        EXPECT_EQ(ReadBytes("raw.tga").size(), stored);
    }
    // Nothing but the inputs and outputs is left behind by a packed archive.
    for (const auto& e : fs::directory_iterator(folder_)) {
        EXPECT_FALSE(e.path().filename().string().starts_with("tmp")) << e.path();
    }
}

TEST_F(KadrexToolBig, AnswersWithExitCodes) {
    WriteBytes("notes.txt", Bytes{'o', 'k'});
    ASSERT_EQ(Run("big create a.big notes.txt"), 0);
    struct Case {
        std::string arguments;
        int status;
    };
    // Help answers 0, wrong usage 2, and inputs that are missing or not of the right kind 1.
    const Case cases[] = {
        {"big --help", 0},
        {"image --help", 0},
        {"big", 2},
        {"big list", 2},
        {"big list a.big extra", 2},
        {"big unpack a.big", 2},
        {"big extract a.big notes.txt", 2},
        {"big create a.big", 2},
        {"big create --bogus b.big notes.txt", 2},
        {"image only.tga", 2},
        {"big list missing.big", 1},
        {"big list notes.txt", 1},
        {"big extract a.big nothing out", 1},
        {"big create b.big missing.txt", 1},
        {"image missing.tga out.bmp", 1},
        {"image notes.txt out.bmp", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), c.status) << c.arguments;
    }
    // None of the failing create runs may leave a partial b.big behind.
    EXPECT_FALSE(fs::exists(folder_ / "b.big"));
    // err_ holds only the last run, the image case given a text file.
    EXPECT_EQ(err_, "kadrex-tool: notes.txt is not a TGA picture that can be decoded\n");
}

TEST_F(KadrexToolBig, ImageWritesTheDecodedBlock) {
    const Bytes tga = {0, 0, 10, 0,  0, 0,    0,  0,  0,  0,    0,  0,  3,
                       0, 2, 0,  24, 0, 0x84, 10, 20, 30, 0x00, 40, 50, 60};
    WriteBytes("in.tga", tga);
    ASSERT_EQ(Run("image in.tga out.bmp"), 0);
    // The expected bytes come from the library's own TgaToDib on the same input; value() throws if
    // it cannot decode them.
    EXPECT_EQ(ReadBytes("out.bmp"), TgaToDib(tga).value());
}

}  // namespace
}  // namespace kadrex
