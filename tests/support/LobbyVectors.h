#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Bytes.h"

namespace ebrin {

/// A stream that a standard serializer wrote, and the values that it was given.
struct LobbyVector {
    std::string m_Class;
    nlohmann::json m_Fields;
    Bytes m_Stream;
};

/// Run from the repository's root.
inline std::vector<LobbyVector> ReadLobbyVectors() {
    std::vector<LobbyVector> vectors;
    std::ifstream file("tests/fixtures/lobby-packets.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto row = nlohmann::json::parse(line);
        vectors.push_back({row["class"], row["fields"], FromHex(row["hex"].get<std::string>()).value()});
    }
    return vectors;
}

}  // namespace ebrin
