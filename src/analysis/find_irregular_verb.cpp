// The current English word as a form of an irregular verb: a simple past
// marks the tense; a past participle also becomes its base form, so that the
// caller can look the verb up.
#include "analysis/irregular_verb_list.h"
#include "enfi/shared/english_source_words.h"
#include "lexicon/word_tables.h"
#include "sentence/sentence_state.h"

namespace quorva {

Text Irregular_Base_Form_At(long pos) {
    if (pos < 1 || pos > Len(IrregularVerbs)) return Text();
    long star = InStrRev(IrregularVerbs, U"*", pos);
    long start = star > 0 ? star + 1 : 1;
    long hash = InStr(start, IrregularVerbs, U"#");
    if (hash == 0 || hash > pos) return Text();
    return Mid(IrregularVerbs, start, hash - start);
}

void Find_Irregular_Verb(long& tense) {
    if (LookupWord.empty()) return;
    if (Irregular_Past_At(LookupWord) > 0) {
        Tense = 1;
        IrregularTense = 1;
    }
    long participle = Irregular_Participle_At(LookupWord);
    if (participle == 0) return;
    Tense = 2;
    IrregularTense = 2;
    tense = Tense;
    Text base = Irregular_Base_Form_At(participle);
    if (!base.empty()) LookupWord = base;
}

}  // namespace quorva
