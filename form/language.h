#pragma once

#include "runtime/convert.h"
#include "runtime/text.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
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
    // The decimal mark is found once, as the language is made: every tick writes numbers with it.
    constexpr Language(std::string_view code, std::span<const CatalogueEntry> catalogue)
        : code_(code), catalogue_(catalogue),
          // TRANSLATORS: the mark between a number's whole part and its fraction: "," or ".".
          decimalMark_(translate(translatable("Decimal mark", ",")) == "." ? DecimalMark::Point : DecimalMark::Comma)
    {
    }

    // The code of its catalogue, as in po/LINGUAS: "bg", "en".
    std::string_view code() const noexcept { return code_; }
    // The text in this language; the original where the catalogue lacks it, and always for a
    // verbatim text.
    constexpr std::string_view translate(Text text) const
    {
        if (text.context.empty()) {
            return text.original;
        }
        const auto found = std::find_if(catalogue_.begin(), catalogue_.end(), [text](const CatalogueEntry& entry) {
            return entry.context == text.context && entry.original == text.original;
        });
        return found != catalogue_.end() && !found->translation.empty() ? found->translation : text.original;
    }
    // The text in this language with its places %1 to %9 filled, in the order given: the places
    // stand where the language puts them.
    std::string filled(Text pattern, std::initializer_list<std::string_view> values) const;
    // The language's name in itself: "Български", "English".
    std::string_view ownName() const;
    DecimalMark decimalMark() const noexcept { return decimalMark_; }

private:
    std::string_view code_;
    std::span<const CatalogueEntry> catalogue_;
    DecimalMark decimalMark_;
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
// catalogue. Where none has, English for those who named a language, and the original for those
// who named none ("C", "POSIX", nothing).
const Language& preferredLanguage(std::string_view wanted);

}  // namespace vornalit
