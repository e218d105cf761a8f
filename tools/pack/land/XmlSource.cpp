/*
 * Reads XML text into a document, with syntax errors tied to a line, and writes a node's children
 * back as text.
 */
#include "pack/land/XmlSource.h"

#include <sstream>

#include "engine/core/Strings.h"
#include "pack/SourceError.h"

namespace ebrin::pack {

pugi::xml_document ParseXmlSource(const std::string& file, const std::string& text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result)
        throw SourceError(file, LineAt(text, result.offset), result.description());
    return document;
}

std::string InnerXml(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indentation or line breaks of its own.
    for (const pugi::xml_node child : node.children()) child.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace ebrin::pack
