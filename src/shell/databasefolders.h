#pragma once
// Where databases live on disk and the folder operations of the database commands.
// A database is a folder of save files; the user's databases are the subfolders of
// the documents folder's "Database".

#include <filesystem>
#include <string>
#include <string_view>

namespace kadrex {

class CUserInterface;
class CWorld;

// documents/Database, spelled as it already exists on disk in any letter case.
std::filesystem::path DatabasesFolder(const std::filesystem::path& documents);

// The rule of the save-as view: not empty and none of \ / " * ? < > : . — which also keeps
// a name from leaving the databases folder.
bool IsValidDatabaseName(std::string_view name);

// The last part of the world's folder path (behind the last '/' or '\'), or the whole path.
std::string DatabaseName(const CWorld& world);

// The first 2,003 bytes of the folder's "Database.txt"; empty when it is missing.
std::string ReadDatabaseRemark(const std::filesystem::path& databaseFolder);

// Makes `folder` the world's folder and folder/Badge its badge folder.
void SetDatabaseFolder(CWorld& world, const std::filesystem::path& folder);

// Creates documents/Database/name for `world`: when the folder exists, asks whether to
// overwrite it (no → false; yes → it is deleted for good). Then creates the folder, makes it
// the world's folder and writes `remark` as the whole of its "Database.txt". False when the
// user declined, the name breaks the name rule, or the folder could not be created.
bool CreateFolder(CUserInterface& ui, const std::filesystem::path& documents, CWorld& world,
                  std::string_view name, std::string_view remark);

}  // namespace kadrex
