// The languages a device can report. The numbers are stored in preferences, and the names end up in resource names.
#pragma once

#include "base/enum.h"

namespace kest::engine {

KEST_ENUM(DeviceLanguage, std::int32_t, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
          Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
          Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
          SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
          ChineseTraditional, Unknown);

}  // namespace kest::engine
