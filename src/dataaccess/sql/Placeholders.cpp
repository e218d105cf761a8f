#include "dataaccess/sql/Placeholders.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace ebrin::sql {
namespace {

bool IsNameByte(unsigned char byte) {
    return std::isalnum(byte) || byte == '_' || byte == '$' || !isascii(byte);
}

std::size_t NameEnd(std::string_view text, std::size_t start) {
    return static_cast<std::size_t>(std::find_if_not(text.begin() + start, text.end(), IsNameByte) - text.begin());
}

std::size_t EndOf(std::string_view text, std::string_view closer, std::size_t start) {
    const std::size_t found = text.find(closer, start);
    return found == std::string_view::npos ? text.size() : found + closer.size();
}

std::size_t QuotedLength(std::string_view text, bool backslashEscapes) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == text.front()) return i + 1;
        if (text[i] == '\\' && backslashEscapes) ++i;
    }
    return text.size();
}

bool StartsLineComment(std::string_view text) {
    constexpr std::string_view kDashes = "--";
    return text.starts_with('#') || (text.starts_with(kDashes) && Trim(text.substr(kDashes.size(), 1)).empty());
}

std::size_t TokenLength(std::string_view text, bool backslashEscapes) {
    if (text.starts_with('\'') || text.starts_with('"')) return QuotedLength(text, backslashEscapes);
    if (text.starts_with('`')) return QuotedLength(text, false);
    if (text.starts_with("/*")) return EndOf(text, "*/", 2);
    if (StartsLineComment(text)) return EndOf(text, "\n", 1);
    if (text.starts_with("@@")) return NameEnd(text, 2);
    return text.starts_with('@') ? NameEnd(text, 1) : 1;
}

const Parameter& FindParameter(std::span<const Parameter> parameters, std::string_view placeholder) {
    for (const Parameter& parameter : parameters) {
        const std::string_view name = parameter.m_Name.starts_with('@') ? placeholder : placeholder.substr(1);
        if (EqualsIgnoringCase(parameter.m_Name, name)) return parameter;
    }
    throw std::invalid_argument(fmt::format("The command has no parameter {}", placeholder));
}

}  // namespace

PositionalStatement ResolvePlaceholders(std::string_view text, std::span<const Parameter> parameters,
                                        bool backslashEscapes) {
    PositionalStatement statement;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, TokenLength(text, backslashEscapes));
        text.remove_prefix(token.size());
        if (token.size() > 1 && token[0] == '@' && token[1] != '@') {
            statement.m_Parameters.push_back(&FindParameter(parameters, token));
            statement.m_Text += '?';
        } else {
            statement.m_Text += token;
        }
    }
    return statement;
}

}  // namespace ebrin::sql
