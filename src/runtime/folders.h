// Where the program's files are: the data files beside the executable or in
// the data folder of an installed copy, and the user's own databases in the
// user's data folder, where a rebuild or a read-only install cannot touch
// them.
#pragma once

#include <string>
#include <vector>

namespace quorva {

// The user's data folder: $XDG_DATA_HOME/quorva, by default
// ~/.local/share/quorva. Empty when neither XDG_DATA_HOME (absolute) nor a
// home folder is known.
std::string Default_User_Folder();

// The folder of the data files for an executable in `executable_folder`: that
// folder when it holds them (a build), else the installed data folder
// (<prefix>/share/quorva beside <prefix>/bin) when it exists, else the
// executable's folder, so that a message names the files where they belong.
std::string Find_Program_Folder(const std::string& executable_folder);

// Moves the user databases that an earlier version kept in `old_folder` into
// `user_folder`, once: a database is copied (through a temporary file and a
// rename) only when the user's folder has none of that name yet, and the old
// file is then removed. An old file that cannot be removed (a read-only
// folder) is noted in the user's folder, so a later start does not take it
// again; so is one left in place because the user's folder already has its
// own. Nothing is removed unless its copy is complete. Returns one line for
// each database taken over or left where it was, for the caller to report.
std::vector<std::string> Take_Over_Old_User_Files(const std::string& old_folder,
                                                  const std::string& user_folder);

// Sets the program's folder and the user's folder for an executable in
// `executable_folder`, creates the user's folder and takes over the old
// databases found beside the program.
void Set_Up_Folders(const std::string& executable_folder);

}  // namespace quorva
