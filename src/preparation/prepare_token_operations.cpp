// The token operations that every rule of sentence preparation is written
// in, and the preparation's remembered positions.
#include "preparation/prepare_sentence.h"
#include "sentence/sentence_state.h"

namespace quorva::preparation {

Text SentenceText;
bool QuestionVerbMoved = false;
std::vector<Text> SplitTokens;
Text PassSeparator = U" ";
long ParenPos = 0;

long EiPos, OnPos, OnPos2, OliPos, OlisiPos, OlisiVoinutPos, EtteiPos, EiOlePos, EiVoiPos;
long EivatPos, EivatPos2, EikoPos, NegVerbPos, OlenPos, IsPos, ModalPos, OvatPos, OllutPos;
long EdesPos, AinaPos, JaPos, MitaPos, MihinPos, LahellaPos, PitiPos, PitaaPos, PitaisiPos;
long OtaPos, OttaaPos, OttiPos, TekeePos, TekiPos, KavivatPos, HyokkaaPos, LaittaaPos;
long JattaaPos, JattaaPos2, JattaaPos3, KaivataPos, AstuuPos, PeriPos, SytyttaaPos, VetaaPos;
long VetiPos, KaataaPos, NostaaPos, MaksaaPos, PelastaaPos, KirjataPos, KutsuPos, PaasePos;
long PaasiPos, PaastaPos, PaastiinPos, PyytamaanPos, SaadaPos, PhraseVerbPos;

// A position added to the header needs a store here too. A slot number left from an earlier
// sentence would still read as set, and a join rule would then rewrite an unrelated slot.
void Reset_Remembered_Positions() {
    // One store each, not a list of their addresses walked for every sentence.
    EiPos = OnPos = OnPos2 = OliPos = OlisiPos = OlisiVoinutPos = 0;
    EtteiPos = EiOlePos = EiVoiPos = EivatPos = EivatPos2 = EikoPos = 0;
    NegVerbPos = OlenPos = IsPos = ModalPos = OvatPos = OllutPos = 0;
    EdesPos = AinaPos = JaPos = MitaPos = MihinPos = LahellaPos = 0;
    PitiPos = PitaaPos = PitaisiPos = OtaPos = OttaaPos = OttiPos = 0;
    TekeePos = TekiPos = KavivatPos = HyokkaaPos = LaittaaPos = JattaaPos = 0;
    JattaaPos2 = JattaaPos3 = KaivataPos = AstuuPos = PeriPos = SytyttaaPos = 0;
    VetaaPos = VetiPos = KaataaPos = NostaaPos = MaksaaPos = PelastaaPos = 0;
    KirjataPos = KutsuPos = PaasePos = PaasiPos = PaastaPos = PaastiinPos = 0;
    PyytamaanPos = SaadaPos = PhraseVerbPos = PitaaTokenPos = EikaTokenPos = SekaTokenPos = 0;
}

// ---- token operations -------------------------------------------------------

long HighestPreparedSlot = 0;

void Append_Token(TextView text) {
    SourceCount += 1;
    SourceWords[SourceCount].assign(text);
    // The mark never goes down here, because giving up a token lowers SourceCount without emptying
    // its slots. After a drop from slot 7 to slot 5 it stays 7, and slots 6 and 7 still hold their
    // old text.
    if (SourceCount > HighestPreparedSlot) HighestPreparedSlot = SourceCount;
}

void Split_Token(TextView first, TextView separator, TextView second) {
    // The parts may be views into the current slot: copy them before writing.
    Text first_text(first), separator_text(separator), second_text(second);
    SourceWords[SourceCount] = std::move(first_text);
    // A token split in slot 5 leaves its first part there, the separator in 6 and the second part
    // in 7, so words stay two slots apart.
    Append_Token(separator_text);
    Append_Token(second_text);
}

void Drop_Token() {
    SourceCount -= 2;
}

void Merge_Into_Previous(TextView text) {
    // The text is copied before the slot is written, so it may be a view into that very slot.
    SourceWords[SourceCount - 2] = Text(text);
    Drop_Token();
}

// The position must be set: 0 stands for none, yet it would be used as a slot number here.
void Join_To_Position(long& position, TextView text) {
    SourceWords[position] = Text(text);
    position = 0;
    Drop_Token();
}

void Remember_Position(long& position) {
    position = SourceCount;
}

void Clear_Position(long& position) {
    position = 0;
}

void Empty_Slot(long slot) {
    SourceWords[slot].clear();
}

void Swap_With_Previous() {
    // At SourceCount 1 the previous word would be slot -1, so both slots are checked before either
    // is touched.
    if (!SourceWords.In_Range(SourceCount) || !SourceWords.In_Range(SourceCount - 2)) return;
    std::swap(SourceWords[SourceCount], SourceWords[SourceCount - 2]);
}

void Skip_To_Next_Element() {
    // One slot is given up, not two as in Drop_Token: the separator before the token stays. From
    // slot 5 the count goes to 4, and the next append fills 5 again.
    SourceCount -= 1;
}

// ---- word tests ---------------------------------------------------------------------

bool In_Words(TextView word, TextView list) {
    if (word.empty()) return false;
    // A hit inside a longer entry doesn't count, so the search goes on one character later. For
    // "on" in " talon on " the hit at 4 follows an "l" and is passed over; the one at 7 has blanks
    // on both sides.
    for (size_t at = Find_Text(list, word); at != TextView::npos; at = Find_Text(list, word, at + 1)) {
        size_t end = at + word.size();
        if (at > 0 && list[at - 1] == U' ' && end < list.size() && list[end] == U' ') return true;
    }
    return false;
}

}  // namespace quorva::preparation
