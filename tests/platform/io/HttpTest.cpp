/*
 * Exercises the web helpers: query encoding and masking, address checks, the curl client, XML
 * parsing and the browser opener. The plain functions are checked with tables of inputs and
 * expected results. The curl cases talk to a local server, and since an answer is delivered from
 * poll and not from get, each of them has to drive the client itself.
 */
#include "platform/io/Http.h"
#include "platform/io/Browser.h"
#include "platform/io/CurlHttpClient.h"
#include "platform/io/Xml.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::Http;
using engine::HttpResponse;

TEST(HttpTest, QueryValuesAreEncoded)
{
    // Escaping works on bytes, not characters: the two UTF-8 bytes of one accented letter give
    // %C3%A9.
    const std::pair<const char*, const char*> cases[] = {
        {"plain-Text_1.2~", "plain-Text_1.2~"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"p@ss/w?rd#", "p%40ss%2Fw%3Frd%23"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& [value, encoded] : cases) {
        EXPECT_EQ(Http::urlEncode(value), encoded) << value;
    }
}

TEST(HttpTest, AMaskedAddressHidesOnlyThatParameter)
{
    // The name has to match in full and within the query, so password= and a path holding pass=
    // stay as they are. An empty value is masked too, and so is each repeat.
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/x?ssid=1&pass=secret&action=GetData", "https://h/x?ssid=1&pass=***&action=GetData"},
        {"https://h/x?pass=secret", "https://h/x?pass=***"},
        {"https://h/x?password=keep&pass=", "https://h/x?password=keep&pass=***"},
        {"https://h/x?pass=a&pass=b", "https://h/x?pass=***&pass=***"},
        {"https://h/pass=secret", "https://h/pass=secret"},
    };
    for (const auto& [url, masked] : cases) {
        EXPECT_EQ(Http::maskQueryValue(url, "pass"), masked) << url;
    }
}

TEST(HttpTest, OnlyWebAddressesAreWebAddresses)
{
    // The scheme is matched whatever its case, while a leading space or a longer scheme such as
    // httpx is refused.
    for (const char* url : {"http://a", "https://a/b", "HTTPS://A"}) {
        EXPECT_TRUE(Http::isWebAddress(url)) << url;
    }
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://a", "httpx://a", "", " http://a"}) {
        EXPECT_FALSE(Http::isWebAddress(url)) << url;
    }
}

class CurlTest : public ::testing::Test {
protected:
    // Polls until the callback has stored the answer. If polling gives up, the failure is recorded
    // but the result is still returned empty, so callers assert on it before reading it.
    std::optional<HttpResponse> fetch(const std::string& pUrl, float pTimeout = 5)
    {
        std::optional<HttpResponse> answer;
        client.get(pUrl, pTimeout, [&answer](const HttpResponse& pResponse) { answer = pResponse; });
        EXPECT_TRUE(test::pollUntil([this] { client.poll(); }, [&answer] { return answer.has_value(); }));
        return answer;
    }

    // Declared before the client and therefore destroyed after it, so the server outlives the
    // requests.
    test::LocalHttpServer server;
    engine::CurlHttpClient client;
};

TEST_F(CurlTest, AnAnswerArrivesFromAPoll)
{
    server.serve("/rows", "[1, 2]");
    std::optional<HttpResponse> answer;
    client.get(server.url("/rows?a=1"), 5, [&answer](const HttpResponse& pResponse) { answer = pResponse; });
    EXPECT_FALSE(answer) << "never from get itself";
    ASSERT_TRUE(test::pollUntil([this] { client.poll(); }, [&answer] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "[1, 2]");
    EXPECT_EQ(server.lastTarget(), "/rows?a=1");
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(CurlTest, FailuresCarryTheirError)
{
    server.serve("/missing", "no", 404);
    server.serveSlowly("/slow");
    const auto missing = fetch(server.url("/missing"));
    ASSERT_TRUE(missing);
    // A 404 is a completed exchange whose status becomes the error text; a timeout leaves
    // completed false.
    EXPECT_TRUE(missing->completed);
    EXPECT_EQ(missing->error, "HTTP status 404");

    const auto slow = fetch(server.url("/slow"), 0.2f);
    ASSERT_TRUE(slow);
    EXPECT_FALSE(slow->completed);
    EXPECT_NE(slow->error.find("timed out"), std::string::npos) << slow->error;

    // libcurl can itself support file addresses, so the client has to refuse them.
    const auto file = fetch("file:///etc/hostname");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->ok());
    EXPECT_TRUE(file->body.empty()) << "never read";
}

TEST_F(CurlTest, ACancelledRequestNeverAnswers)
{
    server.serve("/rows", "[]");
    bool called = false;
    const auto id = client.get(server.url("/rows"), 5, [&called](const HttpResponse&) { called = true; });
    client.cancel(id);
    EXPECT_EQ(client.pending(), 0u);
    // The request leaves the pending count at once; these polls give a late answer its chance to
    // reach the callback.
    for (int i = 0; i < 50; ++i) {
        client.poll();
    }
    EXPECT_FALSE(called);
}

TEST(XmlTest, AByteOrderMarkIsSkippedOnlyWhenThere)
{
    const std::pair<const char*, bool> cases[] = {
        {"\xEF\xBB\xBF<games><game name=\"a\"/></games>", true},
        {"<games><game name=\"a\"/></games>", true},
        {"<games><game>", false},
        {"", false},
    };
    for (const auto& [text, wellFormed] : cases) {
        SCOPED_TRACE(text);
        pugi::xml_document document;
        EXPECT_EQ(engine::Xml::parse(text, document), wellFormed);
        if (wellFormed) {
            EXPECT_STREQ(document.select_node("//game").node().attribute("name").value(), "a");
        }
    }
    EXPECT_EQ(engine::Xml::withoutByteOrderMark("<a/>"), "<a/>");
}

// Takes the place of the system browser and keeps each address that gets through to it.
class RecordingOpener : public engine::BrowserOpener {
public:
    bool open(const std::string& pUrl) override
    {
        opened.push_back(pUrl);
        return true;
    }
    std::vector<std::string> opened;
};

TEST(BrowserTest, OnlyWebAddressesAreOpened)
{
    RecordingOpener opener;
    engine::Browser::setOpener(&opener);
    EXPECT_TRUE(engine::Browser::open("https://example.org/game"));
    EXPECT_FALSE(engine::Browser::open("file:///home/player"));
    EXPECT_FALSE(engine::Browser::open("intent://x"));
    // The opener is a local object, so it is withdrawn before it goes away; with none set, even a
    // web address is not opened.
    engine::Browser::setOpener(nullptr);
    EXPECT_FALSE(engine::Browser::open("https://example.org/other"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/game"});
}

}  // namespace
