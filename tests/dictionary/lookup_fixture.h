// The small fixture dictionary of the lookup tests (fixtures/lookup, see its
// README for the byte positions), loaded once per test, with a fresh sentence.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/user_database.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/sentence_state.h"
#include "windows/forms.h"

namespace quorva {

inline const Text kFinnishToEnglish = U"Quorva_SE";  // mixed case selects the Finnish index too
inline const Text kEnglishToFinnish = U"QUORVA_ES";

// The English prepositions of English-source text, as the word lists give them.
inline const Text kEnglishSourcePrepositions =
    U" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";

class LookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_folder_ = Program_Folder();
        Forget_Memory_Files();
        Set_Program_Folder(std::string(QUORVA_TEST_FIXTURES) + "/lookup");
        Reset_Lookup_State();
        Load_Dictionaries();
        Form13.Visible = false;
        CasePrepositions = kEnglishSourcePrepositions;
        NumberWords = U" two three hundred ";
        IrregularVerbs.clear();
        Use_Direction(kFinnishToEnglish);
        New_Sentence({});
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(saved_folder_);
        Form13.Visible = false;
    }

    // The direction and the entry file of its target language on the entry channel.
    void Use_Direction(const Text& direction) {
        Direction = direction;
        Open_Channel(kEntryChannel, Right(direction, 1) == U"E" ? U"English.wds" : U"finnish.wds",
                     ChannelMode::Input);
    }

    // A sentence of tokens from slot 1 (words and separators alternating), the
    // cursor on its first word and every flag of the word cleared.
    void New_Sentence(std::initializer_list<Text> tokens) {
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        TextBuffers.ReDim(6);
        Set_User_Database(U"");
        long i = 0;
        for (const Text& token : tokens)
            SourceWords[++i] = token;
        SourceCount = i;
        SourceIndex = 1;
        TargetIndex = 0;
        WordStartTargetPos = 0;
        ClassCodes.clear();
        WordClass = Plural = Tense = IngForm = PreferNoun = PreferVerb = 0;
        PrevTense = PrevPlural = PrevWordClass = 0;
        SingleWordMode = LookupMode = 0;
        LookupFound = 0;
        Headword.clear();
        LookupWord = LCase(SourceWords[1]);
        SourceWord = SourceWords[1];
    }

    static Text File_Text(const Text& name) {
        Text text;
        Read_Whole_File(name, text);
        return text;
    }

  private:
    std::string saved_folder_;
};

}  // namespace quorva
