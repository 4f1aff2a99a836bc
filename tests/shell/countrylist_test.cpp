// Checks the shipped country list (data/database/countries.sav): the file every new world is
// created from. A small local reader splits it into its six-line country entries.

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/cp1252.h"

namespace kadrex {
namespace {

// 206 countries of six lines each make 1236 lines, the exact count the first test expects.
constexpr int kCountryCount = 206;
constexpr int kLinesPerCountry = 6;
// Checked per line with the CR LF already removed.
constexpr size_t kMaxLineLength = 999;  // the reader's line limit
// Both the names line and the codes line must split into exactly this many comma-separated fields.
constexpr int kLanguageCount = 5;       // database languages 0..4
constexpr int kMaxNamesPerLine = 9;
constexpr int kContinentEurope = 0;
constexpr int kLastContinent = 5;
constexpr int kLastLanguage = 62;  // name-pool groups the master build fills from the name lists
constexpr int kLastHighBits = 31;  // (N4 x 8) OR continent must fit in one byte

// One country as read from its six lines; a number line that is not a plain decimal leaves its
// field at -1, which then fails the range checks.
struct CountryEntry {
    std::vector<std::string> names;  // German first, then English, French, Spanish, Italian
    std::vector<std::string> codes;
    int continent = -1;
    int firstLanguage = -1;
    int secondLanguage = -1;
    int highBits = -1;
};

// Splits at every comma without trimming or quoting: "a,,b" gives "a", "", "b", and an empty line
// or a trailing comma yields an empty part, so empty names are reported by the checks.
std::vector<std::string> SplitComma(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        // When no comma is left, comma is npos and comma - start is huge, so substr takes the rest
        // of the line.
        parts.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// Accepts only a line that is wholly a decimal int: "12" gives 12, while "12 ", "+3" or "1.5" give
// nullopt because from_chars stops before the line's end.
std::optional<int> ParseNumber(const std::string& line) {
    int value = 0;
    const char* end = line.data() + line.size();
    const auto [ptr, ec] = std::from_chars(line.data(), end, value);
    if (ec != std::errc() || ptr != end || line.empty()) {
        return std::nullopt;
    }
    return value;
}

// True when every byte is a printable Windows-1252 character: no control codes and none of the
// five codes the code page leaves undefined.
bool IsPrintableCp1252(std::string_view line) {
    for (const char c : line) {
        const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(c));
        // Every defined Windows-1252 byte in 0x80..0x9F maps to a code point above 0xFF, so a
        // result inside that range counts as one of the undefined codes.
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) {
            return false;
        }
    }
    return true;
}

class CountryList : public testing::Test {
protected:
    // Reads the file once for the whole suite, and every test shares the static bytes_, lines_ and
    // countries_; a missing file leaves bytes_ empty, which the first test reports.
    static void SetUpTestSuite() {
        std::ifstream in(std::string(KADREX_SOURCE_DATA_DIR) + "/database/countries.sav",
                         std::ios::binary);
        bytes_ = std::string(std::istreambuf_iterator<char>(in), {});
        // Lines end in CR LF; a lone CR or LF is kept inside a line so that the checks catch it.
        lines_.clear();
        size_t start = 0;
        while (start < bytes_.size()) {
            const size_t end = bytes_.find("\r\n", start);
            // A final line without CR LF is still kept, so it is counted in the lines and the
            // last-two-bytes check catches it.
            if (end == std::string::npos) {
                lines_.push_back(bytes_.substr(start));
                break;
            }
            lines_.push_back(bytes_.substr(start, end - start));
            start = end + 2;
        }
        // Both vectors are cleared first so that a repeated run of the suite does not append to
        // the previous run's statics.
        countries_.clear();
        // Only complete groups of six become entries; a trailing partial group is dropped and
        // shows up only in the line count.
        for (size_t i = 0; i + kLinesPerCountry <= lines_.size(); i += kLinesPerCountry) {
            CountryEntry entry;
            entry.names = SplitComma(lines_[i]);
            entry.codes = SplitComma(lines_[i + 1]);
            entry.continent = ParseNumber(lines_[i + 2]).value_or(-1);
            entry.firstLanguage = ParseNumber(lines_[i + 3]).value_or(-1);
            entry.secondLanguage = ParseNumber(lines_[i + 4]).value_or(-1);
            entry.highBits = ParseNumber(lines_[i + 5]).value_or(-1);
            countries_.push_back(entry);
        }
    }

    // Country n, counted from 1 as the world numbers them.
    static const CountryEntry& Country(int n) { return countries_.at(static_cast<size_t>(n - 1)); }

