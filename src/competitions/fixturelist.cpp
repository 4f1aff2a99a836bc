#include "competitions/fixturelist.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

void CDBFixturelist::Resize(int rows, int columns) {
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_) * 2, 0);
}

void CDBFixturelist::Set(int row, int column, uint8_t home, uint8_t away) {
    if (Inside(row, column)) {
        cells_[Offset(row, column)] = home;
        cells_[Offset(row, column) + 1] = away;
    }
}

std::pair<uint8_t, uint8_t> CDBFixturelist::Get(int row, int column) const {
    if (!Inside(row, column)) {
        return {0, 0};
    }
    return {cells_[Offset(row, column)], cells_[Offset(row, column) + 1]};
}

void CDBFixturelist::ClearRow(int row) {
    if (row >= 0 && row < rows_) {
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(Offset(row, 0)),
                    static_cast<size_t>(columns_) * 2, uint8_t{0});
    }
}

void CDBFixturelist::Clear() {
    std::fill(cells_.begin(), cells_.end(), uint8_t{0});
}

bool CDBFixturelist::WriteText(CKLFile& file) const {
    bool ok = file.WriteBegin("FIXTURE");
    std::string line;
    for (int row = 0; row < rows_; ++row) {
        line.clear();
        for (int column = 0; column < columns_; ++column) {
            const auto [home, away] = Get(row, column);
            if (column > 0) {
                line += ',';
            }
            line += std::to_string(home);
            line += ',';
            line += std::to_string(away);
        }
        ok &= file.WriteString(line);
    }
    ok &= file.WriteEnd("FIXTURE");
    return ok;
}

namespace {

// The numbers of a fixture line, each taken up to the next ",".
class CNumberCursor {
public:
    explicit CNumberCursor(std::string_view line) : line_(line) {}
    std::optional<int32_t> Next() {
        if (pos_ >= line_.size()) {
            return std::nullopt;
        }
        const size_t comma = line_.find(',', pos_);
        const std::string_view item = line_.substr(
            pos_, comma == std::string_view::npos ? std::string_view::npos : comma - pos_);
        pos_ = comma == std::string_view::npos ? line_.size() : comma + 1;
        return CKLFile::ToInt(item);
    }

private:
    std::string_view line_;
    size_t pos_ = 0;
};

}  // namespace

bool CDBFixturelist::ReadText(CKLFile& file, int rows, int pairs) {
    if (!file.SeekBegin("FIXTURE")) {
        return false;
    }
    for (int row = 0; row < rows; ++row) {
        std::string_view line;
        if (!file.ReadLine(line)) {
            break;
        }
        CNumberCursor numbers(line);
        for (int pair = 0; pair < pairs; ++pair) {
            const auto home = numbers.Next();
            const auto away = numbers.Next();
            if (!home || !away) {
                break;
            }
            Set(row, pair, static_cast<uint8_t>(*home), static_cast<uint8_t>(*away));
        }
    }
    file.SeekEnd("FIXTURE");
    return true;
}

void CDBFixturelist::WriteBinary(CMemStream& stream) const {
    stream.PutBytes(cells_);
}

}  // namespace kadrex
