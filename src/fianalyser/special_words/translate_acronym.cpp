// An acronym with a case ending after a colon ("EU:ssa", "YK:n", "SDP:lle"):
// the ending becomes the English word that waits before the translation (or
// a genitive mark), and the acronym is written with its English name or in
// capitals. Numbers with an ending ("2020:ssa") are written as they stand.
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "fianalyser/special_words/special_words.h"
#include "lexicon/direction.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

struct AcronymEnding {
    const char32_t* ending;
    const char32_t* pending;  // nullptr: PendingWord unchanged
};

// Tried on words longer than five characters.
constexpr AcronymEnding kLongEndings[] = {
    {U":kin", U"also"}, {U":hun", U"to"},   {U":han", U"to"},   {U":ssa", U"in"},
    {U":ssä", U"in"},   {U":sta", U"from"}, {U":stä", U"from"}, {U":lla", U"in"},
    {U":llä", U"in"},   {U":lta", U"from"}, {U":ltä", U"from"}, {U":lle", U"to"},
};
// Tried on what is left when it is longer than three characters.
constexpr AcronymEnding kShortEndings[] = {
    {U":ta", nullptr}, {U":tä", nullptr}, {U":n", nullptr},  {U":an", nullptr},
    {U":än", nullptr}, {U"-ta", nullptr}, {U"-tä", nullptr},
};

// A number's own local-case endings, whatever its length ("5:stä", "10:een",
// "100:aan", "3:lla"): the preposition goes into the number's slot. Left as
// a waiting word, it was lost after a number that had taken its own ("from 5
// 10" for "5:stä 10:een").
constexpr AcronymEnding kNumberEndings[] = {
    {U":een", U"to"},   {U":ään", U"to"},   {U":aan", U"to"},  {U":iin", U"to"},  {U":lle", U"to"},
    {U":sta", U"from"}, {U":stä", U"from"}, {U":lta", U"from"}, {U":ltä", U"from"}, {U":ssa", U"in"},
    {U":ssä", U"in"},   {U":lla", U"by"},   {U":llä", U"by"},
};

// Acronyms that English writes as Finnish does, in capitals.
constexpr RuleList kSelfTranslating =
    U" alt bbc cdu cia cnn cpi cssc ddr dn dna epa eu fbi fit fsb hsl iea ifj ilo imf isw klm krp mot mtv "
    U"nhl "
    U"nhs op pau pkk ps rau ssab svt tek tvt vnk who ";

struct AcronymRow {
    const char32_t* acronym;
    const char32_t* text;
};

constexpr AcronymRow kAcronyms[] = {
    {U"adhd", U"Attention-deficit hyperactivity disorder"},
    {U"afp", U"AFP"},
    {U"akt", U"Finnish Transport Workers' Union"},
    {U"amk", U"university of applied sciences"},
    {U"avi", U"Regional State Administrative Agency"},
    {U"cptpp", U"Comprehensive and Progressive Agreement for Trans-Pacific Partnership"},
    {U"de", U"de"},
    {U"dr", U"Dr"},
    {U"eho", U"Eho"},
    {U"ek", U"Confederation of Finnish Industries"},
    {U"ekp", U"European Central Bank"},
    {U"gp", U"GP"},
    {U"gps", U"GPs"},
    {U"hifk", U"Helsinki sporting society fellows"},
    {U"hjk", U"Helsinki FC"},
    {U"hs", U"Helsinki Sanomat"},
    {U"hus", U"Helsinki and Uudenmaa hospital"},
    {U"hvk", U"National emergency supply agency"},
    {U"hyks", U"Helsinki University Medical Centre"},
    {U"iaea", U"International atomic Energy Agency"},
    {U"jhl", U"Trade Union for the Public and Welfare Sectors"},
    {U"jsn", U"Council for mass media"},
    {U"kko", U"Supreme court"},
    {U"me", U"World record"},
    {U"mpkk", U"National Defence Training Association"},
    {U"mtk", U"Central Union of Agricultural Producers and Forest Owners of Finland."},
    {U"ni", U"Northern Ireland"},
    {U"nrk", U"Norwegian Broadcasting Corporation"},
    {U"oaj", U"Finnish trade union of teachers"},
    {U"pam", U"Finnish Service Union"},
    {U"rkp", U"Swedish People's Party of Finland"},
    {U"ry", U"Registered Association"},
    {U"sak", U"Central Organisation of Finnish Trade Unions"},
    {U"sdp", U"Social Democrat Party"},
    {U"se", U"Finnish record"},
    {U"skvl", U"Finnish association of real estate agents"},
    {U"sll", U"Finnish Association for Nature Conservation"},
    {U"spl", U"Finnish Football League"},
    {U"stm", U"Ministry of Social Affairs and Health"},
    {U"stt", U"Finnish Information Office"},
    {U"sttk", U"Finnish employee association"},
    {U"stuk", U"Radiation and nuclear safety expertise"},
    {U"tays", U"Tampere University Hospital"},
    {U"tem", U"Ministry of Economic Affairs and Employment"},
    {U"thk", U"Telecommunications Administration Centre"},
    {U"thl", U"Finnish Institute for Health and Welfare"},
    {U"tj", U"managing director"},
    {U"tyks", U"Turku University Hospital"},
    {U"umk", U"Contest for New Music"},
    {U"upi", U"Finnish Institute of International Affairs"},
    {U"upin", U"Finnish Institute of International Affairs"},
    {U"upm", U"Finnish forest industry company"},
    {U"usa", U"United States of America"},
    {U"vkk", U"Finnish right-wing party"},
    {U"vm", U"Ministry of Finance"},
    {U"vr", U"State Railway"},
    {U"vtt", U"Finnish technical research centre"},
    {U"vtv", U"Finland National Audit Office"},
    {U"yk", U"UN"},
    {U"yka", U"Social Science Professionals"},
    {U"yths", U"University Healthcare Foundation"},
};

