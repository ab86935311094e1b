// The tier-2 fixture with a few more words for the later rules: "pieni"
// (small, front-vowel partitive), "vastaus" (answer, a noun in -s) and
// "vanha" (old) besides the nouns and verbs of the tier's
// word table, and the military context forgotten before every case.
#pragma once

#include "enfi/tier2/tier2_routines.h"
#include "enfi/tier2_head/tier2_fixture.h"

namespace quorva::tier2_test {

class Tier2TailTest : public Tier2Test {
  protected:
    void SetUp() override {
        Tier2Test::SetUp();
        ParadigmEndings += U"ieni/taus/anha/";
        InflectionParadigms[5] = U"#ienen#ienten#ienet#ieniä#iene#ieni#ientä#ieneen#ieniin#";
        InflectionParadigms[6] = U"#tauksen#tausten#taukset#tauksia#taukse#tauksi#tausta#taukseen#tauksiin#";
        InflectionParadigms[7] = U"#anhan#anhojen#anhat#anhoja#anha#anhoi#anhaa#anhaan#anhoihin#";
        Reset_Military_Context();
    }
};

inline auto Expect_Tags(const char32_t* tags) {
    return [tags] { EXPECT_EQ(To_Utf8(Tags_Used()), To_Utf8(tags)); };
}

}  // namespace quorva::tier2_test
