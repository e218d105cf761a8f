/*
 * Turns the text and children of a DataNode into field values and throws ContentError for what
 * does not fit. BindFields hands a record to BindSlots as a table of untyped slots. Each child
 * picks its slot by name, and the slot's function goes back into Bind with the real type, down to
 * a ReadValue overload for plain values. On the way out, an error gains the record and field name
 * of each level it passes.
 */
#include "engine/scene/format/Bind.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace ebrin::detail {
namespace {

/// A vector's or a colour's numbers, read for each such field of a scene, so kept off the heap.
struct Floats {
    std::array<float, 4> m_Numbers{};
    std::size_t m_Count = 0;

    float operator[](std::size_t at) const { return m_Numbers[at]; }
};

Floats ReadFloats(const DataNode& node, std::size_t fewest, std::size_t most) {
    Floats floats;
    ForEachElement(node, [&](const DataNode& element) {
        const std::optional<float> number = ParseNumber<float>(element.m_Text);
        if (!number || !std::isfinite(*number)) RefuseValue(element, "a number");
        // Numbers past the fourth are counted but not stored: five written numbers leave a count
        // of 5, which the range check below refuses.
        if (floats.m_Count < floats.m_Numbers.size()) floats.m_Numbers[floats.m_Count] = *number;
        ++floats.m_Count;
    });
    if (floats.m_Count < fewest || floats.m_Count > most) RefuseValue(node, fmt::format("{} numbers", most));
    return floats;
}

// "fontSize" matches "m_FontSize": the sizes are 8 and 10, 'f' equals the lowered 'F', and
// "ontSize" equals the rest. The first line also makes sure that front() and field[2] exist.
bool IsShortNameOf(std::string_view written, std::string_view field) {
    if (!field.starts_with("m_") || field.size() != written.size() + 2 || written.empty()) return false;
    return written.front() == std::tolower(static_cast<unsigned char>(field[2])) &&
           field.substr(3) == written.substr(1);
}

// Exact names are tried over the whole record first, so a short form cannot hide a field whose
// name is written in full.
const FieldSlot* FindSlot(std::span<const FieldSlot> slots, std::string_view written) {
    auto found = std::ranges::find(slots, written, &FieldSlot::m_Name);
    if (found == slots.end()) {
        found = std::ranges::find_if(slots, [&](const FieldSlot& slot) { return IsShortNameOf(written, slot.m_Name); });
    }
    return found == slots.end() ? nullptr : &*found;
}

}  // namespace

void RefuseValue(const DataNode& node, std::string_view expected) {
    throw ContentError(fmt::format("\"{}\" is not {}", node.m_Text, expected));
}

std::int64_t ReadEnum(const DataNode& node, const std::vector<Enumerator>& enumerators) {
    // A number is taken as it stands, without a look at the enumerators.
    if (const auto number = ParseNumber<std::int64_t>(node.m_Text)) return *number;

    std::int64_t bits = 0;
    // Joins the names with a bitwise or: if A is 1 and B is 4, "A | B" gives 5. Blanks around a
    // name and its case do not matter.
    for (std::string_view rest = node.m_Text;;) {
        const std::size_t bar = rest.find('|');
        const std::string_view name = Trim(rest.substr(0, bar));
        const auto found = std::ranges::find_if(
            enumerators, [&](const Enumerator& known) { return EqualsIgnoringCase(known.m_Name, name); });
        if (found == enumerators.end()) RefuseValue(node, "one of the enumeration's names");
        bits |= found->m_Value;
        if (bar == std::string_view::npos) return bits;
        rest.remove_prefix(bar + 1);
    }
}

std::size_t CountElements(const DataNode& node) {
    std::size_t count = node.m_Children.size();
    // NextWord shortens the view it is given, so this one is a local copy.
    std::string_view text = node.m_Text;
    while (!NextWord(text).empty()) ++count;
    return count;
}

