// The windows started headless over a small program folder: the fixture
// dictionary (fixtures/windows, see its README) and a messages file whose
// messages read "fi<n>" and "en<n>", copied into a fresh folder for every test
// so that user databases can be written there. Every test starts from the
// main window's first activation.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dictionary/lookup.h"
#include "lexicon/messages.h"
#include "lexicon/messages_file_writer.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"
#include "shell/shell_state.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {

inline const Text kPlaceholder = U"Liit\u00e4 tai kirjoita tekstinne t\u00e4h\u00e4n";

class WindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        folder_ = fs::temp_directory_path() / ("quorva-windows-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const auto& file : fs::directory_iterator(std::string(QUORVA_TEST_FIXTURES) + "/windows"))
            fs::copy_file(file.path(), folder_ / file.path().filename());
        Write_Messages_File();

        Set_Yield_Handler(nullptr);
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(folder_.string());
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        WordTablesLoaded = 0;
        InterruptRequest = 0;
        TranslationRunning = 0;
        SingleWordMode = 0;
        LookupMode = 0;
        SourceBox = 0;
        TargetBox = 1;
        ActiveBox = 0;

        for (Form* form : {static_cast<Form*>(&Form13), static_cast<Form*>(&Form2),
                           static_cast<Form*>(&Form3), static_cast<Form*>(&Form4)})
            form->Hide();
        Reset_Ui_State();
        Restore_Design();
        Start_Main_Window();
    }

    void TearDown() override {
        Set_Yield_Handler(nullptr);
        Close_All_Channels();
        Forget_Memory_Files();
        std::filesystem::remove_all(folder_);
    }

    // The main window's first activation, as at the program's start.
    static void Start_Main_Window() {
        ActivateCount = 0;
        Clear_Active_Form();
        Form1.Show();
    }

    // What earlier tests of the same process may have changed in the designed
    // windows: the direction flags and names, the panes, the lists.
    static void Restore_Design() {
        Form1.Image1[0].Move(480, 600);
        Form1.Image1[1].Move(360, 180);
        Form1.Label3[0].Move(760, 180);
        Form1.Label3[1].Move(880, 600);
        Form1.Text1[0].Text.clear();
        Form1.Text1[1].Text.clear();
        Form1.Text1[0].FontItalic = false;
        Form1.Combo1.Clear();
        Form2.Combo2.Clear();
        for (auto& box : Form2.Text1)
            box.Text.clear();
        Form13.Text1.Text.clear();
        Form13.Text2.Text.clear();
        Form13.Text3.Text.clear();
        Form4.FindPosition = 0;
        Form4.FindText.clear();
        Form4.LastFindText.clear();
        Form4.FindHit = 0;
    }

    static Lines Numbered(const char32_t* prefix, long count) {
        Lines block;
        for (long n = 1; n <= count; ++n)
            block.push_back(prefix + CStr(n));
        return block;
    }

    void Write_Messages_File() {
        MessagesFileSources s;
        s.Synonyms = {U"cat (feline, true cat; antonym: dog)", U"house (home, dwelling)"};
        s.EnglishMessages = Numbered(U"en", kLastMessageNumber);
        s.FinnishMessages = Numbered(U"fi", kLastMessageNumber);
        s.EnglishHelp = {U"help line"};
        s.FinnishHelp = {U"ohjerivi"};
        Lines file;
        std::string bytes, error;
        ASSERT_TRUE(Build_Messages_File(s, file, error)) << error;
        ASSERT_TRUE(Encode_Messages_File(file, bytes, error)) << error;
        std::ofstream((folder_ / "Quorva.mph").string(), std::ios::binary) << bytes;
    }

    // The bytes of a file of the program folder, or "<none>".
    std::string File_Bytes(const std::string& name) const {
        std::ifstream in((folder_ / name).string(), std::ios::binary);
        if (!in) return "<none>";
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder_;
};

}  // namespace quorva
