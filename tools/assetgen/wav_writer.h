// SPDX-License-Identifier: MIT
// WAV output: PCM, 16-bit signed, mono.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int WAV_RATE = 22050;

bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples);