std::vector<DataNode> ElementsOf(const DataNode& node) {
    std::vector<DataNode> elements;
    elements.reserve(CountElements(node));
    ForEachElement(node, [&](const DataNode& element) { elements.push_back(element); });
    return elements;
}

void ReadValue(bool& value, const DataNode& node) {
    if (node.m_Text != "true" && node.m_Text != "false") RefuseValue(node, "true or false");
    value = node.m_Text == "true";
}

void ReadValue(std::string& value, const DataNode& node) {
    value = node.m_Text;
}

void ReadValue(NullableString& value, const DataNode& node) {
    value = node.m_Text;
}

void ReadValue(Vec2& value, const DataNode& node) {
    const Floats numbers = ReadFloats(node, 2, 2);
    value = {numbers[0], numbers[1]};
}

void ReadValue(Vec2i& value, const DataNode& node) {
    const Floats numbers = ReadFloats(node, 2, 2);
    value = {TruncateToInt(numbers[0]), TruncateToInt(numbers[1])};
}

void ReadValue(Vec3& value, const DataNode& node) {
    const Floats numbers = ReadFloats(node, 2, 3);
    // With two numbers z stays as it was: "1 2" read into (0, 0, 5) gives (1, 2, 5).
    value = {numbers[0], numbers[1], numbers.m_Count == 3 ? numbers[2] : value.z};
}

void ReadValue(Rect& value, const DataNode& node) {
    const Floats numbers = ReadFloats(node, 4, 4);
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ReadValue(Color& value, const DataNode& node) {
    if (node.m_Text.starts_with('#')) {
        const std::string_view text = node.m_Text;
        const std::size_t slash = text.find('/');
        const std::optional<Color> color = Color::Parse(text.substr(0, slash));
        // The alpha after the slash scales the one in the hex digits instead of replacing it, so
        // an alpha of 0.5 there and "/0.5" give 0.25.
        const std::optional<float> alpha =
            slash == std::string_view::npos ? 1.0f : ParseNumber<float>(text.substr(slash + 1));
        // Refuses a second slash. Without a first one, slash + 1 wraps round to 0 and the search
        // finds nothing again.
        if (!color || !alpha || text.find('/', slash + 1) != std::string_view::npos) RefuseValue(node, "a colour");
        value = color->WithAlpha(color->a * *alpha);
    } else {
        const Floats numbers = ReadFloats(node, 4, 4);
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
}

void ReadValue(Layer& value, const DataNode& node) {
    value = Layer::Named(node.m_Text);
}

// Pieces apply from left to right on an empty mask, so "*,-Water" is all layers but Water, while
// "-Water,*" is all of them. Empty pieces are skipped.
void ReadValue(LayerMask& value, const DataNode& node) {
    value = {};
    for (const std::string_view piece : Split(node.m_Text, ',')) {
        const std::string_view name = Trim(piece);
        if (name == "*") {
            value = LayerMask::All();
        } else if (name.starts_with('-')) {
            value = value.Without(Layer::Named(name.substr(1)));
        } else if (!name.empty()) {
            value = value.With(Layer::Named(name));
        }
    }
}

void BindSlots(std::string_view typeName, std::span<const FieldSlot> slots, const DataNode& node,
               BindContext& context) {
    if (!Trim(node.m_Text).empty()) RefuseValue(node, fmt::format("the fields of a {}", typeName));

    // Fields are set in the order written, and those already set stay so when a later one throws.
    for (const DataNode& child : node.m_Children) {
        const FieldSlot* slot = FindSlot(slots, child.m_Name);
        if (!slot) throw ContentError(fmt::format("{} has no field {}", typeName, child.m_Name));
        try {
            slot->m_Bind(slot->m_Value, child, context);
        } catch (const ContentError& fault) {
            // Nested records build up a path this way, such as: Outer.m_Inner: Inner.m_Size: "x"
            // is not a number in range.
            throw ContentError(fmt::format("{}.{}: {}", typeName, slot->m_Name, fault.what()));
        }
    }
}

}  // namespace ebrin::detail
