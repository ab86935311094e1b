// The per-word analysis: one ordered list of rule blocks that every source
// token passes before the rule chain of its direction. The first block that
// completes the word ends the list, so the order of the blocks is their
// priority. A word that no block completes leaves with LookupFound 0, and the
// driver's fall-backs take it.
#include "analysis/analyse_source_word.h"

#include <cstring>
#include <functional>
#include <unordered_set>
#include <vector>

#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

const AnalyseBlock kBlocks[] = {
    Repair_Source_Token,
    Name_Gender_And_Kept_Names,
    Repair_Word_Forms,
    Fixed_Names_And_Capitals,
    Clock_Words_And_Pronoun_Ne,
    Fixed_Terms_And_Word_Pairs,
    Acronyms_And_Hyphen_Words,
    Governed_Third_Infinitive,
    First_Analyses,
    Function_Words_And_Lookups,
    Verb_Endings_And_Numbers,
    Analyser_Hand_Overs,
    Finnish_Participles,
    Fixed_Words_And_Genitives,
    English_Negation_And_Names,
    Look_Ahead_And_Name_Runs,
    Numbers_And_Obligation_Forms,
    Plural_Verbs_And_Negated_Clauses,
    Pronouns_And_Long_A_Words,
    Class_Preferences_And_Fixed_Words,
    Plural_Verbs_And_Case_Suffixes,
    Closing_Rules,
};

}  // namespace

namespace {

// The room of the saved word, handed from word to word: the context takes it
// empty at the start and gives it back at the end, so that the copy most
// words make is not a new allocation each time. A nested run finds no room
// kept and makes its own.
class SavedWordRoom {
  public:
    explicit SavedWordRoom(AnalyseContext& ctx) : ctx_(ctx) {
        ctx_.SavedWord.swap(kept_);
        ctx_.SavedWord.clear();
    }
    ~SavedWordRoom() { kept_.swap(ctx_.SavedWord); }
    SavedWordRoom(const SavedWordRoom&) = delete;
    SavedWordRoom& operator=(const SavedWordRoom&) = delete;

  private:
    static inline Text kept_;
    AnalyseContext& ctx_;
};

}  // namespace

void Analyse_Source_Word() {
    AnalyseContext ctx;
    const SavedWordRoom room(ctx);
    for (AnalyseBlock block : kBlocks) {
        AnalyseFlow flow = block(ctx);
        if (flow == AnalyseFlow::End) return;
        if (flow == AnalyseFlow::Closing) break;
    }
    Analyse_Closing_Steps(ctx);
}

void Analyse_Closing_Steps(AnalyseContext& ctx) {
    if (LookupFound == 0)
        Lower_Into(LookupWord, S(0));
    else
        LookupWord = SourceToken;
    ctx.KeptTargetWord = T(0);

    // A verb found through another form may head a longer phrase.
    if (WordClass == 3 && Headword != SourceWord) {
        Look_Up_Longest_Phrase(RuleFired);
        if (RuleFired > 0) return;
    }
    if (Left(T(0), 8) == U"to have "sv) {
        SourceWord = Headword;
        Look_Up_Longest_Phrase(RuleFired);
        if (RuleFired > 0) return;
    }
    T(0) = ctx.KeptTargetWord;
}

bool Found_With_Next_Word() {
    const size_t next = LookupWord.size() + 1;
    LookupWord += U' ';
    LookupWord += S(2);
    Lower_Chars(LookupWord.data() + next, LookupWord.data() + next, LookupWord.size() - next);
    Look_Up_Word(0, U"");
    if (!Found()) return false;
    SourceIndex += 2;
    return true;
}

// ---- helpers ---------------------------------------------------------------------------

bool Equals_Upper_Of(TextView token, TextView word) {
    if (token.size() != word.size()) return false;
    for (size_t i = 0; i < token.size(); ++i)
        if (UCase_Char(word[i]) != token[i]) return false;
    return true;
}

void Emit(TextView text, long word_class) {
    LookupFound = 1;
    TargetIndex += 1;
    T(0) = Text(text);
    WordClass = word_class;
}

void Undo_Hit() {
    if (!Found()) return;
    Take_Back_Hit();
}

bool Look_Up_Wanted(long cut, TextView ending, long wanted) {
    if (Found()) return true;
    Look_Up_Word(cut, ending);
    if (Found() && wanted != 0 && WordClass != wanted) Undo_Hit();
    return Found();
}

bool Ends_In_Long_A(TextView word) {
    return Len(word) >= 2 && InStr(U"aaää", Right(word, 2)) > 0;
}

void Rederive_Word() {
    // LookupWord = LCase(S(0)), made in LookupWord's own buffer.
    const Text& token = S(0);
    Lower_Into(LookupWord, token);
    SourceWord = token;
}

void Rederive_Word_Fully(AnalyseContext& ctx) {
    Rederive_Word();
    ctx.SavedWord = LookupWord;
    StartsWithCapital = 0;
    RuleFired = 0;
}

}  // namespace quorva
