#pragma once

#include "runtime/qr_code.h"
#include "runtime/text.h"

// The texts of the tool that shares the window's set-up with the class, and its code, on both faces.
namespace vornalit {

// The code's quiet zone, in modules, as the standard asks, and its error correction: M, which a
// camera reads through a projector's glare.
inline constexpr int kCodeQuietZone = 4;
inline constexpr QrCorrection kCodeCorrection = QrCorrection::Medium;

// TRANSLATORS: the page's button below the window, and the desktop's dialog's title, that shows the
// set-up as a code that a phone's camera opens; short, as "Share".
inline constexpr Text kShareTool = translatable("Share", "Сподели");
// TRANSLATORS: only for screen readers: the name of the picture of the code, which opens the
// lesson on a phone.
inline constexpr Text kShareCodeName = translatable("Share, code", "Код за камерата на телефона");
// TRANSLATORS: the button under the shared address that copies it to the clipboard; short.
inline constexpr Text kShareCopy = translatable("Share, copy", "Копирай адреса");
// TRANSLATORS: the button that closes the share tool; short.
inline constexpr Text kShareClose = translatable("Share, close", "Затвори");
inline constexpr Text kShareFromFile = translatable(
    "Share, from a file",
    // TRANSLATORS: the share tool's one sentence where the page was opened from a file, whose
    // address no phone can open; the address follows it as text.
    "Страницата е отворена от файл, който телефоните не могат да отворят: сложете я на уеб сайт и споделете адреса ѝ.");
inline constexpr Text kShareNoAddress = translatable(
    "Share, no address",
    // TRANSLATORS: the desktop's share tool where no web address of the page is set; --page-address=URL stays.
    "Няма уеб адрес на страницата, който телефоните да отворят: задайте го с --page-address=URL.");

}  // namespace vornalit
