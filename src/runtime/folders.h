// Where the program's files are: the data files beside the executable or in
// the data folder of an installed copy, and the user's own databases in the
// user's data folder, where a rebuild or a read-only install cannot touch
// them.
#pragma once

#include <string>
#include <vector>

#include "runtime/channels.h"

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

// What the take-over did with one database that an earlier version kept
// beside the program.
struct TakeOverNote {
    enum class Kind {
        Moved,   // the user's folder had none: the file went there whole
        Merged,  // the user's folder had its own: the pairs it lacked were added
        Failed,  // nothing could be done; the old file is left where it is
    };
    Kind kind = Kind::Moved;
    std::string old_path, new_path;
    long pairs = 0;       // the word pairs that the user's file gained
    long left_out = 0;    // pairs it lacks whose letters its encoding cannot hold
    FileProblem problem;  // why it Failed
};
// The note in words, for standard error.
std::string Take_Over_Line(const TakeOverNote& note);

// Brings the user databases that an earlier version kept in `old_folder`
// into `user_folder`, once, so that no word pair stays behind only there.
// When the user's folder has no database of that name, the old file is
// copied there (a temporary file and a rename) and then removed. When it has
// one, the old file's pairs for words that the user's file lacks are added to
// it (where both have a word, the user's pair stays) and the old file is
// left untouched. Either way the old file is noted in the user's folder
// ("taken-over.txt"), so that a later start does not take it again, even
// when the user has since removed their own copy. Returns a note for each
// database that was taken over or could not be.
std::vector<TakeOverNote> Take_Over_Old_User_Files(const std::string& old_folder,
                                                   const std::string& user_folder);

// The notes of the take-over at this start that the window has yet to show
// (Set_Up_Folders has written them to standard error).
std::vector<TakeOverNote>& Take_Over_Notes();

// Sets the program's folder and the user's folder for an executable in
// `executable_folder`, creates the user's folder, finishes a save that a
// kill cut short there and takes over the old databases found beside the
// program.
void Set_Up_Folders(const std::string& executable_folder);

}  // namespace quorva