    static inline std::string bytes_;
    static inline std::vector<std::string> lines_;
    static inline std::vector<CountryEntry> countries_;
};

TEST_F(CountryList, HoldsSixCrLfLinesForEachOf206Countries) {
    ASSERT_FALSE(bytes_.empty()) << "country list missing";
    // The file must end in CR LF, so the last country's sixth line is terminated like all the
    // others.
    EXPECT_EQ(bytes_.substr(bytes_.size() - 2), "\r\n");
    EXPECT_EQ(lines_.size(), size_t{kCountryCount * kLinesPerCountry});
    EXPECT_EQ(countries_.size(), size_t{kCountryCount});
    for (size_t i = 0; i < lines_.size(); ++i) {
        EXPECT_LE(lines_[i].size(), kMaxLineLength) << "line " << i + 1;
        EXPECT_TRUE(IsPrintableCp1252(lines_[i])) << "line " << i + 1;
    }
}

TEST_F(CountryList, PinsGermanyAndSpainToTheirNumbers) {
    ASSERT_EQ(countries_.size(), size_t{kCountryCount});
    struct Case {
        int number;
        std::string names;  // Windows-1252
        std::string code;
    };
    // The Spanish name is split into two literals so that the hex escape ends after F1; otherwise
    // the following "a" would be read as another hex digit.
    const Case cases[] = {
        {14, "Deutschland,Germany,Allemagne,Alemania,Germania", "GER"},
        {45,
         "Spanien,Spain,Espagne,Espa\xF1"
         "a,Spagna",
         "ESP"},
    };
    for (const Case& c : cases) {
        // Compares the raw names line, commas included, rather than the split parts; for country
        // 14 that is line index (14 - 1) x 6 = 78.
        EXPECT_EQ(lines_[size_t(c.number - 1) * kLinesPerCountry], c.names) << c.number;
        EXPECT_EQ(Country(c.number).codes.at(0), c.code) << c.number;
        EXPECT_EQ(Country(c.number).continent, kContinentEurope) << c.number;
    }
}

TEST_F(CountryList, GivesEveryCountryNamesCodesContinentAndLanguages) {
    ASSERT_EQ(countries_.size(), size_t{kCountryCount});
    int european = 0;
    for (int n = 1; n <= kCountryCount; ++n) {
        const CountryEntry& c = Country(n);
        EXPECT_EQ(c.names.size(), size_t{kLanguageCount}) << n;
        EXPECT_LE(c.names.size(), size_t{kMaxNamesPerLine}) << n;
        for (const std::string& name : c.names) {
            EXPECT_FALSE(name.empty()) << n;
        }
        EXPECT_EQ(c.codes.size(), size_t{kLanguageCount}) << n;
        for (const std::string& code : c.codes) {
            EXPECT_FALSE(code.empty()) << n;
            // Each code has one to three bytes.
            EXPECT_LE(code.size(), 3u) << n;
        }
        EXPECT_GE(c.continent, 0) << n;
        EXPECT_LE(c.continent, kLastContinent) << n;
        EXPECT_GE(c.firstLanguage, 0) << n;
        EXPECT_LE(c.firstLanguage, kLastLanguage) << n;
        EXPECT_GE(c.secondLanguage, 0) << n;
        EXPECT_LE(c.secondLanguage, kLastLanguage) << n;
        EXPECT_GE(c.highBits, 0) << n;
        EXPECT_LE(c.highBits, kLastHighBits) << n;
        european += c.continent == kContinentEurope ? 1 : 0;
    }
    // At least 50 of the 206 entries must have continent 0.
    EXPECT_GE(european, 50);
}

TEST_F(CountryList, NamesAndCodesAreUniqueWithinEachLanguage) {
    ASSERT_EQ(countries_.size(), size_t{kCountryCount});
    // Each language gets its own set, so the same spelling may appear in two languages but not
    // twice within one.
    for (size_t language = 0; language < kLanguageCount; ++language) {
        std::set<std::string> names;
        for (const CountryEntry& c : countries_) {
            // Guards the index for a names line with too few fields; the wrong field count is
            // already reported by the earlier test.
            if (language < c.names.size()) {
                EXPECT_TRUE(names.insert(c.names[language]).second)
                    << Cp1252ToUtf8(c.names[language]) << " in language " << language;
            }
        }
    }
    // Only the first code column must be unique across countries; the other code columns are not
    // checked here.
    std::set<std::string> codes;
    for (const CountryEntry& c : countries_) {
        EXPECT_TRUE(codes.insert(c.codes.at(0)).second) << c.codes.at(0);
    }
}

}  // namespace
}  // namespace kadrex
