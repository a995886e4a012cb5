// The fourth stored form: a person with a lead other than the default or an e-mail address, read
// back exactly from whatever earlier form the person came from; every other person stays in the
// form earlier releases read; hostile leads and addresses read as nothing.

#include <gtest/gtest.h>

#include <string>

#include "people/PersonValue.h"

namespace kurdop::people {
namespace {

TEST(PersonValueLead, EveryEarlierFormRoundTripsWithALeadAndAnAddress) {
    struct Case {
        const char* earlier;  // the value as an earlier release wrote it
        Lead lead;
        const char* email;
        const char* fourth;  // what the person with that lead and address is written as
    } cases[] = {
        {"1|Katalin|Kati néni|430,1125", Lead::Week, "", "4||Katalin|Kati néni|430,1125||7|"},
        {"1|Katalin|Kati néni|430,1125", kDefaultLead, "kati@pelda.hu", "4||Katalin|Kati néni|430,1125||1|kati@pelda.hu"},
        {"2|k1|Katalin|a%7Cb|1125", Lead::OnTheDay, "", "4|k1|Katalin|a%7Cb|1125||0|"},
        {"2|k1|Katalin|Kati|1125", Lead::TwoWeeks, "k|ati%@pelda.hu", "4|k1|Katalin|Kati|1125||14|k%7Cati%25@pelda.hu"},
        {"3|h1|Hanna|Hanna|515|20000229", Lead::TwoWeeks, "hanna@pelda.hu", "4|h1|Hanna|Hanna|515|20000229|14|hanna@pelda.hu"},
        {"3||Zoé|Zoé||1224", Lead::Week, "zoé@példa.hu", "4||Zoé|Zoé||1224|7|zoé@példa.hu"},
    };
    for (const Case& c : cases) {
        const auto read = PersonFromValue(c.earlier);
        ASSERT_TRUE(read.has_value()) << c.earlier;
        EXPECT_EQ(read->lead, kDefaultLead) << c.earlier << ": an earlier form reads as the default";
        EXPECT_EQ(read->email, "") << c.earlier;
        EXPECT_EQ(PersonValue(*read), c.earlier) << "untouched, the same value";
        Person changed = *read;
        changed.lead = c.lead;
        changed.email = c.email;
        EXPECT_EQ(PersonValue(changed), c.fourth);
        EXPECT_EQ(PersonFromValue(c.fourth), changed) << c.fourth;
        // Back to the default lead and no address: the earlier form again.
        changed.lead = kDefaultLead;
        changed.email.clear();
        EXPECT_EQ(PersonValue(changed), c.earlier);
    }
    // A fourth-form value with the default lead and no address still reads (another copy may
    // write it so).
    EXPECT_EQ(PersonFromValue("4|k1|Katalin|Kati|1125||1|"), (Person{"Katalin", "Kati", {{11, 25}}, "k1"}));
}

TEST(PersonValueLead, HostileLeadsAndAddressesReadAsNothing) {
    for (const char* damaged : {
             "4|k1|Katalin|Kati|1125||2|",         // a lead the program does not offer
             "4|k1|Katalin|Kati|1125||15|",        // longer than the longest
             "4|k1|Katalin|Kati|1125||07|",        // a lead written another way
             "4|k1|Katalin|Kati|1125||-1|",        //
             "4|k1|Katalin|Kati|1125||+7|",        //
             "4|k1|Katalin|Kati|1125||7 |",        //
             "4|k1|Katalin|Kati|1125|||",          // no lead
             "4|k1|Katalin|Kati|1125||99999999999|",
             "4|k1|Katalin|Kati|1125||7",          // the address's field missing
             "4|k1|Katalin|Kati|1125|7|a@b",       // the birthday's field missing
             "4|k1|Katalin|Kati|1125||7|a@b|x",    // a field too many
             "4|k1|Katalin|Kati|1125||7|a|b@c",    // a separator in the address
             "4|k1|Katalin|Kati|1125||7|ab",       // no @
             "4|k1|Katalin|Kati|1125||7|a@b@c",    // two
             "4|k1|Katalin|Kati|1125||7|@b",       // nothing before it
             "4|k1|Katalin|Kati|1125||7|a@",       // nothing after it
             "4|k1|Katalin|Kati|1125||7|a%20b@c",  // a blank
             "4|k1|Katalin|Kati|1125||7|a%0Ab@c",  // a line break
             "4|k1|Katalin|Kati|1125||7|a%C2%A0b@c",  // a no-break space
             "4|k1|Katalin|Kati|1125||7|a%zzb@c",  // a broken escape
             "4|k1|Katalin|Kati|1125||7|a%7",      //
             "4|a b|Katalin|Kati|1125||7|",        // a bad identity
         }) {
        EXPECT_FALSE(PersonFromValue(damaged).has_value()) << damaged;
    }
    const std::string longest = std::string(64, 'a') + "@" + std::string(189, 'b');  // 254 bytes
    EXPECT_TRUE(PersonFromValue("4|k1|Katalin|Kati|1125||7|" + longest).has_value());
    EXPECT_FALSE(PersonFromValue("4|k1|Katalin|Kati|1125||7|" + longest + "b").has_value()) << "255 bytes";
}

TEST(PersonValueLead, AnAddressIsCheckedLoosely) {
    struct Row {
        const char* email;
        bool good;
    } rows[] = {
        {"kati@pelda.hu", true},         {"k.t+n@x", true},      {"\"idéző\"@pelda.hu", true}, {"zoé@példa.hu", true},
        {"", false},                     {"kati", false},        {"kati@", false},             {"@pelda.hu", false},
        {"ka@ti@pelda.hu", false},       {"ka ti@pelda.hu", false}, {"kati@pelda.hu\r\n", false}, {"ka\tti@x", false},
        {"kati@pelda\x7F.hu", false},    {"ka\xE2\x80\xAFti@x", false},
    };
    for (const Row& r : rows) EXPECT_EQ(GoodEmail(r.email), r.good) << r.email;
    Person person{"Katalin", "Kati", {{11, 25}}};
    person.email = "ka ti@x";
    EXPECT_EQ(CheckPerson(person), PersonError::BadEmail);
    person.email = "kati@x";
    EXPECT_EQ(CheckPerson(person), std::nullopt);
}

}  // namespace
}  // namespace kurdop::people
