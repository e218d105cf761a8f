/*
 * Sets the cursor once at the start, so assigning another sprite later does not change it by
 * itself.
 */
#include "appearance/components/CustomCursor.h"

#include "engine/render/Cursor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(CustomCursor);

void CustomCursor::OnStart() {
    if (m_CursorSprite) Cursor::Set(m_CursorSprite);
}

}  // namespace ebrin
