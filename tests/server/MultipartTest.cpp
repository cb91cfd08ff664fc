/*
 * Checks the multipart reader against a table of content types and bodies, each with the fields it
 * must give. A body without its closing boundary gives no result at all, not the fields read so
 * far. That differs from an empty map, which stands for a body that is complete but has no named
 * field.
 */
#include "server/Multipart.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::map<std::string, std::string>;

TEST(Multipart, ReadsWhatClientsSendAndNothingCutOff) {
    const char* plain = "multipart/form-data; boundary=b";
    // One whole field without the closing boundary. The cases add "--b--" to complete it, or leave
    // it off to cut the body short.
    const std::string field = "--b\r\nContent-Disposition: form-data; name=\"no\"\r\n\r\n7\r\n";
    const Fields seven{{"no", "7"}};
    const std::tuple<const char*, std::string, std::optional<Fields>> cases[] = {
        {plain, field + "--b--\r\n", seven},
        {plain, "\r\n" + field + "--b--", seven},
        {"multipart/form-data; Boundary=\"b\"", field + "--b--\r\n", seven},
        {"multipart/form-data; boundary=b; charset=UTF-8", field + "--b--\r\n", seven},
        {plain,
         "--b\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data; name=no\r\n\r\n7\r\n--b--",
         seven},
        {plain, field + "--b\r\nContent-Disposition: form-data; name=\"e\"\r\n\r\n\r\n--b--",
         Fields{{"no", "7"}, {"e", ""}}},
        {plain, "--b--\r\n", Fields()},
        {plain, "--b\r\n\r\n--b--\r\n", Fields()},
        {"", "", Fields()},
        {plain, field, std::nullopt},
        {plain, field + "--b", std::nullopt},
        {"multipart/form-data; boundary", field + "--b--", std::nullopt},
        {"application/json", "{}", std::nullopt},
    };
    for (const auto& [type, body, fields] : cases) EXPECT_EQ(server::ReadMultipart(type, body), fields) << type << body;
}

}  // namespace
