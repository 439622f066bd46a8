#pragma once

#include "runtime/text.h"

// The page's own texts, outside the window.
namespace vornalit {

// TRANSLATORS: the page's button below the window that shows it full screen; short, as "Full screen".
inline constexpr Text kFullScreenButton = translatable("FullScreen", "Цял екран");
// TRANSLATORS: the same button while the page fills the screen: it leaves full screen; short.
inline constexpr Text kLeaveFullScreenButton = translatable("FullScreen, leave", "Изход от цял екран");
// TRANSLATORS: the label of the page's language chooser, below the window: one short word.
inline constexpr Text kLanguageChooser = translatable("Language chooser", "Език");

// Shown where the page cannot run: the build writes them into the file in every language, since
// no script runs to choose one.
inline constexpr Text kScriptsOff = translatable(
    "Unsupported, no scripts",
    // TRANSLATORS: the page's message where the browser runs no scripts; browsers' names stay.
    "Ворналит не може да се отвори: в браузъра е изключен JavaScript, а страницата работи с него. "
    "Включете го или отворете страницата в съвременен браузър: Firefox, Chrome, Edge или Safari.");
inline constexpr Text kNoWebAssembly = translatable(
    "Unsupported, no WebAssembly",
    // TRANSLATORS: the page's message where the browser is too old to run it; names and versions stay.
    "Ворналит не може да се отвори: този браузър няма WebAssembly с обработка на изключения или "
    "DecompressionStream, с които страницата работи. Отворете я в съвременен браузър: Firefox 113, Chrome 95, "
    "Edge 95, Safari 16.4 или по-нов.");
inline constexpr Text kBlockedByPolicy = translatable(
    "Unsupported, blocked by the site",
    // TRANSLATORS: the page's message where the web site that serves it blocks its script or its WebAssembly;
    // the name Content-Security-Policy stays.
    "Ворналит не може да се отвори: правилата за сигурност на сайта (Content-Security-Policy) спират скрипта "
    "или WebAssembly на страницата. Отворете файла ѝ направо.");
inline constexpr Text kSavedAsOneFile = translatable(
    "Unsupported, saved as one file",
    // TRANSLATORS: the page's message in a copy saved by the browser as one file (MHTML), where no script runs.
    "Това копие е запазено като един файл (MHTML), в който браузърът не пуска скриптове. Запазете страницата "
    "като HTML файл.");

}  // namespace vornalit
