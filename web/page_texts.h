#pragma once

#include "runtime/text.h"

// The page's own texts, outside the window.
namespace vornalit {

inline constexpr Text kFullScreenButton = translatable("FullScreen", "Цял екран");
inline constexpr Text kLanguageChooser = translatable("Language chooser", "Език");

// Shown where the page cannot run: the build writes them into the file in every language, since
// no script runs to choose one.
inline constexpr Text kScriptsOff = translatable("Unsupported, no scripts",
    "Ворналит не може да се отвори: в браузъра е изключен JavaScript, а страницата работи с него. "
    "Включете го или отворете страницата в съвременен браузър: Firefox, Chrome, Edge или Safari.");
inline constexpr Text kNoWebAssembly = translatable("Unsupported, no WebAssembly",
    "Ворналит не може да се отвори: този браузър няма WebAssembly с обработка на изключения, с който "
    "страницата работи. Отворете я в съвременен браузър: Firefox 100, Chrome 95, Edge 95, Safari 15.2 "
    "или по-нов.");

}  // namespace vornalit
