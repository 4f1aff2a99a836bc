#pragma once
// A league's fixture list: which team meets which on each matchday, home team first. Teams are
// numbered from 1 in the league's team list; 0 is no team.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kadrex {

class CDBFixturelist {
public:
    // Reallocates the table to rows × columns pairings, all empty.
    void Resize(int rows, int columns);
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }

    // Outside the table both do nothing (Get gives 0, 0).
    void Set(int row, int column, uint8_t home, uint8_t away);
    std::pair<uint8_t, uint8_t> Get(int row, int column) const;
    void ClearRow(int row);
    void Clear();

    // The cells row by row, two bytes (home, away) per pairing.
    std::span<const uint8_t> Cells() const { return cells_; }

    bool operator==(const CDBFixturelist&) const = default;

private:
    bool Inside(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    size_t Offset(int row, int column) const {
        return (static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                static_cast<size_t>(column)) *
               2;
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<uint8_t> cells_;
};

}  // namespace kadrex