// Members of the table that have no English text of their own.
constexpr RuleList kWithoutText = U" eva elam ";

bool In_Acronym_Table(TextView word) {
    if (InList(word, kSelfTranslating) || InList(word, kWithoutText)) return true;
    for (const AcronymRow& row : kAcronyms)
        if (word == row.acronym) return true;
    return false;
}

// The English text of a table acronym; empty when it has none here ("eva",
// "elam", and "me" or "se" not written with a capital).
Text Acronym_Text(TextView word) {
    if (InList(word, kSelfTranslating)) return UCase(word);
    if (word == U"me"sv && !Starts_With(S(0), U"M")) return {};
    if (word == U"se"sv && !Starts_With(S(0), U"S")) return {};
    for (const AcronymRow& row : kAcronyms)
        if (word == row.acronym) return row.text;
    return {};
}

bool Acronym_Slot(TextView text, long word_class) {
    LookupFound = 1;
    Append_Slot(text);
    WordClass = word_class;
    return true;
}

// Takes the case endings off the word (and as many characters off the token);
// returns the number of characters removed.
long Take_Endings() {
    Text& W = LookupWord;
    long removed = 0;
    auto take = [&](const AcronymEnding& e) {
        const TextView ending = e.ending;
        if (!Ends_With(W, ending) || LookupFound != 0) return;
        W = Left(W, Len(W) - static_cast<long>(ending.size()));
        if (e.pending) PendingWord = e.pending;
        if (ending == U":n"sv) GenitiveFlags[TargetIndex + 1] = 1;
        removed += static_cast<long>(ending.size());
    };
    if (Is_Digit(Char_At(W, 1)))
        for (const AcronymEnding& e : kNumberEndings)
            take(e);
    if (Len(W) > 5)
        for (const AcronymEnding& e : kLongEndings)
            take(e);
    if (Len(W) > 3)
        for (const AcronymEnding& e : kShortEndings)
            take(e);
    return removed;
}

bool Acronym_Rules() {
    Text& W = LookupWord;
    // "(EU)" reaches here as "EU)": the parenthesis goes to the separator,
    // before whatever the separator held.
    if (Ends_With(W, U")")) {
        S(0) = Left(S(0), Len(S(0)) - 1);
        W = LCase(S(0));
        S(1) = U")" + S(1);
    }
    if (W == U"tyksin"sv) W = U"tyks:n";

    long removed = 0;
    if (UCase_Char(Char_At(Direction, Len(Direction))) == U'E' && Contains(W, U":")) removed = Take_Endings();
    if (removed > 0) S(0) = Left(S(0), Len(S(0)) - removed);

    if (Is_Digit(Char_At(W, Len(W))))
        return Acronym_Slot(PendingWord.empty() ? UCase(W) : PendingWord + U" " + UCase(W), 9);

    if (Starts_With(S(0), U"EVA") && LookupFound == 0) {
        Acronym_Slot(U"Finnish Business and Policy Forum", 2);
        if (Ends_With(W, U"n")) GenitiveFlags[TargetIndex] = 1;
        return true;
    }

    const bool in_table = In_Acronym_Table(W);
    if (!in_table && LookupFound == 0 && (GenitiveFlags[TargetIndex + 1] > 0 || !PendingWord.empty()))
        return Acronym_Slot(UCase(W), 2);

    if (in_table && LookupFound == 0) {
        // A member without English text is left untranslated: no empty slot.
        const Text text = Acronym_Text(W);
        if (text.empty()) return false;
        Acronym_Slot(text, 2);
        if (W == U"gps"sv) {
            WordClass = 1;
            Plural = 1;
        }
        if (W == U"upin"sv) GenitiveFlags[TargetIndex] = 1;
        return true;
    }

    if (removed > 0 && LookupFound == 0 && Is_In_Capitals(S(0))) return Acronym_Slot(S(0), 2);
    return false;
}

}  // namespace

void Translate_Acronym() {
    Acronym_Rules();
}

}  // namespace quorva
