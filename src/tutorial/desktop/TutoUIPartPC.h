#pragma once

#include "tutorial/spotlight/TutoUIManager.h"

namespace ebrin {

/// An element that the desktop course spotlights. The touch course numbers the same elements otherwise, so the two
/// sets are told apart by their class, and each course registers its own when it starts.
class TutoUIPartPC : public TutoUIPart {
public:
    COMPONENT(TutoUIPartPC, TutoUIPart)
};

}  // namespace ebrin
