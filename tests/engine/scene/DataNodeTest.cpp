/*
 * Checks how DataNode turns JSON into a tree of named texts, and what it refuses. Shape writes a
 * tree as one line so that names, texts and order can be compared at once, and Nested builds deep
 * input as well as the shape expected of it.
 */
#include <gmock/gmock.h>

#include "engine/scene/format/DataNode.h"

namespace ebrin {
namespace {

/// "name=text(child,child)".
std::string Shape(const DataNode& node) {
    std::string shape = node.m_Name + "=" + node.m_Text;
    for (std::size_t at = 0; at < node.m_Children.size(); ++at) {
        shape += (at == 0 ? "(" : ",") + Shape(node.m_Children[at]);
    }
    return node.m_Children.empty() ? shape : shape + ")";
}

std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    // Wraps inner from the inside out: a depth of 2 with square brackets around nothing gives
    // "[[]]".
    std::string json = inner;
    for (int level = 0; level < depth; ++level) json.insert(0, open).append(close);
    return json;
}

TEST(DataNode, ReadsJsonAsNodesInItsOwnOrder) {
    const struct {
        std::string m_Json;
        std::string m_Shape;
    } cases[] = {
        {R"({"a": 1, "b": "x", "c": true, "d": null, "e": [1, null, "y"], "f": {}})",
         "=(a=1,b=x,c=true,e=(=1,=,=y),f=)"},
        {"[-5, 18446744073709551615, 0.5, 1.0, 1e100, 2.50, false]",
         "=(=-5,=18446744073709551615,=0.5,=1.0,=1e+100,=2.5,=false)"},
        {R"({"a": 1, "b": 2, "a": 3})", "=(a=3,b=2)"},
        {R"({"a": 1, "b": 2, "a": null})", "=(b=2)"},
        {R"({"a": null, "b": 2, "a": [1], "b": {"c": "d"}})", "=(a=(=1),b=(c=d))"},
        {"// a note\n{\"a\": /* and another */ 1}", "=(a=1)"},
        {R"({"a": {"b": [{"c": "d"}, []]}, "e": [1, 2], "type": "t"})", "=(a=(b=(=(c=d),=)),e=(=1,=2),type=t)"},
        {R"("text")", "=text"},
        {"null", "="},
        {Nested(65, "[", "", "]"), Nested(64, "=(", "=", ")")},
    };
    for (const auto& [json, shape] : cases) {
        EXPECT_EQ(Shape(DataNode::FromJson(json)), shape) << json;
    }
}

TEST(DataNode, RefusesWhatIsNoJsonOrNestedTooDeeply) {
    // The number 1e400 is too large for a double. In the last entry the 1 inside 65 objects lies
    // on a 66th level, which is one too many.
    for (const std::string& json :
         {std::string(R"({"a": })"), std::string("[1, 2"), std::string("{} extra"), std::string("1e400"),
          std::string(""), Nested(66, "[", "", "]"), Nested(65, R"({"a": )", "1", "}")}) {
        EXPECT_THROW(DataNode::FromJson(json), ContentError) << json.substr(0, 40);
    }
    EXPECT_NO_THROW(DataNode::FromJson(Nested(65, R"({"a": )", "null", "}"))) << "a null member is left out unread";
}

}  // namespace
}  // namespace ebrin
