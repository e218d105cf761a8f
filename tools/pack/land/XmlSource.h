#pragma once

#include <string>

#include <pugixml.hpp>

namespace ebrin::pack {

/// Throws a SourceError that names the line.
pugi::xml_document ParseXmlSource(const std::string& file, const std::string& text);

/// The node's children as text.
std::string InnerXml(pugi::xml_node node);

}  // namespace ebrin::pack
