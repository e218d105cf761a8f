#include "frontend/hairdresser/CustomisationElements.h"

namespace ebrin {

std::vector<RaceChoices> RaceChoices::Defaults() {
    const auto race = [](std::vector<int> faces, int palette) {
        constexpr int kVariants = 5;
        RaceChoices choices{std::move(faces), {HairCustomElement::kNoHair, 71, 72, 73, 74, 75, 76}};
        for (int index = 0; index < kVariants; ++index) choices.m_SwapColorsId.push_back({palette, index});
        return choices;
    };
    return {race({66, 67, 68, 69}, 3), race({61, 62, 63, 64}, 5), race({51, 52, 53, 54}, 4), race({56, 57, 58, 59}, 6),
            race({45, 46, 47, 49}, 7)};
}

}  // namespace ebrin
