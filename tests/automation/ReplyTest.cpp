/*
 * Checks the text of replies, the splitting of element ids and the reading of parameters by direct
 * calls, with no program started. The first test compares the reply layout byte for byte; the
 * second parses the text back, so that the JSON library judges the escaping. Parameters are read
 * through a small command class that makes the accessors public.
 */
#include <gmock/gmock.h>

#include "automation/elements/ElementId.h"
#include "automation/requests/JobRequest.h"
#include "automation/transport/JobResponse.h"

namespace {

using Json = nlohmann::ordered_json;
using Qorx::ElementId;
using Qorx::JobResponse;

TEST(Reply, PutsEveryMemberOnALineAndQuotesEveryScalar) {
    EXPECT_EQ(Qorx::Responses::StringResponse().Text(), "{ \n  \"status\": \"0\", \n  \"value\": \"\"\n  }");

    // The status is set after the value and still has to come first in the text.
    JobResponse record(JobResponse::Record{{"x", "10"}, {"y", "0"}});
    record.SetStatus(JobResponse::EStatus::UnhandledError);
    EXPECT_EQ(record.Text(),
              "{ \n  \"status\": \"13\", \n  \"value\": { \n    \"x\": \"10\", \n    \"y\": \"0\"\n    }\n  }");

    EXPECT_EQ(JobResponse(std::vector<JobResponse::Record>{{{"ELEMENT", "7"}}}).Text(),
              "{ \n  \"status\": \"0\", \n  \"value\": [ \n    { \n      \"ELEMENT\": \"7\"\n      }\n    ]\n  }");
    EXPECT_EQ(JobResponse(std::vector<JobResponse::Record>{}).Text(),
              "{ \n  \"status\": \"0\", \n  \"value\": [ \n    ]\n  }");
}

TEST(Reply, IsValidJsonWhateverTheTextHolds) {
    // A quote, a backslash, five control characters with short escapes, one without, and two bytes
    // that form one UTF-8 character.
    const std::string awkward = "say \"hi\"\\ \n\r\t\b\f\x01 \xc3\xa9";
    const Json parsed = Json::parse(Qorx::Responses::StringResponse(awkward).Text());
    EXPECT_EQ(parsed["value"], awkward);
    EXPECT_THAT(Qorx::ReplyText(Json("\x1f")), testing::StrEq("\"\\u001f\""));

    // NaN has no JSON form and leaves as 0, null as an empty text. The flag gets a capital, unlike
    // the lower-case true that a request parameter gives as text.
    const Json scalars{{"whole", 3}, {"real", 0.5}, {"flag", true}, {"endless", std::nan("")}, {"none", nullptr}};
    EXPECT_EQ(Json::parse(Qorx::ReplyText(scalars)),
              Json({{"whole", "3"}, {"real", "0.5"}, {"flag", "True"}, {"endless", "0"}, {"none", ""}}));
}

TEST(Reply, KeepsTheStatusFirstWhenItChanges) {
    JobResponse reply(Json{{"a", "b"}});
    // ordered_json keeps the order of insertion, so a status removed and added again would land
    // last; changing it twice shows that it keeps its place.
    reply.SetStatus(JobResponse::EStatus::UnhandledError);
    reply.SetStatus(JobResponse::EStatus::Success);
    EXPECT_EQ(reply.Node().begin().key(), "status");
    EXPECT_EQ(reply.Status(), JobResponse::EStatus::Success);
}

struct IdCase {
    std::string id;
    std::optional<std::string> object;
    std::string component;
};

TEST(ElementIds, SplitIntoObjectAndComponent) {
    const std::string sticky = "Qorx-9e898f19-cee4-4277-8159-804c5abf3b1f";
    // Without a colon the component falls back to Transform, and an index such as [2] is dropped.
    // A name with one colon before or after it serves as both parts; colons alone give no object
    // and an empty component.
    const std::vector<IdCase> cases{
        {sticky + ":Kit2dUIItem", sticky, "Kit2dUIItem"},
        {"btnBuy:Label[2]", "btnBuy", "Label"},
        {"btnBuy", "btnBuy", "Transform"},
        {"btnBuy:", "btnBuy", "btnBuy"},
        {":btnBuy", "btnBuy", "btnBuy"},
        {"", std::nullopt, "Transform"},
        {":::", std::nullopt, ""},
        {"-12", "-12", "Transform"},
    };
    for (const IdCase& test : cases) {
        EXPECT_EQ(ElementId::ObjectPart(test.id), test.object) << test.id;
        EXPECT_EQ(ElementId::ComponentPart(test.id), test.component) << test.id;
    }
    EXPECT_TRUE(ElementId::IsSticky(sticky));
    EXPECT_FALSE(ElementId::IsSticky("4711"));
}

// Shows how a command reads its parameters.
class Reader : public Qorx::JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override { return std::nullopt; }
    using JobRequest::Flag;
    using JobRequest::Number;
    using JobRequest::Text;
};

TEST(Parameters, ReadAsTextNumberOrFlagWhateverTheirJsonType) {
    const Reader reader(Json::parse(R"({"s": "2.5", "n": 3, "t": "TRUE", "f": "false", "b": true, "x": "x",
                                        "e": "", "o": {"a": 1}, "huge": 1e39})"));
    EXPECT_EQ(reader.Text("n"), "3");
    EXPECT_EQ(reader.Text("b"), "true");
    EXPECT_EQ(reader.Text("o"), R"({"a":1})");
    EXPECT_EQ(reader.Text("missing"), std::nullopt);
    EXPECT_EQ(reader.Number("s"), 2.5f);
    EXPECT_EQ(reader.Number("n"), 3);
    EXPECT_EQ(reader.Number("x"), 0);
    // 1e39 fits a double but lies beyond the largest float, about 3.4e38.
    EXPECT_EQ(reader.Number("huge"), 0) << "a number that is not finite reads as 0";
    EXPECT_EQ(reader.Number("missing"), 0);
    EXPECT_TRUE(reader.Flag("t"));
    EXPECT_TRUE(reader.Flag("b"));
    // A text need not spell true to count as set: x does, while false and the empty text do not.
    EXPECT_TRUE(reader.Flag("x"));
    EXPECT_FALSE(reader.Flag("f"));
    EXPECT_FALSE(reader.Flag("e"));
    EXPECT_FALSE(reader.Flag("missing"));

    for (const Json& notAnObject : {Json(), Json::array(), Json("params")}) {
        EXPECT_THROW(Reader{notAnObject}, std::exception) << notAnObject;
    }
}

}  // namespace
