#pragma once
// The sample graph of tests/fixtures/nrbf/Samples.cs, built with the object model.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Nrbf.h"

namespace nrbf_test {

engine::serialization::ClassPtr BuildSample(int64_t nowTicks);

std::vector<uint8_t> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace nrbf_test
