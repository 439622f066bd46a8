#pragma once

#include "runtime/convert.h"
#include "runtime/text.h"

#include <span>
#include <string_view>

namespace vornalit {

// One entry of a language's catalogue: a text, by its context and Bulgarian original, and its
// translation.
struct CatalogueEntry {
    std::string_view context;
    std::string_view original;
    std::string_view translation;
};

// A language that the window can speak: Bulgarian, the original, whose catalogue is empty, or
// one of the translations in po/.
class Language {
public:
    constexpr Language(std::string_view code, std::span<const CatalogueEntry> catalogue)
        : code_(code), catalogue_(catalogue)
    {
    }

    // The code of its catalogue, as in po/LINGUAS: "bg", "en".
    std::string_view code() const noexcept { return code_; }
    // The text in this language; the original where the catalogue lacks it, and always for a
    // verbatim text.
    std::string_view translate(Text text) const;
    // The language's name in itself: "Български", "English".
    std::string_view ownName() const;
    DecimalMark decimalMark() const;

private:
    std::string_view code_;
    std::span<const CatalogueEntry> catalogue_;
};

// Every language the window speaks: the original first, with an empty catalogue, then those of
// po/LINGUAS in its order. The build makes this list from the catalogues (catalogues.cpp).
std::span<const Language> languages();
const Language& originalLanguage();

// The language that a wanted one names, nullptr where none has a catalogue. A wanted language is
// a code with or without its region and encoding ("en", "en-GB", "en_GB.UTF-8"), as a system or a
// browser names its languages; its region is dropped where no catalogue has it.
const Language* languageFor(std::string_view wanted);

// The first of the wanted languages, in order and separated by commas ("en-GB,en,bg"), that has a
// catalogue, otherwise the original.
const Language& preferredLanguage(std::string_view wanted);

}  // namespace vornalit
