// SPDX-License-Identifier: MIT
// Writes an XmModule as an Extended Module file that SDL_mixer's module reader
// (libmikmod) and other players accept: version 1.04, 16-bit delta samples.
#pragma once

#include <string>

#include "byte_sink.h"
#include "xm_module.h"

// The file's bytes; stops the generator with a message if the module breaks a rule
// a player is strict about (channel count, speed and tempo, pattern sizes, ...).
Bytes encode_xm(const XmModule& module);
bool write_xm(const std::string& path, const XmModule& module);
