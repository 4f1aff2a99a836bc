// Reads arbitrary bytes as spreadsheet text. A text that reads cleanly, written again row by
// row, must read back to the same cells; a refused one names a line of the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "admin/csvtable.h"

namespace {

using kadrex::CCsvTable;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::vector<std::vector<std::string>> Cells(const CCsvTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (const CCsvTable::SRow& row : table.Rows()) {
        std::vector<std::string> cells;
        for (size_t i = 0; i < row.count; ++i) {
            cells.emplace_back(table.Cell(row, i));
        }
        // A row of one empty field is written as an empty line, which is no row.
        if (!(cells.size() == 1 && cells[0].empty())) {
            rows.push_back(std::move(cells));
        }
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CCsvTable table = CCsvTable::Parse(bytes);
    if (!table.Ok()) {
        const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        Check(table.ErrorLine() >= 1 && table.ErrorLine() <= lines);
        return 0;
    }
    int previous = 0;
    for (const CCsvTable::SRow& row : table.Rows()) {
        Check(row.line >= previous && row.line >= 1);
        previous = row.line;
    }
    const std::vector<std::vector<std::string>> rows = Cells(table);
    // Behind a byte-order mark, which the reader passes over: a first cell that begins with
    // those bytes keeps them.
    std::string again = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& row : rows) {
        CCsvTable::AppendRow(again, row);
    }
    const CCsvTable second = CCsvTable::Parse(again);
    Check(second.Ok() && Cells(second) == rows);
    return 0;
}
