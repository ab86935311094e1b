#include "lexicon/word_tables.h"

#include "lexicon/given_names.h"
#include "lexicon/messages.h"
#include "lexicon/word_tables_format.h"
#include "runtime/channels.h"

namespace quorva {

SafeArray<Text> InflectionParadigms;
Text ParadigmEndings;
Text ParadigmEndings5;
SafeArray<Text> VerbFormTables;
EditCountedTexts NounStemTables;
EditCountedTexts VerbStemTables;
ListText IrregularVerbs;
ListText Postpositions;
ListText PostpositionPhrases;
ListText PostpositionPhrases2;
ListText MaleNames;
ListText FemaleNames;
ListText EnglishMaleNames;
ListText EnglishFemaleNames;
long SynonymSectionPos = 0;
int WordTablesLoaded = 0;

namespace {

// The rolling offset of the scrambled section, running on from the first
// line of the file.
int HeadLineOffset = kScrambleStart;

// Reads the next stored line (its bytes, valid while the channel stays
// open) and its plain text; false once the file has ended (or was never
// opened), and no line is read any more.
bool Read_Head_Line_Both(std::string_view& stored, Text& plain) {
    if (!Line_Input_Bytes(kMessagesChannel, stored)) {
        plain.clear();
        return false;
    }
    // Unscramble_Bytes writes every character of `plain` anew: the text of
    // the line before is not cleared first.
    Unscramble_Bytes(stored, HeadLineOffset, plain);
    return true;
}

bool Next_Plain_Line(Text& plain) {
    std::string_view stored;
    return Read_Head_Line_Both(stored, plain);
}

// The line that follows every terminator is read (it moves the offset on)
// and kept nowhere.
void Pass_Line_Over() {
    Text ignored;
    Next_Plain_Line(ignored);
}

// Reads one part up to and including its terminator line, joining the lines
// with nothing between them.
Text Read_String_Part(TextView terminator) {
    Text joined, line;
    while (Next_Plain_Line(line)) {
        joined += line;
        if (Starts_With(line, terminator)) break;
    }
    return joined;
}

// Reads one part of paradigm lines into InflectionParadigms from `first`.
void Read_Paradigm_Part(long first, TextView terminator) {
    Text line;
    long element = first;
    while (Next_Plain_Line(line)) {
        if (element <= kInflectionParadigmsTop) InflectionParadigms[element] = line;
        ++element;
        if (Starts_With(line, terminator)) break;
    }
}

void Set_Fixed_Paradigms() {
    InflectionParadigms[kInesSlot] =
        U"#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#";
    InflectionParadigms[kLupaSlot] = U"#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#";
    InflectionParadigms[1712] = U"#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#";
    InflectionParadigms[1713] = U"#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#";
    InflectionParadigms[1714] = U"#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#";
    InflectionParadigms[1715] = U"#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#";
}

// The endings of the four paradigms set in code, slots 1712 to 1715.
const Text kFixedParadigmEndings = U"unta/uste/unti/ulli/";

const Text kFixedVerbForms = U"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#";

// Irregular verbs that every messages file has, after the file's own: a verb
// that the file also lists is found there first.
const Text kFixedIrregularVerbs =
    U"*abide#abode,abode%*bereave#bereft,bereft%*beseech#besought,besought%"
    U"*browbeat#browbeat,browbeaten%*deepfreeze#deepfroze,deepfrozen%*fit#fit,fit%"
    U"*forecast#forecast,forecast%*forego#forewent,foregone%*forgo#forwent,forgone%"
    U"*hamstring#hamstrung,hamstrung%*heave#hove,hove%*inset#inset,inset%*knit#knit,knit%"
    U"*miscast#miscast,miscast%*misgive#misgave,misgiven%*mishear#misheard,misheard%"
    U"*mislead#misled,misled%*misread#misread,misread%*misspend#misspent,misspent%"
    U"*mow#mowed,mown%*outbid#outbid,outbidden%*outfight#outfought,outfought%"
    U"*outgrow#outgrew,outgrown%*outrun#outran,outrun%*outsell#outsold,outsold%"
    U"*overbear#overbore,overborne%*overcast#overcast,overcast%*overeat#overate,overeaten%"
    U"*overfeed#overfed,overfed%*overhang#overhung,overhung%*overhear#overheard,overheard%"
    U"*overpay#overpaid,overpaid%*override#overrode,overridden%*overshoot#overshot,overshot%"
    U"*prepay#prepaid,prepaid%*prove#proved,proven%*quit#quit,quit%*rebind#rebound,rebound%"
    U"*recast#recast,recast%*reread#reread,reread%*resell#resold,resold%"
    U"*restring#restrung,restrung%*retake#retook,retaken%*rethink#rethought,rethought%"
    U"*rid#rid,rid%*shave#shaved,shaven%*shear#sheared,shorn%*shit#shat,shit%"
    U"*shred#shred,shred%*shrive#shrove,shriven%*smite#smote,smitten%*sweat#sweat,sweat%"
    U"*swell#swelled,swollen%*thrive#throve,thriven%*thrust#thrust,thrust%"
    U"*typeset#typeset,typeset%*unbind#unbound,unbound%*undercut#undercut,undercut%"
    U"*underwrite#underwrote,underwritten%*unfreeze#unfroze,unfrozen%*unmake#unmade,unmade%"
    U"*wed#wed,wed%*wet#wet,wet%";

void Append_Fixed_Postpositions() {
    for (const Text& word :
         {Text(U" alkupuolella "), Text(U" väli "), Text(U" alkuun "), Text(U" kesken "), Text(U" ympäri "),
          Text(U" jäljessä "), Text(U" eduksi "), Text(U" vastuulla "), Text(U" välityksellä "),
          Text(U" mukaan "), Text(U" seurauksena "), Text(U" määrä "),
          Text(U" osalta mukana takia edestä päätteeksi puolestaan kesken mukaisesti mukaisia myöten ")})
        Postpositions += word;
}

// "*" entry "*" entry ... "*".
Text Star_List(std::initializer_list<const char32_t*> entries) {
    Text list;
    for (const char32_t* entry : entries)
        list += Text(U"*") + entry;
    return list + U"*";
}

void Build_Postposition_Phrases() {
    // Two entries keep a double blank and so match only a target text that
    // has it as well.
    PostpositionPhrases = Star_List({U"in the area between",
                                     U"alongside",
                                     U"as a result of",
                                     U"in a dispute between",
                                     U"despite",
                                     U"in the region of",
                                     U"in accordance with",
                                     U"in the latter half of",
                                     U"until the end of",
                                     U"at the end of",
                                     U"in front of",
                                     U"to be contrary to",
                                     U"amongst",
                                     U"in the middle of",
                                     U"by the end of",
                                     U"since the beginning of",
                                     U"in honour of",
                                     U"notwithstanding",
                                     U"in case of",
                                     U"through",
                                     U"depending on",
                                     U"on the basis of",
                                     U"according to",
                                     U"as  a result of",
                                     U"to the beginning  of",
                                     U"in violation of",
                                     U"during",
                                     U"in connection with",
                                     U"between",
                                     U"in the grip of",
                                     U"from the vicinity of",
                                     U"on the border between",
                                     U"for re-taking",
                                     U"in the war between",
                                     U"with regard to",
                                     U"in memory of",
                                     U"from within",
                                     U"because of",
                                     U"on the brink of",
                                     U"after",
                                     U"by way of",
                                     U"opposing",
                                     U"from under",
                                     U"behind",
                                     U"from the direction of",
                                     U"in fear of"});
}

void Build_Postposition_Phrases2() {
    PostpositionPhrases2 = Star_List({U"in favour of",
                                      U"alongside",
                                      U"towards",
                                      U"because of",
                                      U"in the opinion of",
                                      U"as a consequence of",
                                      U"according to",
                                      U"by way of",
                                      U"refering",
                                      U"in honour of",
                                      U"as from the beginning of",
                                      U"with the help of",
                                      U"to different parts of",
                                      U"in the middle of",
                                      U"at the end of",
                                      U"in return for",
                                      U"with the safety of",
                                      U"from under",
                                      U"in the care of",
                                      U"in memory of",
                                      U"on the brink of",
                                      U"in connection with",
                                      U"under the leadership of",
                                      U"since the start of",
                                      U"to the middle of",
                                      U"from over",
                                      U"in the grip of",
                                      U"in order to help",
                                      U"gap between",
                                      U"cease-fire between"});
}

// Stem-change pairs that come before the file's pairs of the same mode, so
// that for one form ending they are tried first. The pairs of modes 1 to 6
// end without "/": the file's first pair closes them.
const char32_t* const kFixedNounPairs[] = {
    U"",
    U"/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/ärjin#ärki",
    U"/intä#innöi/sten#sa/ojen#a/min#mä/sin#nen/teiden#de/eiden#eä/si#nen/kein#kki/iden#a/sten#nen/isin#inen/"
    U"tein#tti/piin#pi",
    U"/let#li/nit#ti/nat#ta/ot#to/kot#kko",
    U"/liä#l/eja#i/ksiä#s/sia#nen/eniä#en/köjä#kö/koita#kko/teisia#te",
    U"/gö#kö/da#de/lo#to/di#ti/he#s/e#i/oi#ointi/öi#öinti/i#ki/ne#n/ni#ti/o#to/ääne#ääni/ubi#ub/pi#ppi/"
    U"semm#nen/mis#minen/mma#mpi/mmä#mpi",
    U"/oi#to/vi#pä/oi#ka/göi#kö/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kkä/lai#las/oi#po/poi#ppo/semm#nen/ehi#es/"
    U"mmi#n/impa#empi/uvi#uva/avi#ava/ävi#ävä/oisi#oinen/mmi#mpi/köi#kkä/keide#e/koi#kka/goi#ka/koi#kka/"
    U"anoi#ana",
    U"/ita#s/tia#tti/aa#a/ää#ä/otta#o/öttä#ö/",
    U"/yyn#y/teen#si/neen#nen/yöhön#yö/",
    U"/teisiin#ne/oihin#a/",
};

const char32_t* const kFixedVerbPairs[] = {
    U"",
    U"/io#ikoa/ne#ä/pele#ella/taa#nata/o#koa/me#meä/se#sta/lpa#lvata/ene#entää/pää#vätä/tele#nellä",
    U"/peli#ella/peli#ellä/pusi#vuta/udui#utua/iesi#iedä/teli#dellä/di#tää/ui#kua/di#teä/ki#kea/ni#ntää/"
    U"eni#enna/dyi#tyä/eni#ennä/dutti#tua/tti#ttaa/tui#ta/epi#epiä/itui#ida/tasi#ata/teni#dentää/eni#entää",
    U"/keaisi#eta/käisi#ätä/telisi#nellä/äisi#äädä/isi#ä/lisi#lla/paisi#vata",
    U"/ennyt#entää/iennyt#ietää/inut#ata/tänyt#dä/oitunut#oida",
    U"/visi#ydä",
    U"/dettiin#taa",
    U"/oisi#oa",
};

}  // namespace

long Irregular_Past_At(TextView form) {
    return Find_Between(IrregularVerbs, U'#', form, U',');
}

long Irregular_Participle_At(TextView form) {
    return Find_Between(IrregularVerbs, U',', form, U'%');
}

long Irregular_Base_At(TextView base) {
    return Find_Between(IrregularVerbs, U'*', base, U'#');
}

Text Read_Head_Line() {
    Text plain;
    Next_Plain_Line(plain);
    return plain;
}

void Load_Word_Tables() {
    InflectionParadigms.ReDim(kInflectionParadigmsTop);
    VerbFormTables.ReDim(2);
    NounStemTables.ReDim(10);
    VerbStemTables.ReDim(10);

    SynonymSectionPos = 0;

    Close_All_Channels();
    HeadLineOffset = kScrambleStart;
    // A file that cannot be opened reads as an empty one: every part stays
    // empty, the fixed entries are still added.
    bool opened = Open_Channel(kMessagesChannel, MessagesFile, ChannelMode::Input);

    Pass_Line_Over();  // the two opening lines
    Pass_Line_Over();

    Read_Paradigm_Part(1, kParadigmTerminator);
    Pass_Line_Over();
    Read_Paradigm_Part(kFirstParadigm5Element, kPartTerminator);
    Pass_Line_Over();
    Set_Fixed_Paradigms();

    VerbFormTables[2] = kFixedVerbForms + Read_String_Part(kPartTerminator);
    Pass_Line_Over();
    Read_String_Part(kPartTerminator);  // further verb paradigms, not used
    Pass_Line_Over();

    IrregularVerbs = Read_String_Part(kPartTerminator);
    Pass_Line_Over();
    IrregularVerbs += kFixedIrregularVerbs;

    Postpositions = Read_String_Part(kPartTerminator);
    Pass_Line_Over();
    Append_Fixed_Postpositions();

    Build_Postposition_Phrases();

    ParadigmEndings = Read_String_Part(kPartTerminator);
    Pass_Line_Over();
    ParadigmEndings += kFixedParadigmEndings;

    ParadigmEndings5 = Read_String_Part(kPartTerminator);
    Pass_Line_Over();

    for (long mode = 1; mode <= 10; ++mode) {
        NounStemTables[mode] += Read_String_Part(kPartTerminator);
        Pass_Line_Over();
    }
    for (long mode = 1; mode <= 9; ++mode)
        NounStemTables[mode] = kFixedNounPairs[mode] + NounStemTables[mode];

    for (long mode = 1; mode <= 6; ++mode) {
        VerbStemTables[mode] += Read_String_Part(kPartTerminator);
        Pass_Line_Over();
    }
    for (long mode = 1; mode <= 7; ++mode)
        VerbStemTables[mode] = kFixedVerbPairs[mode] + VerbStemTables[mode];

    // The closing lines run to the first line whose stored text, not its
    // plain text, begins with the section's end mark; the synonym section
    // starts right after it.
    // The end mark is ASCII, stored as the same bytes.
    const std::string end_mark = To_Cp1252(kSectionEnd);
    std::string_view stored;
    Text plain;
    while (Read_Head_Line_Both(stored, plain))
        if (stored.starts_with(end_mark)) break;
    if (opened) SynonymSectionPos = Channel_Position(kMessagesChannel);

    Close_All_Channels();

    MaleNames = LCase(Male_Given_Names());
    FemaleNames = LCase(Female_Given_Names());
    EnglishFemaleNames = LCase(English_Female_Given_Names());
    EnglishMaleNames = LCase(English_Male_Given_Names());

    WordTablesLoaded = 1;
    Build_Postposition_Phrases2();
}

}  // namespace quorva
