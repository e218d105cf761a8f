/*
 * Builds a tree of DataNodes from JSON while the parser reports its events. A container waits on a
 * stack from its start event to its end event, then moves into the one below it, or becomes the
 * root when none is left. Values become text, which binding later reads as the type it needs. A
 * member's key arrives before its value and is held until the value or container that follows
 * takes it. The handlers return true or throw, so a fault ends the parse at once.
 */
#include "engine/scene/format/DataNode.h"

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

namespace ebrin {
namespace {

// Destroying a node recurses into its children, so the nesting that input can ask for needs a
// bound.
constexpr int kDeepestJson = 64;

using Json = nlohmann::ordered_json;

/// Builds the nodes as the text is parsed, without a document of the parser's own to copy them from.
class NodeBuilder {
public:
    DataNode TakeRoot() { return std::move(m_Root); }

    /// A null member is left out, a null element is an empty node.
    bool null() { return Add({}, IsInObject()); }
    bool boolean(bool value) { return Add({.m_Text = value ? "true" : "false"}); }
    bool number_integer(Json::number_integer_t value) { return Add({.m_Text = std::to_string(value)}); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add({.m_Text = std::to_string(value)}); }
    // Json's own dump keeps the digits needed to read the same number back; std::to_string would
    // turn 1e-7 into "0.000000".
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add({.m_Text = Json(value).dump()}); }
    bool string(Json::string_t& value) { return Add({.m_Text = std::move(value)}); }
    bool binary(Json::binary_t&) { throw ContentError("JSON holds no binary values"); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(Json::string_t& name) {
        m_Key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& fault) {
        throw ContentError(fault.what());
    }

private:
    struct Container {
        DataNode m_Node;
        bool m_IsObject = false;
        /// Beside each child of an object: whether it was null.
        std::vector<bool> m_Null;
    };

    // False at the root and inside an array, where values have no key.
    bool IsInObject() const { return !m_Open.empty() && m_Open.back().m_IsObject; }

    // Counts the containers already open, so a value may lie inside 64 of them but not 65. Null
    // members are not checked, as they are dropped.
    void RefuseDepth() const {
        if (std::ssize(m_Open) > kDeepestJson) throw ContentError("the JSON is nested too deeply");
    }

    bool Add(DataNode node, bool isNull = false) {
        if (!isNull) RefuseDepth();
        if (IsInObject()) node.m_Name = std::move(m_Key);
        Place(std::move(node), isNull);
        return true;
    }

    /// Named already.
    void Place(DataNode node, bool isNull) {
        if (m_Open.empty()) {
            m_Root = std::move(node);
            return;
        }
        Container& container = m_Open.back();
        // Keeps m_Null in step with m_Children, as KeepLastOfEachName uses the same index for
        // both.
        if (container.m_IsObject) container.m_Null.push_back(isNull);
        container.m_Node.m_Children.push_back(std::move(node));
    }

    bool Open(bool isObject) {
        RefuseDepth();
        Container container{.m_IsObject = isObject};
        // Takes the key before the push: afterwards IsInObject would ask about the new container,
        // and the keys inside would overwrite m_Key.
        if (IsInObject()) container.m_Node.m_Name = std::move(m_Key);
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Container container = std::move(m_Open.back());
        // Popped before Place, which adds to whatever is on top and so has to find the parent
        // there.
        m_Open.pop_back();
        if (container.m_IsObject) KeepLastOfEachName(container);
        Place(std::move(container.m_Node), false);
        return true;
    }

    /// A name given twice keeps the place of its first member and the value of its last, and then a null member
    /// goes, as a parsed document has it.
    static void KeepLastOfEachName(Container& object) {
        std::vector<DataNode>& children = object.m_Node.m_Children;
        std::vector<bool> gone = object.m_Null;
        if (children.size() > 1) {
            std::vector<std::size_t> order(children.size());
            std::iota(order.begin(), order.end(), 0);
            // Sorts positions, not children. Being stable, it leaves equal names in the order
            // written, so a run starts with the first member and ends with the last.
            std::ranges::stable_sort(order, {},
                                     [&](std::size_t at) -> const std::string& { return children[at].m_Name; });
            for (std::size_t run = 0, end; run < order.size(); run = end) {
                for (end = run + 1; end < order.size() && children[order[end]].m_Name == children[order[run]].m_Name;)
                    ++end;
                if (end - run == 1) continue;
                const std::size_t first = order[run];
                const std::size_t last = order[end - 1];
                // For {"a":1,"b":2,"a":3} the order is 0, 2, 1. The run of "a" moves child 2 into
                // place 0 and marks 2 as gone, which leaves a=3, b=2. Had the last "a" been null,
                // place 0 would be gone too.
                children[first] = std::move(children[last]);
                gone[first] = gone[last];
                for (std::size_t later = run + 1; later < end; ++later) gone[order[later]] = true;
            }
        }
        std::size_t kept = 0;
        for (std::size_t at = 0; at < children.size(); ++at) {
            if (gone[at]) continue;
            // The test avoids moving a child onto itself, which could leave it empty.
            if (kept != at) children[kept] = std::move(children[at]);
            ++kept;
        }
        children.resize(kept);
    }

    DataNode m_Root;
    std::vector<Container> m_Open;
    std::string m_Key;
};

}  // namespace

DataNode DataNode::FromJson(std::string_view json) {
    NodeBuilder builder;
    // The result can be ignored because parse_error throws. Comments are skipped, and text after
    // the root value is an error.
    Json::sax_parse(json, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.TakeRoot();
}

const DataNode* DataNode::Find(std::string_view name) const {
    // Takes the first child of that name, should a list of children repeat one.
    const auto found = std::ranges::find(m_Children, name, &DataNode::m_Name);
    return found == m_Children.end() ? nullptr : &*found;
}

}  // namespace ebrin
