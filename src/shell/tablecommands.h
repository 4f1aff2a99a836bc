#pragma once
// The main window's commands that compare databases and take a table of players, clubs or
// staff to a spreadsheet and back, without their dialogs: what they read, write and change.
// An import is one undoable edit of the document; messages go through the user interface.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "admin/databasediff.h"
#include "admin/listexport.h"
#include "admin/tableexchange.h"

namespace kadrex {

class CAppContext;
class CDocument;
class CUserInterface;
class CWorld;

// The file filter and extension of the table files.
inline constexpr std::string_view kTableFileFilter =
    "Tableaux CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*";
inline constexpr std::string_view kTableFileExtension = "csv";

// "Exporter tableau…": writes the table (all countries, or only `country`) to `file`, which is
// replaced only when written whole. String 798 when it could not be written; true when
// written.
bool ExportTableToFile(CUserInterface& ui, const CWorld& world, ETable table, int country,
                       const std::filesystem::path& file);

// "Importer tableau…": reads `file` whole as a table (recognised from its header) for the
// document's world. A file with errors changes nothing and shows them; a clean file that
// changes something is one edit "Importer tableau" of the document, and a message says how
// many records and fields changed. True when the document changed.
bool ImportTableFromFile(CUserInterface& ui, CDocument& document,
                         const std::filesystem::path& file);

// The message of an import: its errors (at most the first 20 lines, then a count), or the
// numbers of records and fields changed.
std::string TableImportMessage(const STableImport& import);

// "Comparer avec…" a database folder: the folder loaded into a world of its own, named by the
// program folder's country list. nullptr when the folder holds no country file.
std::unique_ptr<CWorld> LoadWorldForComparison(const CAppContext& context,
                                               const std::filesystem::path& folder);

// The comparison as the list export's rows: country, club, record, change, field, old and
// new value, in Windows-1252.
ListExportRows ComparisonRows(const SDiffResult& result);

}  // namespace kadrex
