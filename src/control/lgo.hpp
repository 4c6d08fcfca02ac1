// The exported entry point: one call runs one analysis.
#pragma once

#include <cstdint>

#define VAREK_EXPORT __attribute__((visibility("default")))

extern "C" VAREK_EXPORT int32_t LGO(int32_t version, int32_t decimal);
