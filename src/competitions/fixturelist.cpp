/*
 * Stores a fixture table as a flat byte vector, two bytes per pairing laid out row by row. Set,
 * Get and ClearRow locate a pairing through Offset and ignore positions outside the table.
 */
#include "competitions/fixturelist.h"

#include <algorithm>

namespace kadrex {

void CDBFixturelist::Resize(int rows, int columns) {
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    // Negative sizes become 0; a 3 × 2 table holds 12 zero bytes, and old contents are dropped.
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
        // Zeroes columns_ × 2 bytes from the row's first pairing; rows outside the table are
        // ignored.
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(Offset(row, 0)),
                    static_cast<size_t>(columns_) * 2, uint8_t{0});
    }
}

void CDBFixturelist::Clear() {
    std::fill(cells_.begin(), cells_.end(), uint8_t{0});
}

}  // namespace kadrex
