/*
 * Builds the object tree first and binds its fields afterwards, refusing content whose top level
 * is empty or holds several objects.
 */
#include "engine/scene/Template.h"

#include "engine/scene/format/DataNode.h"
#include "engine/scene/format/SceneReader.h"

namespace ebrin {

void Template::Load(std::string_view xml, AssetSource& assets) {
    SceneReader reader{std::string(xml)};
    m_Holder = reader.TakeHolder();
    if (m_Holder->ChildCount() != 1) throw ContentError("a template is exactly one object");
    reader.BindFields(assets);
}

}  // namespace ebrin
