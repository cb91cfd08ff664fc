/*
 * Checks the data layer without a running game: the cipher and request signature against fixed
 * values, JSON records against complete and malformed input, and time stamps against many
 * spellings of one moment. Failure is reported through empty optionals, so the tests for bad input
 * look for an absent value and not for an exception. Encryption and record writing are checked by
 * reading their own output back.
 */
#include <gtest/gtest.h>

#include "client/Scripts/Data/Model/AESGCMUtility.h"
#include "client/Scripts/Data/Model/Crypto.h"
#include "client/Scripts/Data/Model/Json.h"
#include "client/Scripts/Data/Model/Ledger.h"
#include "client/Scripts/Data/Model/TimeZoneMapping.h"

using namespace DataInfo;

namespace {

// The expected values come from "openssl enc -aes-N-cbc" and "openssl dgst -sha256 -hmac".
TEST(Cipher, AgreesWithTheOpensslCommand) {
    const std::string plain = R"({"name":"Bonbon é"})";
    const std::pair<const char*, const char*> payloads[] = {
        {"AAECAwQFBgcICQoLDA0ODw==", "8OHSw7Sllod4aVpLPC0eD66hiiYbVHTklQJv1ByPo9pwTSZKbQblTCdyGxlUO28O"},
        {"AAECAwQFBgcICQoLDA0ODxAREhMUFRYX", "8OHSw7Sllod4aVpLPC0eDxPIOUdYZgYH/Og67kBmo0Mkmp8UlXI6SLtpJTG3GF9d"},
        {"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=",
         "8OHSw7Sllod4aVpLPC0eD8smIxcbJr+77ETKbHHNRMglXZDVt+ZrCXh/JPgb+WSo"},
    };
    for (const auto& [key, payload] : payloads) {
        const AESGCMUtility cipher(key);
        EXPECT_EQ(cipher.Decrypt(payload), plain);
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(plain)), plain);
        // The same text must not give the same payload twice, which is why Encrypt is tested by a
        // round trip and not against a fixed string.
        EXPECT_NE(cipher.Encrypt(plain), cipher.Encrypt(plain));
        // Skipping four Base64 characters drops three of the payload's 48 bytes, and the remaining
        // 45 are no multiple of the 16-byte AES block.
        for (const char* broken : {"", "====", "not base64!!", "AAAA", payload + 4})
            EXPECT_EQ(cipher.Decrypt(broken), std::nullopt) << broken;
    }
    // Four Base64 characters hold three bytes, while an AES key has 16, 24 or 32.
    EXPECT_FALSE(AESGCMUtility("AAAA").IsValid());
    EXPECT_EQ(Crypto::RequestSignature("1700000000", "1.0.0", "sweet secret"),
              "2c9c8d60d936f37549974bba24b857f830a3faf42e781bea3b60a243d68ba520");
}

TEST(Records, ReadingIsLenientAboutKeysAndStrictAboutTypes) {
    EXPECT_EQ(FromJson<SetCommonCountResult>(R"({"success": true, "count": null, "extra": [1]})")->count, 0);
    EXPECT_EQ(FromJson<SetCommonResultCode>(R"({"result_code": null})")->result_code, std::nullopt);
    EXPECT_EQ(FromJson<SetCommonResultCode>(R"({"result_code": ""})")->result_code, "");
    // A null member falls back to its default, but null as the whole document is refused. The last
    // number is INT_MAX + 1 and must fail instead of wrapping, just as 1.5 must not be cut to 1.
    for (const char* text : {"", "[]", "null", "{", R"({"success": 1})", R"({"count": "3"})", R"({"count": 1.5})",
                             R"({"count": 2147483648})"}) {
        EXPECT_FALSE(FromJson<SetCommonCountResult>(text)) << text;
    }
}

TEST(Records, GameDataSurvivesARoundTrip) {
    GameData data =
        FromJson<GameData>(R"({"userSugar": 120, "stageClear": [1], "skillInven": [{"no": 100, "auto": true}],
                                           "godInven": [{"no": 3, "exp": 5, "equip": true}]})")
            .value();
    // Passing a list merges it into the inventory: number 3 from the JSON stays and number 1 joins
    // it.
    data.safe_godInven({{.no = 1}});
    // The scores are indexed from 0 and the stages from 1, so index 19 is read back as
    // BestScore(20).
    data.stageBestScore[19] = 7;
    data = FromJson<GameData>(ToJson(data)).value();

    EXPECT_EQ(data.safe_userSugar(), 120);
    EXPECT_EQ(data.safe_godInven(), (std::vector<GodInven>{{3, 5, 0, true}, {.no = 1}}));
    EXPECT_TRUE(data.skillInven.at(0).auto_);
    EXPECT_TRUE(data.IsCleared(1));
    EXPECT_EQ(data.BestScore(20), 7);
}

TEST(TimeStamp, ReadsTheCommonFormsAndNothingElse) {
    for (const char* text :
         {"2025-03-10 14:30:00", "2025-03-10T14:30:00Z", "2025-03-10T14:30:00.1234567Z", "2025-03-10T23:30:00+09:00",
          "2025-03-10T09:30:00-0500", "2025-03-10 14:30:00.5+00", "2025-03-10 23:30:00 +09:00",
          "2025-03-10 14:30:00 UTC", "2025-03-10 14:30", "2025/03/10 14:30:00", "03/10/2025 14:30:00",
          "3/10/2025 2:30:00 PM", "Mon, 10 Mar 2025 14:30:00 GMT"}) {
        // Text that fails to parse becomes the epoch here, so the comparison fails and prints the
        // text instead of dereferencing an empty optional. Offsets are converted to UTC: 23:30 at
        // +09:00 is 14:30.
        EXPECT_EQ(TimeStamp::Format(TimeStamp::Parse(text).value_or(TimeStamp::Time())), "2025-03-10 14:30:00") << text;
    }
    for (const char* text :
         {"", "soon", "2025-02-30 00:00:00", "2025-03", "2025-03-10 14:30:999999999e99", "2025-03-10 14:30:9e19"})
        EXPECT_FALSE(TimeStamp::Parse(text)) << text;
}

TEST(TimeStamp, DaysChangeAtMidnightOfTheOffset) {
    const auto next = [](const char* stamp, int offset) {
        return TimeStamp::Format(TimeStamp::NextDailyReset(*TimeStamp::Parse(stamp), offset));
    };
    // The offset is in minutes. With 540, local midnight falls at 15:00 UTC, and a stamp exactly
    // on it already belongs to the new day, so its next reset is a full day away.
    EXPECT_EQ(next("2025-03-10 14:30:00", 540), "2025-03-10 15:00:00");
    EXPECT_EQ(next("2025-03-10 15:00:00", 540), "2025-03-11 15:00:00");
    EXPECT_EQ(next("2025-03-10 03:00:00", -300), "2025-03-10 05:00:00");
}

TEST(TimeZoneMapping, NamesWindowsZones) {
    // Zone names of the Etc family count hours west of Greenwich, so a minus sign means ahead of
    // UTC.
    EXPECT_EQ(TimeZoneMappingInfo::TimeZoneMapping::mappingData().at("Etc/GMT-12"), "UTC+12");
}

}  // namespace
