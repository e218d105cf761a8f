#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Bytes.h"
#include "engine/platform/Folders.h"

namespace ebrin {

/// A stream that a standard serializer wrote, and the values that it was given.
struct LobbyVector {
    std::string m_Class;
    nlohmann::json m_Fields;
    Bytes m_Stream;
};

/// The programs lie somewhere under the repository's root, and may be run from anywhere.
inline std::filesystem::path FindFixture(const std::filesystem::path& name) {
    for (auto folder = Folders::Program(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (auto path = folder / "tests/fixtures" / name; exists(path)) return path;
    }
    return "tests/fixtures" / name;
}

inline std::vector<LobbyVector> ReadLobbyVectors() {
    std::vector<LobbyVector> vectors;
    std::ifstream file(FindFixture("lobby-packets.jsonl"));
    if (!file) throw std::runtime_error("The lobby fixture is missing");
    for (std::string line; std::getline(file, line);) {
        const auto row = nlohmann::json::parse(line);
        vectors.push_back({row["class"], row["fields"], FromHex(row["hex"].get<std::string>()).value()});
    }
    return vectors;
}

}  // namespace ebrin
