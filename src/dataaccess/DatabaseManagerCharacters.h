#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// Named by a server's scenes. Its logic belongs to the server, as do the fields of Datas.
class DatabaseManagerCharacters : public Component {
public:
    COMPONENT(DatabaseManagerCharacters, Component)
};

struct Datas {};

}  // namespace ebrin
