// The last phrase fixes of every English sentence: "a" and "an" before
// particular words, modals followed by "to", prepositions after particular
// words, an article left behind a possessive, agreement, acronyms and proper
// nouns, and the writing back of the placeholder forms that the post-editing
// table uses to keep settled phrases out of reach of its later rows
// (" o' slock ", " of themxis ", " there is nox ", " nx ", " nox ", " shxw ").
#include "postedit/post_editing.h"
#include "postedit/replacement_table.h"
#include "sentence/sentence_state.h"

namespace quorva {

namespace {

// A phrase standing twice, sharing the blank between, is caught by a repeated row further on.
// clang-format off
constexpr Replacement_Row Final_Phrase_Rows[] = {
    {U" for against ", U" against "},
    {U" risk from ", U" risk of "},
    {U" an union ", U" a union "},
    {U" an university ", U" a university "},
    {U" tu ", U" Trade Union "},
    {U" a hour ", U" an hour "},
    {U" a honest ", U" an honest "},
    {U" not information", U" no information"},
    {U" do i would", U" would i"},
    {U" do you would", U" would you"},
    {U" do we would", U" would we"},
    {U"limitted", U"limited"},
    {U"limitting", U"limiting"},
    {U"Gnp", U"GDP"},
    {U" may day", U" May day"},
    {U"Oaj", U"OAJ"},
    {U" could to ", U" could "},
    {U" would to ", U" would "},
    {U" should to ", U" should "},
    {U" must to ", U" must "},
    {U" never has ", U" never "},
    {U" wait the ", U" wait for the "},
    {U" with changing ", U" by changing "},
    {U" trust to ", U" trust in "},
    {U" trusts to ", U" trusts in "},
    {U" o' slock ", U" o' clock "},
    {U" o slock ", U" o clock "},
    {U" trusted to ", U" trusted in "},
    {U" blame to ", U" blame for "},
    {U" blamed to ", U" blamed for "},
    {U" from the decision", U" about the decision"},
    {U"decision from ", U"decision about "},
    {U"decisions from ", U"decisions about "},
    {U"Decision from ", U"Decision about "},
    {U" Hus ", U" HUS "},
    {U" Hus,", U" HUS,"},
    {U" could to ", U" could "},
    {U" his a ", U" his "},
    {U" his an ", U" his "},
    {U" his the ", U" his "},
    {U" her a ", U" her "},
    {U" her an ", U" her "},
    {U" her the ", U" her "},
    {U" their a ", U" their "},
    {U" their an ", U" their "},
    {U" their the ", U" their "},
    {U" rumour from ", U" rumour about "},
    {U" rumours from ", U" rumours about "},
    {U"Rumours from ", U"Rumours about "},
    {U" Stable", U" Tallin"},
    {U" Un-", U" UN-"},
    {U" arrest warrant from ", U" arrest warrant for "},
    {U"Hifk", U"HIFK"},
    {U" kiky ", U" KIKY "},
    {U" an one ", U" one "},
    {U" the their", U" their"},
    {U" Person ", U" "},
    {U"people is ", U"people are "},
    {U"god ", U"God "},
    {U" certain from ", U" certain of "},
    {U" to she ", U" to her "},
    {U"Bbc", U"BBC"},
    {U" Bee ", U" Mehiläinen "},
    {U" criticize from ", U" criticize about "},
    {U" criticized from ", U" criticized about "},
    {U" my is ", U" I am "},
    {U" Small rocky island", U" Luoto"},
    {U"wwf", U"WWF"},
    {U" Rear", U" Perä "},
    {U" seem from the ", U" seem "},
    {U" seemed from the ", U" seemed "},
    {U" seems from the ", U" seems "},
    {U" the another ", U" another "},
    {U"Part of ", U"Some of "},
    {U"Some from ", U"Some of "},
    {U"france", U"France"},
    {U"cyprus", U"Cyprus"},
    {U" some from ", U" some of "},
    {U" knowledgeable from ", U" knowledgeable about "},
    {U" its.", U" it."},
    {U" is are ", U" are "},  // no full stop in mid-sentence
    {U" of for ", U" of "},
    {U" You ", U" you "},
    {U"attitude to ", U"attitude towards "},
    {U" the today", U" today"},
    {U"s's ", U"s' "},
    {U" Ja ", U" and "},
    {U" don't would ", U" would not "},
    {U" large some of ", U" large part of "},
    {U" the yesterday", U" yesterday"},
    {U" true fin ", U" True Finn "},
    {U"STT ", U"Finnish information Office "},
    {U"Stm", U"STM"},
    {U"Does their", U"Do their"},
    {U" changeses", U" changes"},
    {U" from she ", U" from her "},
    {U" from he ", U" from him "},
    {U" a thousands", U" thousands"},
    {U"suomessa", U"Suomessa"},
    {U" i ", U" I "},
    {U" nn ", U" no "},
    {U" n ", U" no "},
    {U" to he ", U" to him "},
    {U" of themxis ", U" of them is "},
    {U" about From ", U" about "},
    {U" about from ", U" about "},
    // Before the placeholders come back, so " there is no " and " no concern " keep their "no".
    {U" is no ", U" is not "},
    {U" there is nox ", U" there is no "},
    {U" xonth old ", U" month old "},
    {U" of they ", U" of them "},
    {U" new year ", U" New Year "},
    {U" nx ", U" no "},
    {U" nox ", U" no "},
    {U" shxw ", U" show "},
    {U" not longer ", U" no longer "},
    // A double quote before "were" stays as it is: the sentence is English.
};
// clang-format on

}  // namespace

std::span<const Replacement_Row> Final_Phrase_Table_Rows() {
    return Final_Phrase_Rows;
}

void Polish_English_Articles() {
    static const Replacement_Table table = Prepare_Replacement_Table(Final_Phrase_Rows);
    Apply_Replacement_Table(OutputSentence, table);
}

}  // namespace quorva
