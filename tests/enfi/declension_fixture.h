// A small word table for the declension tests: a dozen four-letter endings
// (one of them a three-letter entry padded with a filler, one without a
// paradigm), two five-letter endings and a few verb entries, installed
// straight into the tables that start-up fills.
#pragma once

#include <array>

#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_tables.h"
#include "sentence/sentence_state.h"

namespace quorva::declension_test {

inline void Install_Fixture_Word_Tables() {
    // Slot:           1    2    3    4    5    6    7    8    9    10   11   12   13
    ParadigmEndings = U"talo/unta/_ssa/issa/inta/vesi/rata/inen/empi/ulli/elin/kala/päin/";
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    InflectionParadigms[2] = U"#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#";
    // A three-letter entry: every form led by a letter that the three-letter
    // probe drops.
    InflectionParadigms[3] = U"#_ssan#_ssojen#_ssat#_ssoja#_ssa#_ssoi#_ssaa#_ssaan#_ssoihin#";
    InflectionParadigms[4] = U"#issan#issojen#issat#issoja#issa#issoi#issaa#issaan#issoihin#";
    InflectionParadigms[5] = U"#innan#intojen#innat#intoja#inna#innoi#intaa#intaan#intoihin#";
    InflectionParadigms[6] = U"#veden#vesien#vedet#vesiä#vede#vesi#vettä#veteen#vesiin#";
    InflectionParadigms[7] = U"#radan#ratojen#radat#ratoja#rada#radoi#rataa#rataan#ratoihin#";
    InflectionParadigms[8] = U"#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";
    InflectionParadigms[9] = U"#emman#empien#emmat#empiä#emma#emmi#empää#empään#empiin#";
    // Slot 10 ("ulli") has no paradigm.
    InflectionParadigms[11] = U"#elimen#elimien#elimet#elimiä#elime#elimi#elintä#elimeen#elimiin#";
    InflectionParadigms[12] = U"#kalan#kalojen#kalat#kaloja#kala#kaloi#kalaa#kalaan#kaloihin#";
    InflectionParadigms[13] = U"#päimen#päimien#päimet#päimiä#päime#päimi#päintä#päimeen#päimiin#";
    ParadigmEndings5 = U"kissa/koala/";
    InflectionParadigms[1951] = U"#issan#issojen#issat#issoja#issa#issoi#issaa#issaan#issoihin#";
    InflectionParadigms[1952] = U"#alan#alien#alat#alia#ala#ali#alaa#alaan#aliin#";
    VerbFormTables.ReDim(2);
    VerbFormTables[2] =
        U"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#"
        U"/ttaa#ta#ttoi#ttaisi#ttanut#ttaneet#tettiin#"
        U"/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#";
}

// A sentence whose current target word is `current` (slot 1).
inline void Set_Current_Target(const Text& current) {
    TargetWords.ReDim(kSlotCount);
    TargetIndex = 1;
    TargetWords[1] = current;
    WordClass = 1;
    Plural = 0;
}

// Slots 1 to 9 of the table after the last call.
inline std::array<Text, 9> Table() {
    std::array<Text, 9> slots;
    for (long k = 1; k <= 9; ++k)
        slots[k - 1] = FinnishEndings[k];
    return slots;
}

// Form k of `word` by the table of the last call; "-" when it cannot be made.
inline Text Form(const Text& word, long k) {
    Text form = U"-";
    Finnish_Form(word, k, form);
    return form;
}

}  // namespace quorva::declension_test
