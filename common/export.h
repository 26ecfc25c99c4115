#pragma once

// Symbols of libkelto_common that modules may call.
#define KELTO_COMMON_API __attribute__((visibility("default")))
