// The user-databases window: it takes over the unknown words of the last
// translation and saves a word with its translation and word class into the
// user's own dictionaries "Finnish.oma" and "English.oma".
#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/messages.h"
#include "runtime/channels.h"
#include "runtime/user_entry_lines.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"
#include "shell/shell_state.h"
#include "ui/keys.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {

namespace {

// The class digit of each class option, in the options' order.
const Text kOptionCodes[6] = {U"{1}", U"{3}", U"{5}", U"{9}", U"{4}", U"{8}"};

// A word as it goes into a user database: no braces and no line breaks,
// which would break the line format, and no comma in the source word, which
// would cut it short for the lookup.
Text Cleaned_Word(TextView typed, bool source_word) {
    Text word = LCase(typed);
    for (TextView mark : {U"{", U"}", U"\r", U"\n"})
        word = Replace(word, mark, U"");
    if (source_word) word = Replace(word, U",", U"");
    return Trim(word);
}

// A word that the files cannot hold: they are Windows-1252, where such a
// character would be written as "?".
bool Outside_File_Characters(TextView word) {
    return std::any_of(word.begin(), word.end(), [](Char c) { return Char_To_Cp1252(c) < 0; });
}

bool English_To_Finnish_Shown() {
    return Form1.Menu_6[1].Checked;
}

bool Any_Option_Chosen() {
    for (auto& option : Form2.Option1)
        if (option.Value()) return true;
    return false;
}

}  // namespace

void UserDatabasesWindow::Form_Load() {
    Top = Screen_Height() / 2 - Height / 2;
    Left = Screen_Width() / 2 - Width / 2;
    Check1[0].Value(vbChecked);
    Check1[1].Value(vbChecked);
}

void UserDatabasesWindow::Form_Activate() {
    Yield_To_Window();
    Height = 3645;
    Label1.Caption.clear();

    // The first box names the direction that the Source menu shows, the
    // second the reverse one.
    bool english_source = English_To_Finnish_Shown();
    Check1[0].Caption = Form1.Menu_6[english_source ? 1 : 2].Caption;
    Check1[1].Caption = Form1.Menu_6[english_source ? 2 : 1].Caption;
    Image1[0].Visible = english_source;
    Image6[1].Visible = english_source;
    Image1[1].Visible = !english_source;
    Image6[0].Visible = !english_source;

    // New unknown words replace the list and the boxes start afresh. With
    // nothing new, the words still to do and what the user typed stay.
    bool new_words = Form1.Combo1.ListCount() > 0;
    if (new_words) {
        Combo2.Clear();
        for (long i = 0; i < Form1.Combo1.ListCount(); ++i)
            Combo2.AddItem(Form1.Combo1.List(i));
        Combo2.ListIndex(0);
        Text1[0].Text.clear();
        Text1[1].Text.clear();
    }
    Text1[0].Visible = true;
    Text1[1].Visible = true;
    Yield_To_Window();
    Form1.Combo1.Clear();

    for (long i = 0; i <= 3; ++i)
        Option1[i].Caption = MessageTable[77 + i];
    if (new_words || !Any_Option_Chosen()) Option1[0].Value(true);
}

void UserDatabasesWindow::Combo2_Click() {
    Text1[0].Text = Combo2.Text;
    Text1[1].Text = Combo2.Text;
}

void UserDatabasesWindow::Option1_Click(int Index) {
    for (auto& option : Option1)
        option.FontBold = false;
    Option1[Index].FontBold = true;
}

void UserDatabasesWindow::Image3_Click(int Index) {
    (void)Index;
    if (Refused_While_Busy()) return;
    Label1.Caption.clear();
    Text source = Cleaned_Word(Text1[0].Text, true);
    if (source.empty()) return;
    Text translation = Cleaned_Word(Text1[1].Text, false);
    if (translation.empty()) {
        // A word saved without a translation would vanish from every
        // translation that meets it.
        MsgBox(MessageTable[kMsgEmptyTranslationRefused], vbOKOnly + vbExclamation);
        return;
    }

    if (Outside_File_Characters(source) || Outside_File_Characters(translation)) {
        MsgBox(MessageTable[kMsgWordOutsideCharacterSet], vbOKOnly + vbExclamation);
        return;
    }

    // The files follow the direction that the window shows: the Source menu.
    bool english_source = English_To_Finnish_Shown();
    Text source_file = english_source ? U"English.oma" : U"Finnish.oma";
    Text other_file = english_source ? U"Finnish.oma" : U"English.oma";
    UserDatabaseFile = source_file;

    Text code = U"{9}";
    for (auto& option : Option1)
        if (option.Value()) code = kOptionCodes[option.Index];
    // A word typed with a capital is a proper name.
    Text first = quorva::Left(Text1[0].Text, 1);
    if (first == UCase(first)) code = U"{2}";

    // All or nothing for both files, also across a kill: each new text is
    // written beside its file and flushed, then both are renamed over the
    // old ones, and the lock finishes a save that a kill cut short before
    // the files are read. Both files exist afterwards, whichever boxes are
    // ticked. Another running copy of the program saves before or after this
    // one, never in between.
    Close_All_Channels();
    auto failed = [] {
        const Text cause = File_Problem_Message(Last_File_Problem());
        MsgBox(MessageTable[kMsgUserDatabaseSaveFailed] + (cause.empty() ? Text() : CRLF + CRLF + cause),
               vbOKOnly + vbExclamation);
    };
    FolderLock lock(source_file);
    if (!lock.Held() || !lock.Clean()) return failed();
    const std::pair<const Text&, Text> entries[] = {
        {source_file, Check1[0].Value() == vbChecked ? source + code + translation : Text()},
        {other_file, Check1[1].Value() == vbChecked ? translation + code + source : Text()},
    };
    std::vector<FileReplacement> replacements;
    for (const auto& [file, line] : entries) {
        std::string bytes;
        const std::string path = Resolve_File(file);
        int error = 0;
        const bool missing = !Read_Regular_File(path, bytes, error) && error == ENOENT;
        if (error != 0 && !missing) {
            using Kind = FileProblem::Kind;
            const Kind kind = error != kNotRegularFile ? Kind::Failed
                              : Is_Symbolic_Link(file) ? Kind::LinkRefused
                                                       : Kind::NotAFile;
            Note_File_Problem({kind, path, error});
            return failed();
        }
        std::vector<Text> added;
        if (!line.empty()) added.push_back(line);
        std::string updated = With_Entries(bytes, added, User_File_Takes_Utf8(bytes));
        if (missing || updated != bytes) replacements.push_back({file, std::move(updated)});
    }
    if (!Replace_Files_Together(replacements)) return failed();

    // The boxes empty for the next word; the line under them tells what was saved.
    Label1.Caption = Replace(Replace(MessageTable[kMsgPairSaved], U"%1", source), U"%2", translation);
    Text1[0].Text.clear();
    Text1[1].Text.clear();
    Text1[0].SetFocus();
}

void UserDatabasesWindow::Text1_KeyUp(int Index, int KeyCode, int Shift) {
    (void)Index;
    Control_KeyUp(KeyCode, Shift);
    if (KeyCode == vbKeyReturn) Text1[0].SetFocus();
}

void UserDatabasesWindow::Control_KeyUp(int KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode != vbKeyEscape) return;
    Hide();
    Form1.Text1[ActiveBox].SetFocus();
}

}  // namespace quorva
